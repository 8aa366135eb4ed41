#include "app/src/screens/tile_autotile/autotile_map_area.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include "app/src/screens/tile_kit/tile_controls.h"
#include "core/src/game/terrain/terrain_art.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_pixel_blocks.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr int kMapPixelsWide = TerrainMap::kWidth * TerrainArt::kTileSize;
constexpr int kMapPixelsHigh = TerrainMap::kHeight * TerrainArt::kTileSize;
constexpr double kGridOpacity = 0.35;
constexpr int kOutlineWidth = 2;

// The picture's place on a device the box is shown through: the blocks its pixels are drawn in.
QvPixelBlocks pictureBlocks(const QTransform& toDevice, const QSize& box) {
  return QvPixelBlocks::over(toDevice, QRectF(QPointF(0, 0), QSizeF(box)), kMapPixelsWide, kMapPixelsHigh);
}

// A length of the design in whole device pixels, at least one.
int devicePixels(double length, double ratio) { return std::max(1, static_cast<int>(std::lround(length * ratio))); }

}  // namespace

AutotileMapBox::AutotileMapBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("autotile-map"));
  setAccessibleName(QStringLiteral("Bản đồ địa hình %1 × %2").arg(TerrainMap::kWidth).arg(TerrainMap::kHeight));
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  setFixedSize(kMapPixelsWide, kMapPixelsHigh);
}

void AutotileMapBox::setState(State state) {
  state_ = std::move(state);
  update();
}

void AutotileMapBox::setBlock(int block, double ratio) {
  block_ = block;
  // The least whole logical size that holds the blocks: its device pixels hold no further whole block.
  const auto side = [&](int pixels) { return static_cast<int>(std::ceil(QvDevicePixels::settled(pixels * block / ratio))); };
  setFixedSize(side(kMapPixelsWide), side(kMapPixelsHigh));
}

QRectF AutotileMapBox::hoverSquare(const QvPixelBlocks& blocks) const {
  if (!state_.hover) return {};
  const int d = TerrainArt::kTileSize;
  const int e = state_.outlineCells;
  return blocks.cells(state_.hover->x * d, state_.hover->y * d, (state_.hover->x + e) * d, (state_.hover->y + e) * d);
}

QRect AutotileMapBox::hoverOutline() const {
  if (!state_.hover) return {};
  const QTransform toDevice = QvDevicePixels::of(*this);
  return toDevice.inverted().mapRect(hoverSquare(pictureBlocks(toDevice, size()))).toAlignedRect();
}

std::optional<AutotileCell> AutotileMapBox::cellAt(const QPointF& position) const {
  const QTransform toDevice = QvDevicePixels::of(*this);
  const QvPixelBlocks blocks = pictureBlocks(toDevice, size());
  const QPointF device = toDevice.map(position);
  // A device pixel's corner mapped to the box and back may fall a rounding error short of a cell's edge.
  const auto along = [&blocks](double device, double origin) {
    return std::floor(QvDevicePixels::settled((QvDevicePixels::settled(device) - origin) / (TerrainArt::kTileSize * blocks.block())));
  };
  const double x = along(device.x(), blocks.origin().x());
  const double y = along(device.y(), blocks.origin().y());
  if (!(x >= 0 && y >= 0 && x < TerrainMap::kWidth && y < TerrainMap::kHeight)) return std::nullopt;
  return AutotileCell{static_cast<int>(x), static_cast<int>(y)};
}

void AutotileMapBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QvPixelPainter(state_.picture, std::nullopt).paint(painter, QSizeF(size()));
  const QvDevicePixels device(painter);
  const QvPixelBlocks blocks = pictureBlocks(device.toDevice(), size());
  const double ratio = QvPixelBlocks::ratioOf(device.toDevice());
  const int d = TerrainArt::kTileSize;
  if (state_.grid) {
    painter.setOpacity(kGridOpacity);
    const QColor line = QColor::fromRgba(QvColors::inset);
    const int width = devicePixels(1, ratio);
    // Each line on the first device pixels of the cells after it.
    for (int x = 1; x < TerrainMap::kWidth; ++x) {
      const QRectF after = blocks.cells(x * d, 0, kMapPixelsWide, kMapPixelsHigh);
      painter.fillRect(QRectF(after.topLeft(), QSizeF(width, after.height())), line);
    }
    for (int y = 1; y < TerrainMap::kHeight; ++y) {
      const QRectF after = blocks.cells(0, y * d, kMapPixelsWide, kMapPixelsHigh);
      painter.fillRect(QRectF(after.topLeft(), QSizeF(after.width(), width)), line);
    }
    painter.setOpacity(1);
  }
  if (state_.hover) {
    // Inside the square a click would paint; the box cuts what lies beyond the map.
    const QRectF square = hoverSquare(blocks);
    const int width = devicePixels(kOutlineWidth, ratio);
    QPainterPath outline;
    outline.addRect(square);
    outline.addRect(square.adjusted(width, width, -width, -width));
    painter.fillPath(outline, QColor::fromRgba(QvColors::accent));
  }
}

void AutotileMapBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  event->accept();
  pressed_ = true;
  const QPointF position = QvDevicePixels::pointerIn(*this, *event);
  trail_.start(position);
  lastDragCell_ = cellAt(position);
  if (lastDragCell_) callCopy(state_.onPress, *lastDragCell_);
}

void AutotileMapBox::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const QPointF position = QvDevicePixels::pointerIn(*this, *event);
  if (!pressed_) return callCopy(state_.onHover, cellAt(position));
  // A stroke paints each cell it enters once, every cell on its way however fast it goes.
  const QPointer<AutotileMapBox> alive(this);
  for (const QPointF& step : trail_.moveTo(position)) {
    const std::optional<AutotileCell> entered = cellAt(step);
    if (!entered || entered == lastDragCell_) continue;
    lastDragCell_ = entered;
    if (!state_.onDrag) continue;
    // The call may hand this box a new state, or end the screen that holds it.
    callCopy(state_.onDrag, *entered);
    if (!alive || !pressed_) return;
  }
}

void AutotileMapBox::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!pressed_) return;
  pressed_ = false;
  trail_.stop();
  lastDragCell_.reset();
  callCopy(state_.onRelease);
}

void AutotileMapBox::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (!pressed_) callCopy(state_.onHover, std::nullopt);
}

AutotileMapArea::AutotileMapArea(QWidget* parent) : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QvScrollArea(Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded);
  auto* holder = new QWidget;
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(24, 24, 24, 24);
  column->setSpacing(0);
  column->addStretch(1);
  map_ = new AutotileMapBox;
  column->addWidget(map_, 0, Qt::AlignHCenter);
  column->addSpacing(14);
  pill_ = new TilePill(QString());
  pill_->setObjectName(QStringLiteral("autotile-info"));
  column->addWidget(pill_, 0, Qt::AlignHCenter);
  column->addSpacing(12);
  auto* caption = new QvStyledText(kCaption, QvType::caption().withColor(QColor::fromRgba(QvColors::textMuted)));
  caption->setAlignment(Qt::AlignHCenter);
  column->addWidget(caption);
  column->addStretch(1);
  scroll->setContent(holder);  // the workspace shows through
  outer->addWidget(scroll);
}

int AutotileMapArea::blockFor(const QSizeF& area, double ratio) {
  // The exact fit, not rounded down before it meets the ratio: at 1.5 a fit of 4.7 holds 7 device pixels.
  const double fit = std::min((area.width() - 48) / kMapPixelsWide, (area.height() - 140) / kMapPixelsHigh);
  return static_cast<int>(std::floor(QvDevicePixels::settled(std::clamp(fit, 1.0, double(kMaxScale)) * ratio)));
}

void AutotileMapArea::setState(State state) {
  map_->setState(std::move(state.map));
  pill_->setText(state.info);
  pill_->updateGeometry();
}

void AutotileMapArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitMap();
}

bool AutotileMapArea::event(QEvent* event) {
  // Another screen may have another ratio.
  if (event->type() == QEvent::ScreenChangeInternal) fitMap();
  return QWidget::event(event);
}

void AutotileMapArea::fitMap() {
  const double ratio = devicePixelRatioF();
  map_->setBlock(blockFor(QSizeF(size()), ratio), ratio);
}

}  // namespace quorvel
