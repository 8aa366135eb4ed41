#pragma once
// A colour tile of the editor's palettes: a rounded box of the colour, ringed in the accent colour with
// a dark inner ring when selected, so that the selection shows on any colour. Its hit box is at most
// 44 x 44 and never larger than the tile itself, so that small tiles are not enlarged.

#include <functional>
#include <optional>

#include <QColor>
#include <QString>

#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class SwatchTile final : public QvTapArea {
  Q_OBJECT

 public:
  // A side that is none fills the space given.
  SwatchTile(QColor color, bool selected, std::function<void()> onTap, std::optional<double> width,
             std::optional<double> height, const QString& label, QWidget* parent = nullptr);

  void setColor(QColor color);
  void setTileSelected(bool selected);
  const QColor& color() const { return color_; }
  bool isTileSelected() const { return selected_; }

 private:
  class Face;

  QColor color_;
  bool selected_;
  Face* face_;
};

}  // namespace quorvel
