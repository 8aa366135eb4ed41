/*
 * Pairs a tap area with a face widget that paints the tile. Colour and selection live in the tile
 * and the face reads them at each paint, so the setters change the field and then update the face.
 * The optional width and height are passed to the face at construction and decide, side by side,
 * between a fixed and an expanding size.
 */
#include "app/src/editor/common/swatch_tile.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "design/src/qv_colors.h"

namespace quorvel {

namespace {

constexpr double kRadius = 8;
constexpr double kStandardHit = 44;

}  // namespace

class SwatchTile::Face final : public QWidget {
 public:
  Face(SwatchTile* tile, std::optional<double> width, std::optional<double> height)
      : tile_(tile), width_(width), height_(height) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(width ? QSizePolicy::Fixed : QSizePolicy::Expanding, height ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    // A given side is rounded to the nearest whole pixel, so 20.5 becomes 21; a missing one stays
    // free to grow.
    if (width) setFixedWidth(static_cast<int>(std::lround(*width)));
    if (height) setFixedHeight(static_cast<int>(std::lround(*height)));
  }

  QSize sizeHint() const override {
    return {static_cast<int>(std::lround(width_.value_or(kStandardHit))),
            static_cast<int>(std::lround(height_.value_or(kStandardHit)))};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF box = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);
    painter.fillPath(shape, tile_->color_);
    painter.setBrush(Qt::NoBrush);
    if (!tile_->selected_) {
      painter.setPen(QPen(QvColors::withAlpha(QvColors::white, 0x14), 1));
      // A stroke is centred on its path, so insetting by half the pen width keeps the outline
      // inside the widget, where it would otherwise be clipped. The radius shrinks equally to keep
      // the corners concentric.
      painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kRadius - 0.5, kRadius - 0.5);
      return;
    }
    painter.setPen(QPen(QColor(QvColors::accent), 2));
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
    // Two pixels inside the accent ring: a dark ring that keeps the selection visible on light colours.
    painter.setPen(QPen(QColor(QvColors::inset), 1.5));
    // Centred 2.75 from the edge, the 1.5 wide stroke covers 2 to 3.5 and so begins exactly where
    // the accent ring ends.
    painter.drawRoundedRect(box.adjusted(2.75, 2.75, -2.75, -2.75), 5, 5);
  }

 private:
  SwatchTile* tile_;
  std::optional<double> width_;
  std::optional<double> height_;
};

SwatchTile::SwatchTile(QColor color, bool selected, std::function<void()> onTap, std::optional<double> width,
                       std::optional<double> height, const QString& label, QWidget* parent)
    : QvTapArea(parent), color_(color), selected_(selected) {
  face_ = new Face(this, width, height);
  setContent(face_);
  setOnTap(std::move(onTap));
  setBorderRadius(kRadius);
  // Each side is capped on its own: a 30 x 60 tile asks for 30 x 44, and a missing side counts as
  // 44.
  setMinSize({std::min(width.value_or(kStandardHit), kStandardHit), std::min(height.value_or(kStandardHit), kStandardHit)});
  setSemanticLabel(label);
  setSelected(selected_);
  // The tile's own policy must expand along a missing side too, or a layout would not offer the
  // face that space.
  if (!width || !height) {
    setSizePolicy(width ? QSizePolicy::Preferred : QSizePolicy::Expanding,
                  height ? QSizePolicy::Preferred : QSizePolicy::Expanding);
  }
}

void SwatchTile::setColor(QColor color) {
  color_ = color;
  face_->update();
}

void SwatchTile::setTileSelected(bool selected) {
  selected_ = selected;
  // The selection is kept twice, in the tap area's state and in the field the face paints from, so
  // both must change together.
  setSelected(selected_);
  face_->update();
}

}  // namespace quorvel
