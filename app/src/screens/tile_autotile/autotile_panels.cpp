/*
 * Builds the two side panels of the autotile editor once, then refreshes their widgets from each
 * State they are handed. The left panel sends choices of terrain, tool, brush size, rule set and
 * switches out through the state's callbacks; it changes no map itself. The right panel shows the
 * variant sheet with a frame on the variant in use, the neighbour mask and the export notes. Its
 * picture, frame and mask grid must all be given the same rule set, since the rule set decides the
 * columns, pitch and scale that place the frame.
 */
#include "app/src/screens/tile_autotile/autotile_panels.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_panel/mono_note.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "core/src/game/terrain/autotile.h"
#include "core/src/game/terrain/terrain_art.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

// fromRgba keeps the alpha of the token; the QColor constructor taking a QRgb would drop it.
QColor token(QRgb rgb) { return QColor::fromRgba(rgb); }

// Tools travel through the segmented control as plain ints, and setState casts them back to the
// enum.
QVariant toolValue(TerrainTool tool) { return QVariant::fromValue(static_cast<int>(tool)); }

// Made without a parent; the layout it is added to provides one.
QvStyledText* caption(const QString& text) {
  return new QvStyledText(text, QvType::caption().withColor(token(QvColors::textMuted)));
}

const QString kBlobCaption = QStringLiteral("Blob 8-bit có cả góc trong — đường bờ mềm, tự nhiên như RPG Maker và Godot.");
const QString kBasicCaption = QStringLiteral("4-bit chỉ xét 4 cạnh — ít ô hơn, hợp tileset nhỏ hoặc game jam.");

// The mask grid's cells, row by row: the bit each shows (0 for the centre) and its direction.
struct MaskCell {
  int bit;
  // UTF-8, because the centre's sign is not ASCII.
  const char* name;
};
constexpr MaskCell kMaskCells[9] = {
    {Autotile::kNorthWest, "NW"}, {Autotile::kNorth, "N"}, {Autotile::kNorthEast, "NE"},
    {Autotile::kWest, "W"},       {0, "●"},                {Autotile::kEast, "E"},
    {Autotile::kSouthWest, "SW"}, {Autotile::kSouth, "S"}, {Autotile::kSouthEast, "SE"},
};
constexpr int kMaskCellSide = 26;
constexpr int kMaskCellGap = 2;

// A 2 px accent frame that lets the pointer through.
class Frame : public QWidget {
 public:
  Frame() {
    setObjectName(QStringLiteral("variant-highlight"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(token(QvColors::accent), 2));
    // The 2 px pen is centred on the path, so the path is drawn 1 px in: in a 38 px frame it runs
    // from 1 to 37 and the stroke covers 0 to 2 and 36 to 38, with nothing cut off.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
};

}  // namespace

// The terrain cards are not made here, as their number is known only with the first state. The
// starting values of the controls match the defaults of AutotileModel.
AutotileLeftPanel::AutotileLeftPanel(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(tileHeading(QStringLiteral("Địa hình")));
  cardsHolder_ = new QWidget;
  auto* cards = new QVBoxLayout(cardsHolder_);
  cards->setContentsMargins(0, 0, 0, 0);
  cards->setSpacing(8);
  column->addWidget(cardsHolder_);
  column->addSpacing(20);
  column->addWidget(tileHeading(QStringLiteral("Công cụ")));
  tools_ = new QvSegmented({{toolValue(TerrainTool::brush), QStringLiteral("Cọ"), {}},
                            {toolValue(TerrainTool::erase), QStringLiteral("Xoá"), {}},
                            {toolValue(TerrainTool::fill), QStringLiteral("Đổ vùng"), {}}},
                           toolValue(TerrainTool::brush), 52);
  column->addWidget(tools_);
  column->addSpacing(8);
  std::vector<QvSegment> sizes;
  // The same 1 to 3 that AutotileModel::setSize allows. Both markers in the label are filled by
  // the one arg call, so 2 gives "2×2".
  for (int size = 1; size <= 3; ++size) {
    const QString label = QStringLiteral("%1×%1").arg(size);
    sizes.push_back({QVariant(size), label, QStringLiteral("Cọ ") + label});
  }
  sizes_ = new QvSegmented(std::move(sizes), QVariant(1), 52);
  column->addWidget(sizes_);
  column->addSpacing(20);
  column->addWidget(tileHeading(QStringLiteral("Bộ quy tắc")));
  rules_ = new QvSegmented({{QVariant(false), QStringLiteral("16 ô (4-bit)"), {}},
                            {QVariant(true), QStringLiteral("47 ô (blob)"), {}}},
                           QVariant(true), 52);
  column->addWidget(rules_);
  column->addSpacing(8);
  rulesCaption_ = caption(kBlobCaption);
  column->addWidget(rulesCaption_);
  column->addSpacing(16);
  grid_ = new SwitchRow({QStringLiteral("Hiện lưới ô"), std::nullopt, false, {}, std::nullopt});
  column->addWidget(grid_);
  column->addSpacing(8);
  animate_ = new SwitchRow({QStringLiteral("Nước động (4 khung)"), std::nullopt, true, {}, std::nullopt});
  column->addWidget(animate_);
}

// Read from the label itself, so it is the text on show.
QString AutotileLeftPanel::rulesCaption() const { return rulesCaption_->text(); }

void AutotileLeftPanel::setState(State state) {
  // Cards are made again only when the number of styles changes; otherwise the same widgets are
  // kept and refreshed below. A swatch takes its colours when its card is made.
  if (cards_.size() != state.styles.size()) {
    // Deleting a widget also takes it out of its layout; the list must then be cleared, as its
    // pointers no longer hold.
    for (TileOptionCard* card : cards_) delete card;
    cards_.clear();
    for (std::size_t i = 0; i < state.styles.size(); ++i) {
      const TerrainStyle& style = state.styles[i];
      auto* card = new TileOptionCard(new TileSwatch(style.base, style.dark, 26), {});
      card->setObjectName(QStringLiteral("terrain-%1").arg(i));
      cardsHolder_->layout()->addWidget(card);
      cards_.push_back(card);
    }
  }
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    const TerrainStyle& style = state.styles[i];
    const QString name = QString::fromStdString(style.name);
    // Captured by value along with the index, because state is gone once this method returns while
    // the card keeps the handler.
    const auto onTerrain = state.onTerrain;
    cards_[i]->setState({static_cast<int>(i) == state.terrain,
                         [onTerrain, i] {
                           // Calling an empty std::function throws, so a state may leave this
                           // callback out only because of this test; the three controls below do
                           // the same.
                           if (onTerrain) onTerrain(static_cast<int>(i));
                         },
                         name, QString::fromStdString(style.hint), QStringLiteral("Địa hình ") + name});
  }
  tools_->setValue(toolValue(state.tool));
  tools_->setOnChanged([onTool = state.onTool](const QVariant& value) {
    if (onTool) onTool(static_cast<TerrainTool>(value.toInt()));
  });
  sizes_->setValue(QVariant(state.brushSize));
  sizes_->setOnChanged([onSize = state.onSize](const QVariant& value) {
    if (onSize) onSize(value.toInt());
  });
  rules_->setValue(QVariant(state.blob));
  rules_->setOnChanged([onBlob = state.onBlob](const QVariant& value) {
    if (onBlob) onBlob(value.toBool());
  });
  rulesCaption_->setText(state.blob ? kBlobCaption : kBasicCaption);
  // A row takes its state as a whole, so the labels given in the constructor are repeated here and
  // have to agree with them.
  grid_->setState({QStringLiteral("Hiện lưới ô"), std::nullopt, state.showGrid, state.onGrid, std::nullopt});
  animate_->setState({QStringLiteral("Nước động (4 khung)"), std::nullopt, state.animate, state.onAnimate, std::nullopt});
}

AutotileMaskGrid::AutotileMaskGrid(QWidget* parent) : QWidget(parent) {
  // Three cells and the two gaps between them: 3 × 26 + 2 × 2 = 82 pixels a side.
  setFixedSize(3 * kMaskCellSide + 2 * kMaskCellGap, 3 * kMaskCellSide + 2 * kMaskCellGap);
  setAccessibleName(QStringLiteral("Mặt nạ hàng xóm"));
}

// A call that changes neither value costs no repaint. No mask leaves every neighbour unlit.
void AutotileMaskGrid::setMask(std::optional<int> mask, bool blob) {
  if (mask == mask_ && blob == blob_) return;
  mask_ = mask;
  blob_ = blob;
  update();
}

void AutotileMaskGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = QvType::mono().withSize(10).font();
  painter.setFont(font);
  for (int i = 0; i < 9; ++i) {
    const MaskCell& cell = kMaskCells[i];
    // Column from the remainder, row from the quotient: cell 5 (E) is column 2, row 1, so its box
    // starts at 56, 28.
    const QRectF box(i % 3 * (kMaskCellSide + kMaskCellGap), i / 3 * (kMaskCellSide + kMaskCellGap), kMaskCellSide,
                     kMaskCellSide);
    const bool centre = cell.bit == 0;
    // The centre has no bit to test and is styled apart from lit and unlit neighbours.
    const bool set = !centre && mask_ && (*mask_ & cell.bit) != 0;
    const bool corner = (cell.bit & Autotile::kCorners) != 0;
    QPainterPath shape;
    shape.addRoundedRect(box, 4, 4);
    if (centre) {
      painter.fillPath(shape, token(QvColors::border));
    } else {
      painter.fillPath(shape, set ? QvColors::withAlpha(QvColors::accent, 89) : token(QvColors::inset));
    }
    // The later tests override the earlier ones: in the 16 set a corner's letters are greyed out
    // even if its bit is set, because that set ignores corners.
    QColor text = token(QvColors::textMuted);
    if (centre || set) text = token(QvColors::textStrong);
    if (!blob_ && corner) text = token(QvColors::textDisabled);
    painter.setPen(text);
    painter.drawText(box, Qt::AlignCenter, QString::fromUtf8(cell.name));
  }
}

// The preview with its frame, 3 px of room round it so the frame may stand outside the picture.
class AutotileRightPanel::PreviewBox : public QWidget {
 public:
  // Must be no less than the 3 px by which place() moves the frame out, or the frame of a tile on
  // the picture's edge would be cut.
  static constexpr int kRoom = 3;

  // Both widgets become children of the box, which then owns them.
  PreviewBox(QvPixelImage* image, QWidget* frame) : image_(image), frame_(frame) {
    image_->setParent(this);
    frame_->setParent(this);
    image_->move(kRoom, kRoom);
  }
  void place(std::optional<int> variant, bool blob, int scale) {
    // The size comes from the image, so its pixels and scale must be set before this call, as
    // setState does.
    const QSize picture = image_->sizeHint();
    image_->resize(picture);
    setFixedSize(picture + QSize(2 * kRoom, 2 * kRoom));
    frame_->setVisible(variant.has_value());
    // Without a variant the frame is hidden and its old position does not matter.
    if (!variant) return;
    const int columns = Autotile::sheetColumns(blob);
    const int step = AutotileModel::previewPitch(blob) * scale;
    // The tile's side plus 3 px on either side.
    const int side = TerrainArt::kTileSize * scale + 6;
    // Variant 10 in eight columns is column 2, row 1. With the blob pitch of 9 and a scale of 4
    // the step is 36, so the tile starts at 75, 39 in the box and the frame at 72, 36 with a side
    // of 38. Its 2 px line leaves 1 px free round the tile.
    frame_->setGeometry(kRoom + *variant % columns * step - 3, kRoom + *variant / columns * step - 3, side, side);
    frame_->raise();
  }

 private:
  QvPixelImage* image_;
  QWidget* frame_;
};

// Texts, picture and mask start out empty, and setState fills them in. Widgets are made without
// parents and get them from the layouts and cards they are put into.
AutotileRightPanel::AutotileRightPanel(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  heading_ = tileHeading(QString(), QString());
  column->addWidget(heading_);

  // The scale of 4 is only a start; each state sets the one for its rule set.
  preview_ = new QvPixelImage(nullptr, 4);
  highlight_ = new Frame;
  previewBox_ = new PreviewBox(preview_, highlight_);
  auto* previewHolder = new QWidget;
  auto* previewRow = new QHBoxLayout(previewHolder);
  previewRow->setContentsMargins(0, 0, 0, 0);
  // Centred because the box has a fixed size that changes with the rule set, while the card keeps
  // the panel's width.
  previewRow->addWidget(previewBox_, 0, Qt::AlignCenter);
  column->addWidget(new PanelCard(previewHolder, QMargins(16, 16, 16, 16), token(QvColors::inset)));
  column->addSpacing(10);
  column->addWidget(caption(QStringLiteral("Viền xanh: biến thể đang dùng tại ô con trỏ.")));
  column->addSpacing(14);

  auto* maskBody = new QWidget;
  auto* maskRow = new QHBoxLayout(maskBody);
  maskRow->setContentsMargins(0, 0, 0, 0);
  maskRow->setSpacing(14);
  maskGrid_ = new AutotileMaskGrid;
  maskRow->addWidget(maskGrid_, 0, Qt::AlignTop);
  auto* maskTexts = new QVBoxLayout;
  maskTexts->setSpacing(4);
  maskTexts->addWidget(
      new QvStyledText(QStringLiteral("Mặt nạ hàng xóm"), QvType::bodySmall().withWeight(600).withColor(token(QvColors::textStrong))));
  maskTexts->addWidget(
      new QvStyledText(QStringLiteral("N=1 · E=2 · S=4 · W=8"), QvType::mono12().withColor(token(QvColors::textMuted))));
  cornerNote_ = caption(QString());
  maskTexts->addWidget(cornerNote_);
  maskText_ = new QvStyledText(QString(), QvType::mono12().withColor(token(QvColors::accent)));
  maskText_->setObjectName(QStringLiteral("mask-text"));
  maskTexts->addWidget(maskText_);
  // Takes up the spare height, so the texts stay together at the top beside the grid.
  maskTexts->addStretch(1);
  // The labels added to maskTexts get their parent widget here, when that layout joins the row.
  // The stretch gives them all the width the grid leaves.
  maskRow->addLayout(maskTexts, 1);
  column->addWidget(new PanelCard(maskBody, QMargins(16, 16, 16, 16), token(QvColors::raised)));
  column->addSpacing(24);

  auto* exportBody = new QWidget;
  auto* exportColumn = new QVBoxLayout(exportBody);
  exportColumn->setContentsMargins(0, 0, 0, 0);
  exportColumn->setSpacing(0);
  exportColumn->addWidget(
      new QvStyledText(QStringLiteral("Xuất kèm quy tắc"), QvType::bodySmall().withWeight(600).withColor(token(QvColors::textStrong))));
  exportColumn->addSpacing(8);
  exportNote_ = new MonoNote({});
  exportColumn->addWidget(exportNote_);
  exportColumn->addSpacing(6);
  auto* spriteSheet = new QvButton(QStringLiteral("Sprite sheet & GIF ›"), QvButtonVariant::ghost, QvButtonSize::small);
  spriteSheet->setObjectName(ScreenIds::navKey(ScreenIds::kExport));
  // Wired once: the handler reads onSpriteSheet_ at the moment of the press, so it runs the
  // callback of the newest state. The panel itself opens no screen.
  spriteSheet->setOnPressed([this] {
    callCopy(onSpriteSheet_);
  });
  exportColumn->addWidget(spriteSheet, 0, Qt::AlignLeft);
  column->addWidget(new PanelCard(exportBody, QMargins(16, 16, 16, 16), token(QvColors::raised)));
}

void AutotileRightPanel::setState(State state) {
  // From here on read state_, since the argument has been moved from.
  state_ = std::move(state);
  heading_->setTitle(QStringLiteral("Bộ ô ") + state_.terrainName.toLower());
  heading_->setTrailing(QStringLiteral("%1 biến thể").arg(state_.variantCount));
  // One scale for both the picture and the frame's placing; with two different ones the frame
  // would miss its tile.
  const int scale = previewScale(state_.blob);
  preview_->setPixels(state_.preview);
  preview_->setScale(scale);
  preview_->setSemanticLabel(QStringLiteral("%1 biến thể ô %2").arg(state_.variantCount).arg(state_.terrainName));
  // Comes after setPixels and setScale, because place() measures the image.
  previewBox_->place(state_.highlight, state_.blob, scale);
  maskGrid_->setMask(state_.mask, state_.blob);
  cornerNote_->setText(state_.blob ? QStringLiteral("Góc chéo 16–128 chỉ tính ở bộ 47 ô")
                                   : QStringLiteral("Bộ 16 ô bỏ qua 4 góc chéo"));
  maskText_->setText(state_.maskText);
  // Only the last line depends on the state; the first two name the same targets for either rule
  // set.
  exportNote_->setLines({QStringLiteral("Godot 4 · Terrain set (match corners & sides)"),
                         QStringLiteral("Tiled · Wang set · RPG Maker A2"), state_.exportSize});
  onSpriteSheet_ = state_.onSpriteSheet;
}

// This and the two readers below ask the widgets rather than state_, so they give what the panel
// shows.
QString AutotileRightPanel::maskText() const { return maskText_->text(); }

QString AutotileRightPanel::headingText() const { return heading_->title(); }

QStringList AutotileRightPanel::exportLines() const { return exportNote_->lines(); }

}  // namespace quorvel
