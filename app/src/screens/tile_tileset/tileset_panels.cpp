/*
 * Builds the panels beside the map: the two mode tabs, the palette of tiles with its add button,
 * and the details of the chosen tile. Each panel creates its fixed widgets in its constructor and
 * is then refreshed from outside, the palette and the details through a whole State, the tabs
 * through one callback. Taps and switches only call the callbacks they were given; no panel
 * changes a tile itself. The palette also refits its cells on every resize, from the names kept
 * from the last State.
 */
#include "app/src/screens/tile_tileset/tileset_panels.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_panel/mono_note.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tag.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

// Reads the alpha byte as well, which the QColor(QRgb) constructor would drop.
QColor token(QRgb rgb) { return QColor::fromRgba(rgb); }

// A label centred on a 44 px face.
QWidget* tabFace(const QString& text, QRgb color) {
  auto* face = new QWidget;
  face->setFixedHeight(44);
  // Expanding lets the face fill whatever width its tab or button is given, while the height stays
  // fixed.
  face->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(face);
  row->setContentsMargins(12, 0, 12, 0);
  auto* line = new QvElidedLine(text, QvType::bodySmall().withSize(13).withColor(token(color)));
  line->setAlignment(Qt::AlignCenter);
  row->addWidget(line, 0, Qt::AlignVCenter);
  return face;
}

QWidget* chip(const QString& text) { return new QvTag(text); }

}  // namespace

// The current tab gets no tap handler, only the selected state, so just the draw tab leads
// anywhere. It alone is kept in a member because setOnDrawTiles sets its handler later.
TilesetModeTabs::TilesetModeTabs(QWidget* parent) : QWidget(parent) {
  setFixedHeight(48);
  auto* row = new QHBoxLayout(this);
  // One pixel on each side keeps the tabs' fills off the border that paintEvent draws around the
  // whole box.
  row->setContentsMargins(1, 1, 1, 1);
  row->setSpacing(0);
  draw_ = new TileTapBox;
  draw_->setObjectName(ScreenIds::navKey(ScreenIds::kMain));
  draw_->setSemanticLabel(QStringLiteral("Vẽ ô"));
  draw_->setContent(tabFace(QStringLiteral("Vẽ ô"), QvColors::textMuted));
  TileTapBox::Look hover;
  hover.radius = 6;
  hover.hoverFill = token(QvColors::raised);
  draw_->setLook(hover);
  // No stretch factors: each tab gets its label's width first and the rest is shared, so "Ghép bản đồ"
  // is whole wherever the two labels fit.
  row->addWidget(draw_);
  auto* current = new TileTapBox;
  current->setSemanticLabel(QStringLiteral("Ghép bản đồ"));
  current->setSelected(true);
  current->setContent(tabFace(QStringLiteral("Ghép bản đồ"), QvColors::textStrong));
  TileTapBox::Look filled;
  filled.radius = 6;
  filled.fill = token(QvColors::border);
  current->setLook(filled);
  row->addWidget(current);
}

void TilesetModeTabs::setOnDrawTiles(std::function<void()> onDrawTiles) { draw_->setOnTap(std::move(onDrawTiles)); }

void TilesetModeTabs::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintTileBox(painter, rect(), 8, token(QvColors::inset), token(QvColors::border));
}

// A palette cell's face: the tile at scale 8 over its name, 6 px apart inside a 6 px margin, the tile
// shrunk to whole pixels when the pair does not fit. The name always takes one caption line, so the
// tile's scale never depends on the name's text.
class TilePalette::Face : public QWidget {
 public:
  // Public because cellWidthFor adds this margin twice to a measured name.
  static constexpr int kMargin = 6;

  Face() {
    // 56 at least; setCellWidth asks for more through the size hint only, so a cell widened for a name
    // never holds the palette wider than the room that widened it.
    setMinimumSize(kCellWidth, kCellHeight);
    setMaximumHeight(kCellHeight);
    picture_ = new QvPixelImage(nullptr, kTileScale, this);
    name_ = new QvStyledText(QString(), QvType::caption(), this);
    name_->setAlignment(Qt::AlignHCenter);
    name_->setMaxLines(1);
  }
  // Taking parameters, this hides QWidget::show() for callers that hold a Face. It places the
  // children at once, since a new image of another size need not come with a resize.
  void show(const Tile& tile, bool selected) {
    picture_->setPixels(tile.image);
    name_->setText(tile.name);
    name_->setStyle(QvType::caption().withColor(token(selected ? QvColors::accent : QvColors::text)));
    // The size is kept for resizeEvent, which has no tile at hand. Without an image QSize() is −1
    // × −1, and place has to cope with that.
    imageSize_ = tile.image ? QSize(tile.image->width(), tile.image->height()) : QSize();
    place(imageSize_.width(), imageSize_.height());
  }
  void setCellWidth(int width) {
    if (width == cellWidth_) return;
    cellWidth_ = width;
    // Announces the new size hint to the parent layout; the early return above spares a layout
    // pass when the width is unchanged.
    updateGeometry();
  }
  QSize sizeHint() const override { return {cellWidth_, kCellHeight}; }

 protected:
  void resizeEvent(QResizeEvent*) override { place(imageSize_.width(), imageSize_.height()); }

 private:
  static constexpr int kGap = 6;

  // Lays the tile of w × h pixels and the name out in the face.
  void place(int w, int h) {
    const QRect inner = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // Rounded up so that a fractional line height does not cut the name's last pixel row.
    const int nameHeight = static_cast<int>(std::ceil(QvType::caption().lineHeightPx()));
    const QSize room(inner.width(), std::max(inner.height() - kGap - nameHeight, 0));
    const double fit = QvPixelImage::fitScale(w, h, QSizeF(room));
    // The scale is capped at kTileScale, so a tile is shrunk but never enlarged past it, and a fit
    // of zero or less falls back to that scale. It must be set before sizeHint is read below,
    // which then gives the scaled size.
    picture_->setScale(std::min(double(kTileScale), fit > 0 ? fit : double(kTileScale)));
    const QSize shown = picture_->sizeHint();
    // Centres picture, gap and name as one block. With an inner height of 90, a 64 px picture and
    // an 18 px name, 90 − 64 − 6 − 18 = 2 px are spare and the block starts 1 px down. When
    // nothing is spare it starts at the top edge.
    const int top = inner.top() + std::max(inner.height() - shown.height() - kGap - nameHeight, 0) / 2;
    picture_->setGeometry(QRect(QPoint(inner.left() + (inner.width() - shown.width()) / 2, top), shown));
    name_->setGeometry(inner.left(), top + shown.height() + kGap, inner.width(), nameHeight);
  }

  QvPixelImage* picture_;
  QvStyledText* name_;
  QSize imageSize_;
  int cellWidth_ = kCellWidth;
};

// Builds the heading, an empty grid and the add button. The cells come with the first setState,
// which knows how many tiles there are.
TilePalette::TilePalette(int columns, QWidget* parent) : QWidget(parent), columns_(columns) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(tileHeading(QStringLiteral("Bộ ô")));
  auto* gridHolder = new QWidget;
  grid_ = new QGridLayout(gridHolder);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setSpacing(kCellGap);
  // Left alignment gives the holder its hinted width rather than the whole column, so spare room
  // stays to the right of the cells instead of stretching them.
  column->addWidget(gridHolder, 0, Qt::AlignLeft);
  column->addSpacing(12);
  auto* add = new TileTapBox;
  add->setObjectName(QStringLiteral("add-tile"));
  add->setSemanticLabel(QStringLiteral("Vẽ ô mới"));
  add->setMinSize({44, 44});
  TileTapBox::Look look;
  look.radius = 8;
  look.border = token(QvColors::border);
  look.hoverBorder = token(QvColors::textDisabled);
  add->setLook(look);
  auto* face = new QWidget;
  face->setFixedHeight(44);
  face->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(face);
  // Equal stretches on both sides keep the icon and label centred together however wide the button
  // grows.
  row->addStretch(1);
  auto* plus = new QvIcon(QvIcons::plus(), 16);
  plus->setColor(token(QvColors::text));
  row->addWidget(plus);
  row->addWidget(new QvStyledText(QStringLiteral("Vẽ ô mới"), QvType::bodySmall().withSize(13)));
  row->addStretch(1);
  add->setContent(face);
  column->addWidget(add);
  add_ = add;
}

// Reuses the existing cells and creates only the missing ones, then refreshes the look, label,
// handler and face of each. cells_ and faces_ grow together, so one index serves both and the tile
// list.
void TilePalette::setState(State state) {
  // A new tile adds a cell; tiles are never removed.
  while (cells_.size() < state.tiles.size()) {
    const int i = static_cast<int>(cells_.size());
    auto* cell = new TileTapBox;
    cell->setObjectName(QStringLiteral("tile-%1").arg(i));
    cell->setMinSize({44, 44});
    auto* face = new Face;
    cell->setContent(face);
    // Fills row by row: with 4 columns, tile 9 lands in row 2, column 1.
    grid_->addWidget(cell, i / columns_, i % columns_);
    cells_.push_back(cell);
    faces_.push_back(face);
  }
  for (std::size_t i = 0; i < state.tiles.size(); ++i) {
    const bool selected = static_cast<int>(i) == state.selected;
    TileTapBox::Look look;
    look.radius = 10;
    if (selected) {
      look.fill = QvColors::withAlpha(QvColors::accent, kTileSelectedFillAlpha);
      look.border = QvColors::withAlpha(QvColors::accent, kTileSelectedBorderAlpha);
    } else {
      look.fill = token(QvColors::raised);
      look.border = token(QvColors::border);
    }
    cells_[i]->setLook(look);
    cells_[i]->setSelected(selected);
    cells_[i]->setSemanticLabel(QStringLiteral("Chọn ô ") + state.tiles[i].name);
    // The handler holds its own copy of onSelect, because state is gone once this function
    // returns. Setting it anew each time keeps a tap from reaching an earlier State's callback.
    cells_[i]->setOnTap([onSelect = state.onSelect, index = static_cast<int>(i)] {
      if (onSelect) onSelect(index);
    });
    faces_[i]->show(state.tiles[i], selected);
  }
  add_->setOnTap(std::move(state.onAdd));
  // Kept past this call so that a resize can measure the names again without a State.
  names_.clear();
  for (const Tile& tile : state.tiles) names_.push_back(tile.name);
  fitCells();
}

// One width for all cells: that of the longest name, limited to an equal share of the room, but
// never below kCellWidth. A name 70.2 px wide needs 71 + 12 = 83; with a share of 60 the cells get
// 60, and with a share of 50 they get kCellWidth.
int TilePalette::cellWidthFor(const std::vector<QString>& names, int room, int columns) {
  int needed = kCellWidth;
  for (const QString& name : names) {
    const double text = QvText::measure(name, QvType::caption(), std::numeric_limits<double>::infinity(),
                                        QvTextOptions::oneLine()).width();
    needed = std::max(needed, static_cast<int>(std::ceil(text)) + 2 * Face::kMargin);
  }
  // Integer division rounds down, so the shares and gaps together do not exceed the room. Before
  // the first layout the room may be tiny and the share negative, which the lower bound below
  // absorbs.
  const int share = columns > 0 ? (room - (columns - 1) * kCellGap) / columns : kCellWidth;
  return std::max(kCellWidth, std::min(needed, share));
}

// Runs after every State and every resize, since the width depends on both the names and the room.
void TilePalette::fitCells() {
  const int width = cellWidthFor(names_, this->width(), columns_);
  for (Face* face : faces_) face->setCellWidth(width);
  // The cells' hints changed while they may still be hidden, when nothing tells the grid.
  for (TileTapBox* cell : cells_) cell->updateGeometry();
  grid_->invalidate();
}

void TilePalette::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitCells();
}

// Lays out the picture and facts, the two switches, the tags, the export note and the link button.
// Texts and handlers stay empty until setState supplies them.
TileInfo::TileInfo(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(tileHeading(QStringLiteral("Ô đang chọn")));
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  picture_ = new QvPixelImage(nullptr, 8);
  row->addWidget(picture_, 0, Qt::AlignTop);
  auto* facts = new QVBoxLayout;
  facts->setSpacing(2);
  name_ = new QvStyledText(QString(), QvType::bodySmall().withWeight(700).withColor(token(QvColors::textStrong)));
  id_ = new QvStyledText(QString(), QvType::mono12().withColor(token(QvColors::textMuted)));
  uses_ = new QvStyledText(QString(), QvType::mono12().withColor(token(QvColors::textMuted)));
  uses_->setObjectName(QStringLiteral("tile-uses"));
  facts->addWidget(name_);
  facts->addWidget(id_);
  facts->addWidget(uses_);
  // Takes up the height left beside a taller picture, so the three lines stay together at the top.
  facts->addStretch(1);
  row->addLayout(facts, 1);
  column->addLayout(row);
  column->addSpacing(16);
  solid_ = new SwitchRow({QStringLiteral("Có va chạm"), std::nullopt, false, {}, std::nullopt});
  solid_->setObjectName(QStringLiteral("solid-switch"));
  column->addWidget(solid_);
  column->addSpacing(8);
  auto_ = new SwitchRow({QStringLiteral("Tự nối viền (auto-tile)"), QStringLiteral("Chọn viền phù hợp với ô bên cạnh"),
                         false, {}, std::nullopt});
  auto_->setObjectName(QStringLiteral("auto-switch"));
  column->addWidget(auto_);
  column->addSpacing(20);
  column->addWidget(tileHeading(QStringLiteral("Thẻ")));
  tags_ = new QWidget;
  tagRow_ = new QvWrapLayout(6, 6, tags_);
  tagRow_->setContentsMargins(0, 0, 0, 0);
  column->addWidget(tags_);
  column->addSpacing(28);
  note_ = new MonoNote({});
  column->addWidget(note_);
  column->addSpacing(6);
  spriteSheet_ = new QvButton(QStringLiteral("Sprite sheet & GIF ›"), QvButtonVariant::ghost, QvButtonSize::small);
  spriteSheet_->setObjectName(ScreenIds::navKey(ScreenIds::kExport));
  column->addWidget(spriteSheet_, 0, Qt::AlignLeft);
}

// Pushes the whole State into the widgets on each call; only the tag chips are compared first,
// because they must be destroyed and rebuilt.
void TileInfo::setState(State state) {
  picture_->setPixels(state.image);
  name_->setText(state.name);
  id_->setText(state.id);
  uses_->setText(QStringLiteral("dùng %1 lần trên bản đồ").arg(state.uses));
  solid_->setState({QStringLiteral("Có va chạm"), std::nullopt, state.solid, state.onSolid, std::nullopt});
  auto_->setState({QStringLiteral("Tự nối viền (auto-tile)"), QStringLiteral("Chọn viền phù hợp với ô bên cạnh"),
                   state.autoTile, state.onAuto, std::nullopt});
  // Both sides start empty, so a first State without tags rightly builds nothing.
  if (state.tags != tagTexts_) {
    tagTexts_ = state.tags;
    // takeAt hands the item over to the caller, and deleting a layout item does not delete its
    // widget, so both are deleted here. Always taking index 0 works because the rest move up, and
    // a null result ends the loop.
    while (QLayoutItem* item = tagRow_->takeAt(0)) {
      delete item->widget();
      delete item;
    }
    for (const QString& tag : tagTexts_) tagRow_->addWidget(chip(tag));
  }
  // The sheet's width follows the tile count, 8 px for each tile: 8 tiles give 64 × 8 px and 16
  // give 128 × 8 px.
  note_->setLines({QStringLiteral("Xuất: tileset.png %1 × 8 px").arg(8 * state.tileCount),
                   QStringLiteral("+ map.tmj · Tiled / Godot"), QStringLiteral("%1 ô có va chạm").arg(state.solidCount)});
  // Moved last, as nothing reads state after this.
  spriteSheet_->setOnPressed(std::move(state.onSpriteSheet));
}

QString TileInfo::usesText() const { return uses_->text(); }

QStringList TileInfo::noteLines() const { return note_->lines(); }

// Returns the texts the chips were last built from, not text read back from the widgets.
QStringList TileInfo::tagsShown() const { return tagTexts_; }

}  // namespace quorvel
