#pragma once
// A colour cell of the all-tools sheet's colour tab: a rounded block of one colour (palette swatches,
// custom slots, level cells), or an empty slot with a "+" in the middle. A selected cell has a 2 px
// border in its selection colour.

#include <optional>

#include <QColor>

#include "core/src/model/rgba.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class SwatchCell final : public QvTapArea {
  Q_OBJECT

 public:
  struct Look {
    Look(double height, double radius, QColor selectedLine, bool faintLine = true)
        : height(height), radius(radius), selectedLine(selectedLine), faintLine(faintLine) {}
    double height;
    double radius;
    QColor selectedLine;  // the border of a selected cell
    bool faintLine;       // a faint light border when not selected
  };

  explicit SwatchCell(const Look& look, QWidget* parent = nullptr);

  // None: an empty slot.
  void setColor(std::optional<Color> color);
  std::optional<Color> color() const { return color_; }
  void setChosen(bool chosen);
  bool isChosen() const { return chosen_; }

 private:
  class Face;

  Look look_;
  Face* face_;
  std::optional<Color> color_;
  bool chosen_ = false;
};

}  // namespace quorvel
