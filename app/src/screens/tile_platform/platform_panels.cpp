/*
 * Draws the frame around the level picture, the legend of collision classes and the card of
 * properties. The frame goes on top of what the base view has painted and is placed from the same
 * picture bounds, in device pixels. The legend holds one swatch for each entry of classes() in the
 * same order, so an index means the same class in both. The card makes its rows once and
 * afterwards only changes their value texts, matched by position.
 */
#include "app/src/screens/tile_platform/platform_panels.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/src/screens/tile_kit/tile_controls.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_pixel_blocks.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

QColor token(QRgb rgb) { return QColor::fromRgba(rgb); }

class Swatch : public QWidget {
 public:
  Swatch() { setFixedSize(12, 12); }
  void setColor(const QColor& color) {
    color_ = color;
    update();
  }
  const QColor& color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 3, 3);
    painter.fillPath(shape, color_);
  }

 private:
  QColor color_;
};

}  // namespace

int BorderedMapView::frameWidth(double ratio) const { return std::max(1, static_cast<int>(std::lround(ratio))); }

void BorderedMapView::paintEvent(QPaintEvent* event) {
  PixelMapView::paintEvent(event);
  if (!picture()) return;
  QPainter painter(this);
  // The bounds are taken from the painter's transform before QvDevicePixels is set on it; the
  // rectangles below are in device pixels.
  const QRect picture = placement(painter.deviceTransform()).bounds();
  const QvDevicePixels device(painter);
  // All outside the picture so that it covers none of its cells; on a scaled screen the picture leaves
  // room for it.
  const int line = frameWidth(QvPixelBlocks::ratioOf(device.toDevice()));
  // The top and bottom strips span the outer width, corners included, and the side strips only the
  // picture's height, so no pixel is filled twice. QRect::bottom() and right() are inclusive,
  // hence the + 1: a picture 20 high from y 10 has bottom() 29, and its lower strip starts at 30.
  const QRect outer = picture.adjusted(-line, -line, line, line);
  const QColor colour = token(QvColors::border);
  painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), line), colour);
  painter.fillRect(QRect(outer.left(), picture.bottom() + 1, outer.width(), line), colour);
  painter.fillRect(QRect(outer.left(), picture.top(), line, picture.height()), colour);
  painter.fillRect(QRect(picture.right() + 1, picture.top(), line, picture.height()), colour);
}

const std::vector<PlatformCollision>& PlatformLegend::classes() {
  static const std::vector<PlatformCollision> shown{PlatformCollision::solid,  PlatformCollision::oneway,
                                                    PlatformCollision::ladder, PlatformCollision::hazard,
                                                    PlatformCollision::water,  PlatformCollision::pickup};
  return shown;
}

PlatformLegend::PlatformLegend(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("platform-legend"));
  auto* wrap = new QvWrapLayout(14, 6, this);
  wrap->setContentsMargins(0, 0, 0, 0);
  for (const PlatformCollision collision : classes()) {
    auto* entry = new QWidget;
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* swatch = new Swatch;
    row->addWidget(swatch);
    row->addWidget(new QvStyledText(QString::fromUtf8(PlatformCollisions::label(collision)),
                                    QvType::caption().withSize(12).withColor(token(QvColors::textMuted))));
    wrap->addWidget(entry);
    swatches_.push_back(swatch);
  }
  // Gives the swatches their first colour; until then theirs is an invalid QColor.
  setCollisionView(false);
}

// A class without an overlay keeps the border colour even while the view is on.
void PlatformLegend::setCollisionView(bool on) {
  on_ = on;
  for (std::size_t i = 0; i < swatches_.size(); ++i) {
    QColor color = token(QvColors::border);
    if (on) {
      const std::optional<CollisionOverlay> tint = PlatformCollisions::overlay(classes()[i]);
      if (tint) {
        color = QColor::fromRgba(tint->color);
        color.setAlphaF(float(tint->coverage));
      }
    }
    // The cast holds because the constructor puts nothing but Swatch objects in the list; the
    // header can't name that type, which is local here.
    static_cast<Swatch*>(swatches_[i])->setColor(color);
  }
}

// An index out of range, a negative one included, makes at() throw.
QColor PlatformLegend::swatchColor(int index) const {
  return static_cast<Swatch*>(swatches_.at(static_cast<std::size_t>(index)))->color();
}

PlatformProps::PlatformProps(const QStringList& names, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("platform-props"));
  auto* column = new QVBoxLayout(this);
  // The one-pixel margin keeps the rows off the border that paintEvent draws along the card's
  // edge.
  column->setContentsMargins(1, 1, 1, 1);
  column->setSpacing(0);
  for (const QString& name : names) {
    auto* rowWidget = new QWidget;
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(14, 10, 14, 10);
    row->addWidget(new QvStyledText(name, QvType::caption().withSize(13).withColor(token(QvColors::textMuted))));
    auto* value = new QvStyledText(QString(), QvType::bodySmall().withSize(13).withColor(token(QvColors::textStrong)));
    value->setAlignment(Qt::AlignRight);
    row->addWidget(value, 1);
    column->addWidget(rowWidget);
    rows_.push_back(rowWidget);
    values_.push_back(value);
  }
}

// Surplus values are ignored, and rows without a new value keep their old text.
void PlatformProps::setValues(const QStringList& values) {
  for (std::size_t i = 0; i < values_.size() && i < std::size_t(values.size()); ++i) {
    values_[i]->setText(values[qsizetype(i)]);
  }
}

QString PlatformProps::value(int row) const { return values_.at(static_cast<std::size_t>(row))->text(); }

void PlatformProps::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintTileBox(painter, rect(), 10, token(QvColors::raised), token(QvColors::border));
  // Smoothing is switched off again so that the one-pixel dividers stay sharp. Each lies on the
  // top edge of its row and stops one pixel short of the card's sides, clear of the border.
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (std::size_t i = 1; i < rows_.size(); ++i) {
    painter.fillRect(QRect(1, rows_[i]->y(), width() - 2, 1), token(QvColors::divider));
  }
}

}  // namespace quorvel
