#include "app/src/screens/tile_autotile/autotile_map_area.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "app/src/screens/tile_kit/tile_controls.h"
#include "core/src/game/terrain/terrain_art.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr int kMapPixelsWide = TerrainMap::kWidth * TerrainArt::kTileSize;
constexpr int kMapPixelsHigh = TerrainMap::kHeight * TerrainArt::kTileSize;
constexpr double kGridOpacity = 0.35;
constexpr int kOutlineWidth = 2;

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

void AutotileMapBox::setScale(int scale) {
  if (scale == scale_) return;
  scale_ = scale;
  setFixedSize(kMapPixelsWide * scale_, kMapPixelsHigh * scale_);
  update();
}

QRect AutotileMapBox::hoverOutline() const {
  if (!state_.hover) return {};
  const int d = TerrainArt::kTileSize * scale_;
  return {state_.hover->x * d, state_.hover->y * d, state_.outlineCells * d, state_.outlineCells * d};
}

std::optional<AutotileCell> AutotileMapBox::cellAt(const QPointF& position) const {
  const double d = TerrainArt::kTileSize * scale_;
  const int x = static_cast<int>(std::floor(position.x() / d));
  const int y = static_cast<int>(std::floor(position.y() / d));
  if (x < 0 || y < 0 || x >= TerrainMap::kWidth || y >= TerrainMap::kHeight) return std::nullopt;
  return AutotileCell{x, y};
}

void AutotileMapBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QvPixelPainter(state_.picture, std::nullopt).paint(painter, QSizeF(size()));
  const int d = TerrainArt::kTileSize * scale_;
  if (state_.grid) {
    painter.setOpacity(kGridOpacity);
    const QColor line = QColor::fromRgba(QvColors::inset);
    for (int x = d; x < width(); x += d) painter.fillRect(QRect(x, 0, 1, height()), line);
    for (int y = d; y < height(); y += d) painter.fillRect(QRect(0, y, width(), 1), line);
    painter.setOpacity(1);
  }
  if (state_.hover) {
    painter.setPen(QPen(QColor::fromRgba(QvColors::accent), kOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(hoverOutline()).adjusted(1, 1, -1, -1));
  }
}

void AutotileMapBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  event->accept();
  pressed_ = true;
  trail_.start(event->position());
  lastDragCell_ = cellAt(event->position());
  if (lastDragCell_) callCopy(state_.onPress, *lastDragCell_);
}

void AutotileMapBox::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const std::optional<AutotileCell> cell = cellAt(event->position());
  if (!pressed_) return callCopy(state_.onHover, cell);
  // A stroke paints each cell it enters once, every cell on its way however fast it goes.
  const QPointer<AutotileMapBox> alive(this);
  for (const QPointF& position : trail_.moveTo(event->position())) {
    const std::optional<AutotileCell> entered = cellAt(position);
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

int AutotileMapArea::scaleFor(const QSizeF& area) {
  const double fit = QvPixelImage::fitScale(kMapPixelsWide, kMapPixelsHigh, QSizeF(area.width() - 48, area.height() - 140));
  return static_cast<int>(std::floor(std::clamp(fit, 1.0, double(kMaxScale))));
}

void AutotileMapArea::setState(State state) {
  map_->setState(std::move(state.map));
  pill_->setText(state.info);
  pill_->updateGeometry();
}

void AutotileMapArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  map_->setScale(scaleFor(QSizeF(size())));
}

}  // namespace quorvel
