/*
 * Builds the widgets of the isometric editor's two columns and shows a State in them. The
 * constructors create the widgets and list them in widgets_ from top to bottom; setState() then
 * marks the selection and installs the callbacks. The option and label vectors run parallel to the
 * rows of kIsoMaterials and kIsoTools, so one index means the same entry in all of them. Some
 * widgets capture this and read a stored callback when tapped, so a controls object must outlive
 * its widgets.
 */
#include "app/src/screens/tile_iso/iso_controls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/src/screens/tile_kit/tile_sample_box.h"
#include "core/src/game/iso/iso_map.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

using namespace Qt::StringLiterals;

constexpr int kSampleScale = 8;
constexpr int kSampleBoxHeight = 232;
constexpr int kMaterialHeight = 76;
constexpr int kToolHeight = 44;
// The sample's checkerboard: a cell a step lighter than the popup fill it alternates with.
const QColor kSampleChecker = QColor(0x26, 0x2a, 0x31);
// Shared by the constructor and setState(), because the SwitchRow is given a whole new state,
// title included, each time.
const QString kGridTitle = u"Viền lưới kim cương"_s;

QColor token(QRgb rgb) { return QColor::fromRgba(rgb); }

// Overloaded on the enum, so the material and tool loops below can both call label(row.value).
QString label(IsoMaterial material) { return QString::fromUtf8(IsoMaterials::label(material)); }

QString label(IsoTool tool) { return QString::fromUtf8(kIsoTools.label(tool)); }

// Starts in the unselected colour; IsoLeftControls::setState() recolours it to follow the
// selection.
QvStyledText* optionLabel(const QString& text, int size) {
  auto* line = new QvStyledText(text, QvType::bodySmall().withSize(size).withColor(TileOption::optionText(false)));
  line->setAlignment(Qt::AlignHCenter);
  return line;
}

// A rotate button: an option box that is never selected, the icon and the text in a centred row.
TileOption* rotateButton(const QString& text, const QvIconDataPtr& icon, const QString& semantics,
                         std::function<void()> onTap) {
  // Icon and text take a fixed colour here, since setState() does not recolour them as it does the
  // option labels. The stretch on either side keeps the pair in the middle.
  auto* face = new QWidget;
  auto* row = new QHBoxLayout(face);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  row->addStretch(1);
  auto* glyph = new QvIcon(icon, 18);
  glyph->setColor(token(QvColors::textStrong));
  row->addWidget(glyph);
  row->addWidget(new QvStyledText(text, QvType::bodySmall().withSize(13).withColor(token(QvColors::textStrong))));
  row->addStretch(1);
  // This state is set once and not replaced later, so onTap has to look up the current callback by
  // itself.
  return new TileOption(face, {false, std::move(onTap), semantics, kToolHeight, QMargins()});
}

}  // namespace

IsoLeftControls::IsoLeftControls() {
  widgets_.push_back(tileSection(u"Khối"_s));
  std::vector<QWidget*> materials;
  // The order of rows() fixes the index by which setState() finds an option's material. Option and
  // label are therefore appended together, one of each per row; skipping a row here would shift
  // the selection and the reported material.
  for (const auto& row : kIsoMaterials.rows()) {
    auto* icon = pixelView(IsoMap::blockIcon(row.value), 2);
    auto* text = optionLabel(label(row.value), 12);
    // The empty state is a placeholder: height, spoken label and callback arrive with the first
    // setState().
    auto* option = new TileOption(centredColumn({icon, text}, 2), {});
    option->setObjectName(u"iso-material-"_s + QString::fromUtf8(row.name));
    materialOptions_.push_back(option);
    materialLabels_.push_back(text);
    materials.push_back(option);
  }
  widgets_.push_back(new TileGrid(materials, 2, 8));
  widgets_.push_back(tileSection(u"Công cụ"_s));
  std::vector<QWidget*> tools;
  for (const auto& row : kIsoTools.rows()) {
    auto* text = optionLabel(label(row.value), 13);
    auto* option = new TileOption(centredColumn({text}, 0), {});
    option->setObjectName(u"iso-tool-"_s + QString::fromUtf8(row.name));
    toolOptions_.push_back(option);
    toolLabels_.push_back(text);
    tools.push_back(option);
  }
  widgets_.push_back(new TileGrid(tools, 2, 6));
  widgets_.push_back(tileSection(u"Góc nhìn"_s));
  auto* rotations = new QWidget;
  auto* rotationRow = new QHBoxLayout(rotations);
  rotationRow->setContentsMargins(0, 0, 0, 0);
  rotationRow->setSpacing(6);
  // Reads onRotate_ at the tap instead of capturing its value, so setState() can replace the
  // callback without touching the two buttons. The flag is "clockwise": false for left, true for
  // right.
  TileOption* turnLeft = rotateButton(u"Xoay trái"_s, QvIcons::rotateLeft(), u"Xoay bản đồ sang trái 90 độ"_s,
                                      [this] { callCopy(onRotate_, false); });
  TileOption* turnRight = rotateButton(u"Xoay phải"_s, QvIcons::rotateRight(), u"Xoay bản đồ sang phải 90 độ"_s,
                                       [this] { callCopy(onRotate_, true); });
  turnLeft->setObjectName(u"iso-rotate-left"_s);
  turnRight->setObjectName(u"iso-rotate-right"_s);
  rotationRow->addWidget(turnLeft, 1);
  rotationRow->addWidget(turnRight, 1);
  widgets_.push_back(rotations);
  gridSwitch_ = new SwitchRow({kGridTitle, std::nullopt, false, {}, {}});
  gridSwitch_->setObjectName(u"iso-grid"_s);
  widgets_.push_back(gridSwitch_);
  widgets_.push_back(new QvStyledText(
      u"Chạm vào mặt trên của khối để xếp chồng. Mỗi lần kéo, một ô chỉ tăng hoặc giảm một tầng."_s,
      QvType::caption().withSize(12).withHeight(1.5).withColor(token(QvColors::textMuted))));
}

void IsoLeftControls::setState(State state) {
  for (std::size_t i = 0; i < materialOptions_.size(); ++i) {
    const IsoMaterial material = kIsoMaterials.rows()[i].value;
    const bool selected = material == state.material;
    // Each option captures its own material and a copy of onMaterial. Moving the callback would
    // leave nothing dependable for the options that follow.
    materialOptions_[i]->setState({selected, [onMaterial = state.onMaterial, material] { callCopy(onMaterial, material); },
                                   u"Khối "_s + label(material), kMaterialHeight, QMargins()});
    // Derives the new style from the current one, so the size chosen in the constructor survives
    // and the colour alone changes.
    materialLabels_[i]->setStyle(materialLabels_[i]->style().withColor(TileOption::optionText(selected)));
  }
  for (std::size_t i = 0; i < toolOptions_.size(); ++i) {
    const IsoTool tool = kIsoTools.rows()[i].value;
    const bool selected = tool == state.tool;
    toolOptions_[i]->setState(
        {selected, [onTool = state.onTool, tool] { callCopy(onTool, tool); }, label(tool), kToolHeight, QMargins()});
    toolLabels_[i]->setStyle(toolLabels_[i]->style().withColor(TileOption::optionText(selected)));
  }
  // onGrid and onRotate have a single user each, so unlike the option callbacks they can be moved
  // out of the state.
  gridSwitch_->setState({kGridTitle, std::nullopt, state.grid, std::move(state.onGrid), {}});
  onRotate_ = std::move(state.onRotate);
}

IsoRightControls::IsoRightControls() {
  sampleTitle_ = new QvSectionLabel(QString());
  widgets_.push_back(sampleTitle_);
  sample_ = new QvPixelImage(IsoMap::blockIcon(IsoMaterial::grass), kSampleScale);
  // Records the picture made just above, so a first State with grass does not draw it a second
  // time.
  sampleOf_ = IsoMaterial::grass;
  sample_->setCheckerboard(true, token(QvColors::popup), kSampleChecker);
  sample_->setSemanticLabel(u"Khối mẫu phóng to"_s);
  widgets_.push_back(new TileSampleBox(sample_, std::nullopt, 0, kSampleBoxHeight));
  auto* rule = new QWidget;
  auto* ruleColumn = new QVBoxLayout(rule);
  ruleColumn->setContentsMargins(0, 0, 0, 0);
  ruleColumn->setSpacing(8);
  ruleColumn->addWidget(new QvStyledText(
      u"Quy tắc đường 2:1"_s, QvType::bodySmall().withSize(13).withWeight(600).withColor(token(QvColors::textStrong))));
  ruleColumn->addWidget(new QvStyledText(u"Cạnh kim cương đi 2 pixel ngang, 1 pixel dọc để nét không răng cưa. Mặt trái "
                                         u"tối hơn mặt phải một bậc, mặt trên sáng nhất."_s,
                                         QvType::caption().withSize(13).withColor(token(QvColors::textMuted))));
  widgets_.push_back(new PanelCard(rule, QMargins(14, 12, 14, 12), token(QvColors::raised)));
  widgets_.push_back(new QvStyledText(u"Kích thước ô"_s, QvType::caption().withSize(12).withColor(token(QvColors::textMuted))));
  std::vector<QvSegment> sizes;
  // The segment's value is the tile width and its text adds the height by the 2:1 rule: 32 reads
  // "32 × 16", 128 reads "128 × 64".
  for (const int size : kTileSizes) sizes.push_back({size, u"%1 × %2"_s.arg(size).arg(size / 2), QString()});
  // Begins at 32, the same default as State::tileSize.
  sizes_ = new QvSegmented(sizes, kTileSizes[0], 52);
  sizes_->setObjectName(u"iso-tile-size"_s);
  widgets_.push_back(sizes_);
  // As with the rotate buttons, the callback is looked up at the tap, so setState() has only to
  // store a new onSpriteSheet_.
  note_ = new TileExportNote({}, [this] { callCopy(onSpriteSheet_); });
  widgets_.push_back(note_);
}

void IsoRightControls::setState(State state) {
  sampleTitle_->setText(u"Mẫu khối · "_s + label(state.material));
  // A new picture only for another material: the same block repaints nothing.
  if (sampleOf_ != state.material) {
    sampleOf_ = state.material;
    sample_->setPixels(IsoMap::blockIcon(state.material));
  }
  sizes_->setValue(state.tileSize);
  // The chosen value comes back as a QVariant holding the int put into the segment, hence toInt()
  // before it reaches onTileSize.
  sizes_->setOnChanged([onTileSize = state.onTileSize](const QVariant& value) { callCopy(onTileSize, value.toInt()); });
  note_->setLines(state.exportLines);
  onSpriteSheet_ = std::move(state.onSpriteSheet);
}

}  // namespace quorvel
