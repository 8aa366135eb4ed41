/*
 * Shows a tile map to paint on, below a toolbar with the tool, two toggles and a line naming the
 * hovered cell. TilesetMapArea::setState passes one State to all of them and then fits the map's
 * zoom to the width. The map derives a Placement in device pixels and uses it both to paint and to
 * find the cell under the pointer, so the two agree. It edits no cells itself: it reports them
 * through onPaint and onHover, and shows a change once setState brings it.
 */
#include "app/src/screens/tile_tileset/tileset_map.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/screens/tile_kit/device_room.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_pixel_blocks.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

constexpr double kCollisionOpacity = 0.38;
constexpr int kToolsWidth = 196;

}  // namespace

TilesetMap::TilesetMap(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tileset-map"));
  setAccessibleName(QStringLiteral("Bản đồ 10 × 7 ô"));
  // Without tracking, Qt sends moves only while a button is held, and onHover would not follow the
  // bare pointer.
  setMouseTracking(true);
  setFixedSize(TilesetModel::mapSize(zoom_, true));
}

void TilesetMap::setState(State state) {
  state_ = std::move(state);
  // The grid's gaps are part of the map's size, so switching them resizes the widget.
  setFixedSize(TilesetModel::mapSize(zoom_, state_.grid));
  update();
}

void TilesetMap::setZoom(int zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  setFixedSize(TilesetModel::mapSize(zoom_, state_.grid));
  update();
}

int TilesetMap::Placement::side() const { return ForestTiles::kTileSide * block; }

// The pitch is one square and one gap, and a gap also precedes the first square. On a map 10 wide
// with side 32 and gap 1, cell 12 is column 2, row 1, and starts 67 right of and 34 below the
// origin.
QRect TilesetMap::Placement::square(int cell) const {
  const int pitch = side() + gap;
  return {origin.x() + gap + cell % ForestTiles::kMapWidth * pitch, origin.y() + gap + cell / ForestTiles::kMapWidth * pitch,
          side(), side()};
}

std::optional<int> TilesetMap::Placement::cellAt(const QPointF& device) const {
  // A device pixel's corner mapped to the map and back may fall a rounding error short of a cell's edge.
  return TilesetModel::cellAmong(QPointF(QvDevicePixels::settled(device.x()) - origin.x(),
                                         QvDevicePixels::settled(device.y()) - origin.y()),
                                 side(), gap);
}

// Lays the map out in whole device pixels for the given transform. Rounding down can leave room
// around it: zoom 3 at ratio 1.5 asks for 4.5 and gets blocks of 4.
TilesetMap::Placement TilesetMap::placement(const QTransform& toDevice) const {
  const double ratio = QvPixelBlocks::ratioOf(toDevice);
  Placement at;
  // Whole device pixels, rounded down so that the cells and gaps fit the box: at ratio 1 the design's.
  at.block = std::max(1, static_cast<int>(std::floor(QvDevicePixels::settled(zoom_ * ratio))));
  // Zero without the grid; with it at least one pixel, so the lines never vanish at a small ratio.
  at.gap = state_.grid ? std::max(1, static_cast<int>(std::floor(QvDevicePixels::settled(ratio)))) : 0;
  // The origin is still zero here, so the far corner of the last square is also the map's size.
  // bottomRight() is inclusive, hence the + 1, and the gap closes the grid. For 10 columns with
  // side 32 and gap 1 the last square ends at 329, and the width is 331.
  const QPoint end = at.square(ForestTiles::kMapWidth * ForestTiles::kMapHeight - 1).bottomRight() + QPoint(at.gap + 1, at.gap + 1);
  // Centred on the box's whole device pixels; the well leaves an odd pixel of room out, so that it is as
  // wide on either side.
  const DeviceRoom room = DeviceRoom::of(toDevice, QSizeF(size()));
  at.origin = room.centred(QSize(end.x(), end.y()));
  // The spare room before the map is added on both sides: an origin 2 pixels in makes the well 4
  // wider than the map. The lower bound of 0 keeps the well from shrinking below a map larger than
  // its room.
  const QPoint frame(std::max(0, at.origin.x() - room.pixels().left()), std::max(0, at.origin.y() - room.pixels().top()));
  at.well = QRect(at.origin - frame, QSize(end.x(), end.y()) + 2 * QSize(frame.x(), frame.y()));
  return at;
}

// The position is in widget coordinates and goes through the same transform as the placement
// before the two are compared.
std::optional<int> TilesetMap::cellUnder(const QPointF& position) const {
  const QTransform toDevice = QvDevicePixels::of(*this);
  return placement(toDevice).cellAt(toDevice.map(position));
}

void TilesetMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Placement at = placement(painter.deviceTransform());
  const QvDevicePixels device(painter);
  painter.fillRect(at.well, QColor::fromRgba(QvColors::inset));
  // The collision border: one design pixel in whole device pixels, inside the cell.
  const int line = std::max(1, static_cast<int>(std::lround(QvPixelBlocks::ratioOf(device.toDevice()))));
  const QColor collision = QColor::fromRgba(QvColors::error);
  for (std::size_t i = 0; i < state_.cells.size(); ++i) {
    const int tile = state_.cells[i];
    // An index without an image, such as a negative one, leaves the cell empty and the well's
    // colour showing.
    if (tile < 0 || tile >= static_cast<int>(state_.tileImages.size())) continue;
    const QRect square = at.square(static_cast<int>(i));
    painter.save();
    // The pixel painter gets only a size and draws from the painter's origin, so the origin is
    // moved to the square and restored afterwards.
    painter.translate(square.topLeft());
    QvPixelPainter(state_.tileImages[static_cast<std::size_t>(tile)], std::nullopt).paint(painter, QSizeF(square.size()));
    painter.restore();
    // solid is indexed by tile, not by cell, and must have an entry for every tile image.
    if (state_.collision && state_.solid[static_cast<std::size_t>(tile)]) {
      painter.setOpacity(kCollisionOpacity);
      painter.fillRect(square, collision);
      // Back to full opacity, for the border and for the tiles still to come.
      painter.setOpacity(1);
      // Two nested rectangles in one path leave the inner one unfilled under the default odd-even
      // rule, so only a ring is painted.
      QPainterPath border;
      border.addRect(square);
      border.addRect(square.adjusted(line, line, -line, -line));
      painter.fillPath(border, collision);
    }
  }
}

void TilesetMap::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  event->accept();
  // Set even if the press hits no cell, so a stroke can begin on a gap or in the margin.
  pressed_ = true;
  const QPointF position = QvDevicePixels::pointerIn(*this, *event);
  trail_.start(position);
  const std::optional<int> cell = cellUnder(position);
  if (cell) callCopy(state_.onPaint, *cell);
}

void TilesetMap::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const QPointF position = QvDevicePixels::pointerIn(*this, *event);
  if (pressed_) {
    // A stroke paints each cell it enters once, every cell on its way however fast it goes. A call may
    // hand this map a new state.
    const QPointer<TilesetMap> alive(this);
    for (const QPointF& step : trail_.moveTo(position)) {
      const std::optional<int> cell = cellUnder(step);
      // state_ is read afresh at each step, since the last call may have replaced it. Skipping the
      // current cell relies on the owner answering onPaint with a state whose hoverCell is the
      // painted cell.
      if (!cell || cell == state_.hoverCell || !state_.onPaint) continue;
      callCopy(state_.onPaint, *cell);
      // The call may have deleted this map or ended the stroke. The pointer is tested first
      // because pressed_ is a member of the object that may be gone.
      if (!alive || !pressed_) return;
    }
    return;
  }
  callCopy(state_.onHover, cellUnder(position));
}

void TilesetMap::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  pressed_ = false;
  trail_.stop();
}

void TilesetMap::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  // During a stroke the hovered cell is kept, as Qt goes on sending moves to the pressed widget
  // when the pointer is outside it.
  if (!pressed_) callCopy(state_.onHover, std::nullopt);
}

class TileToggle::Face : public QWidget {
 public:
  Face(const QString& label, const QvIconDataPtr& icon) {
    setFixedHeight(44);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    icon_ = new QvIcon(icon, 16);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    label_ = label;
    text_ = new QvStyledText(label, QvType::bodySmall().withSize(13));
    row->addWidget(text_, 0, Qt::AlignVCenter);
  }
  // Colours icon and text together. For a Face this overload hides QWidget::show().
  void show(bool on) {
    const QColor color = QColor::fromRgba(on ? QvColors::accent : QvColors::text);
    icon_->setColor(color);
    text_->setStyle(QvType::bodySmall().withSize(13).withColor(color));
  }
  QSize sizeHint() const override { return {QWidget::sizeHint().width(), 44}; }

 private:
  QvIcon* icon_;
  QvStyledText* text_;
  QString label_;
};

TileToggle::TileToggle(const QString& label, const QvIconDataPtr& icon, QWidget* parent) : TileTapBox(parent) {
  face_ = new Face(label, icon);
  setContent(face_);
  setSemanticLabel(label);
  setMinSize({44, 44});
}

// The tap carries no new value and does not flip the toggle here; the look follows the on given by
// the next call.
void TileToggle::setState(bool on, std::function<void()> onTap) {
  Look look;
  look.radius = 8;
  look.fill = on ? QvColors::withAlpha(QvColors::accent, kTileSelectedFillAlpha) : QColor(Qt::transparent);
  look.border = on ? QvColors::withAlpha(QvColors::accent, kTileSelectedBorderAlpha) : QColor::fromRgba(QvColors::border);
  setLook(look);
  setToggled(on);
  face_->show(on);
  setOnTap(std::move(onTap));
}

TilesetMapArea::TilesetMapArea(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* toolbar = new QWidget;
  auto* wrap = new QvWrapLayout(12, 8, toolbar);
  wrap->setContentsMargins(16, 10, 16, 10);
  // The options hold MapTool values as ints, so setState must convert the same way both when
  // selecting one and when reading a change.
  tools_ = new QvSegmented({{QVariant::fromValue(int(MapTool::brush)), QStringLiteral("Cọ ô"), {}},
                            {QVariant::fromValue(int(MapTool::erase)), QStringLiteral("Xoá ô"), {}}},
                           QVariant::fromValue(int(MapTool::brush)), 44);
  tools_->setFixedWidth(kToolsWidth);
  wrap->addWidget(tools_);
  collision_ = new TileToggle(QStringLiteral("Hiện vùng va chạm"), QvIcons::rectangle());
  collision_->setObjectName(QStringLiteral("toggle-collision"));
  wrap->addWidget(collision_);
  grid_ = new TileToggle(QStringLiteral("Lưới ô"), QvIcons::grid());
  grid_->setObjectName(QStringLiteral("toggle-grid"));
  wrap->addWidget(grid_);
  hover_ = new QvElidedLine(hoverLine(std::nullopt), QvType::mono12().withColor(QColor::fromRgba(QvColors::textMuted)));
  hover_->setObjectName(QStringLiteral("map-hover"));
  // The fixed width keeps the toolbar from wrapping anew whenever the hovered cell changes the
  // text.
  hover_->setFixedSize(160, 44);
  wrap->addWidget(hover_);
  column->addWidget(toolbar);
  column->addWidget(new QvDivider(Qt::Horizontal));

  auto* scroll = new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  scrollHolder_ = new QWidget;
  scrollHolder_->setAutoFillBackground(false);
  auto* centre = new QVBoxLayout(scrollHolder_);
  centre->setContentsMargins(0, 16, 0, 16);
  map_ = new TilesetMap;
  centre->addWidget(map_, 0, Qt::AlignCenter);
  scroll->setContent(scrollHolder_);  // the workspace shows through
  column->addWidget(scroll, 1);
}

// On a map 10 wide, cell 23 is written as column 3, row 2; without a cell a dash stands in for the
// numbers.
QString TilesetMapArea::hoverLine(std::optional<int> cell) {
  const QString prefix = QStringLiteral("zoom 8× · ");
  if (!cell) return prefix + QStringLiteral("ô —");
  return prefix + QStringLiteral("ô %1, %2").arg(*cell % ForestTiles::kMapWidth).arg(*cell / ForestTiles::kMapWidth);
}

QString TilesetMapArea::hoverText() const { return hover_->text(); }

void TilesetMapArea::setState(State state) {
  state_ = std::move(state);
  tools_->setValue(QVariant::fromValue(int(state_.tool)));
  // Captures its own copy of onTool, so the handler does not depend on state_, which the next
  // setState overwrites.
  tools_->setOnChanged([onTool = state_.onTool](const QVariant& value) {
    if (onTool) onTool(static_cast<MapTool>(value.toInt()));
  });
  collision_->setState(state_.map.collision, state_.onToggleCollision);
  grid_->setState(state_.map.grid, state_.onToggleGrid);
  hover_->setText(hoverLine(state_.map.hoverCell));
  // Passed as a copy because state_.map is read again by fitMap(), here and on later resizes.
  map_->setState(state_.map);
  fitMap();
}

void TilesetMapArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitMap();
}

// The zoom depends on both the width and the grid, so it is worked out after a resize and after a
// new state; an unchanged result costs nothing, as setZoom returns early.
void TilesetMapArea::fitMap() { map_->setZoom(TilesetModel::zoomFor(width(), state_.map.grid)); }

}  // namespace quorvel
