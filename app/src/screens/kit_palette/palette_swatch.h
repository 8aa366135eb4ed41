#pragma once
// One colour of a palette as a cell of the palette screens: the colour in a rounded box with a 1 px faint
// line, or a 2.5 px accent line when selected, and optionally its hex code under it. Its height follows
// its width (a ratio) or is fixed; tappable when given an action.

#include <functional>
#include <optional>

#include "core/src/model/rgba.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class PaletteSwatch : public QvTapArea {
  Q_OBJECT

 public:
  struct Shape {
    double heightRatio = 1;          // the colour box's height over the cell's width
    std::optional<int> fixedHeight;  // the colour box's height regardless of width
    bool hexCaption = false;         // the hex code below the box
  };

  explicit PaletteSwatch(Shape shape, QWidget* parent = nullptr);

  void setColor(Color color);
  Color color() const { return color_; }
  void setSwatchSelected(bool selected);
  bool isSwatchSelected() const { return selected_; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  class Face;

  Shape shape_;
  Color color_ = 0;
  bool selected_ = false;
  Face* face_ = nullptr;
};

}  // namespace quorvel
