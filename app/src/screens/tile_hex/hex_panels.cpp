/*
 * Builds both control columns once and then only refreshes them through setState(). Choices travel
 * outwards through the callbacks in State: the columns keep no choice of their own, and the owner
 * is expected to answer with a new State. Enum choices pass through the segmented controls as
 * plain ints and are cast back in the callbacks. On the right, the enlarged tile is replaced only
 * when its terrain or orientation differs, while the texts are set each time.
 */
#include "app/src/screens/tile_hex/hex_panels.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/src/screens/tile_kit/tile_sample_box.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr int kSampleHeight = 264;
constexpr int kSampleScale = 7;
constexpr int kGap = 14;

QColor token(QRgb rgb) { return QColor::fromRgba(rgb); }

// The enum goes in as an int because the change callbacks read it back with toInt(); the segments
// and setValue() must use this same form to match.
QVariant value(HexTool tool) { return QVariant::fromValue(static_cast<int>(tool)); }
QVariant value(HexOrientation orientation) { return QVariant::fromValue(static_cast<int>(orientation)); }

// The unit follows a number only. A cost of 2 gives "2 điểm" with the unit " điểm" and "2" with an
// empty one, while impassable terrain gives the words alone.
QString costOrImpassable(HexTerrain terrain, const QString& unit) {
  const std::optional<int> cost = HexTerrains::cost(terrain);
  return cost ? QString::number(*cost) + unit : QStringLiteral("không đi được");
}

// A label over a value, in a raised box.
QWidget* stat(const QString& label, QvStyledText*& valueText) {
  auto* box = new TileBox(QvColors::raised, 8);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(12, 10, 12, 10);
  column->setSpacing(2);
  column->addWidget(new QvStyledText(label, QvType::caption().withSize(12).withColor(token(QvColors::textMuted))));
  // Handed back through the reference so that the column can fill it later; it stays empty until
  // the first setState().
  valueText = new QvStyledText(QString(), QvType::mono15().withWeight(700).withColor(token(QvColors::textStrong)));
  column->addWidget(valueText);
  return box;
}

}  // namespace

// An option's face: the terrain's tile, its label and its cost.
class HexLeftColumn::OptionFace : public QWidget {
 public:
  explicit OptionFace(HexTerrain terrain) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // The false asks for the pointy tile, so the option icons stay the same when the map's
    // orientation changes.
    auto* icon = new QvPixelImage(HexMap::terrainIcon(terrain, false), 1);
    row->addWidget(icon);
    // This style is provisional: showSelected() sets the size, weight and colour on the first
    // setState().
    label_ = new QvStyledText(HexEditorModel::terrainLabel(terrain), QvType::sans());
    row->addWidget(label_, 1);
    auto* cost = new QvStyledText(HexEditorModel::costText(terrain), QvType::mono().withSize(11).withColor(token(QvColors::textMuted)));
    row->addWidget(cost);
  }
  // Size and weight are the same in both cases and only the colour differs, so selecting an option
  // does not shift its text.
  void showSelected(bool selected) {
    label_->setStyle(QvType::sans().withSize(14).withWeight(500).withColor(TileOption::optionText(selected)));
  }

 private:
  QvStyledText* label_;
};

// The values given to the controls here are starting values, and their callbacks are empty; the
// column reacts to input only after the first setState().
HexLeftColumn::HexLeftColumn(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kGap);
  column->addWidget(tileSection(QStringLiteral("Địa hình")));
  // Options and faces are stored in table order but looked up by enum value, in setState() and
  // terrainOption(). The table must therefore list the terrains in enum order, starting from 0
  // without gaps; a row out of place would update another terrain's option.
  for (const auto& row : kHexTerrains.rows()) {
    auto* face = new OptionFace(row.value);
    auto* option = new TileOption(face, {});
    option->setObjectName(QStringLiteral("hex-terrain-") + QString::fromLatin1(row.name.data(), qsizetype(row.name.size())));
    column->addWidget(option);
    faces_.push_back(face);
    options_.push_back(option);
  }
  column->addWidget(tileSection(QStringLiteral("Công cụ")));
  tools_ = new QvSegmented({{value(HexTool::paint), QStringLiteral("Tô địa hình"), {}},
                            {value(HexTool::range), QStringLiteral("Tầm di chuyển"), {}}},
                           value(HexTool::paint), 52);
  column->addWidget(tools_);
  // The caption and the choices share one wrapper, so a single setVisible() hides both together
  // with the space between them.
  movePointsBlock_ = new QWidget;
  auto* points = new QVBoxLayout(movePointsBlock_);
  points->setContentsMargins(0, 0, 0, 0);
  points->setSpacing(8);
  points->addWidget(new QvStyledText(QStringLiteral("Điểm di chuyển của quân"),
                                     QvType::caption().withColor(token(QvColors::textMuted))));
  std::vector<QvSegment> choices;
  // Each choice carries its number of points as the value, so 3 shows as "3 đ" and comes back as
  // 3.
  for (const int mp : kMovePointChoices) choices.push_back({QVariant(mp), QStringLiteral("%1 đ").arg(mp), {}});
  movePoints_ = new QvSegmented(std::move(choices), QVariant(HexEditorModel::kStartMovePoints), 52);
  movePoints_->setObjectName(QStringLiteral("hex-mp"));
  points->addWidget(movePoints_);
  column->addWidget(movePointsBlock_);
  column->addWidget(tileSection(QStringLiteral("Hướng ô")));
  std::vector<QvSegment> orientations;
  // The segments come from the orientation table, so a new row there appears here without another
  // edit.
  for (const auto& row : kHexOrientations.rows()) {
    orientations.push_back({value(row.value), QString::fromUtf8(row.label.data(), qsizetype(row.label.size())), {}});
  }
  orientations_ = new QvSegmented(std::move(orientations), value(HexOrientation::pointy), 52);
  column->addWidget(orientations_);
  edges_ = new SwitchRow({QStringLiteral("Viền ô"), std::nullopt, true, {}, std::nullopt});
  column->addWidget(edges_);
  neighbours_ = new SwitchRow({QStringLiteral("Tô 6 ô kề khi trỏ"), std::nullopt, true, {}, std::nullopt});
  column->addWidget(neighbours_);
}

void HexLeftColumn::setState(State state) {
  for (const auto& row : kHexTerrains.rows()) {
    // The enum value is the index into both vectors, which relies on the order in which the
    // constructor filled them.
    const auto i = static_cast<std::size_t>(row.value);
    const bool selected = row.value == state.terrain;
    TileOption::State option;
    option.selected = selected;
    // The terrain is captured by value, since the row is only a loop reference and the tap comes
    // long after the loop. Each option holds its own copy of the callback, and an empty one makes
    // the tap do nothing.
    option.onTap = [onTerrain = state.onTerrain, terrain = row.value] {
      if (onTerrain) onTerrain(terrain);
    };
    // The label joins name and cost in one phrase. It passes no unit, so the number stands alone
    // after "chi phí", and impassable terrain reads "không đi được".
    option.label = HexEditorModel::terrainLabel(row.value) + QStringLiteral(", chi phí ") + costOrImpassable(row.value, {});
    option.height = 48;
    option.padding = QMargins(10, 0, 10, 0);
    options_[i]->setState(std::move(option));
    faces_[i]->showSelected(selected);
  }
  tools_->setValue(value(state.tool));
  // The int goes back to the enum unchecked, so the segments may hold only values made by value()
  // from HexTool.
  tools_->setOnChanged([onTool = state.onTool](const QVariant& v) {
    if (onTool) onTool(static_cast<HexTool>(v.toInt()));
  });
  // Only the visibility depends on the tool. The number is still set below while the block is
  // hidden, so it is right when the range tool brings it back.
  movePointsBlock_->setVisible(state.tool == HexTool::range);
  movePoints_->setValue(QVariant(state.movePoints));
  movePoints_->setOnChanged([onMovePoints = state.onMovePoints](const QVariant& v) {
    if (onMovePoints) onMovePoints(v.toInt());
  });
  orientations_->setValue(value(state.orientation));
  orientations_->setOnChanged([onOrientation = state.onOrientation](const QVariant& v) {
    if (onOrientation) onOrientation(static_cast<HexOrientation>(v.toInt()));
  });
  // The row takes its whole state at once, so the labels are repeated here and must match the
  // constructor's, or the text would change on the first update.
  edges_->setState({QStringLiteral("Viền ô"), std::nullopt, state.showEdges, state.onEdges, std::nullopt});
  neighbours_->setState({QStringLiteral("Tô 6 ô kề khi trỏ"), std::nullopt, state.showNeighbours, state.onNeighbours, std::nullopt});
}

// The sample and the texts start empty and are filled by the first setState().
HexRightColumn::HexRightColumn(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kGap);
  section_ = tileSection(QString());
  column->addWidget(section_);

  sample_ = new QvPixelImage(nullptr, kSampleScale);
  sample_->setCheckerboard(true, token(QvColors::raised), token(QvColors::popup));
  sample_->setSemanticLabel(QStringLiteral("Ô lục giác mẫu phóng to"));
  column->addWidget(new TileSampleBox(sample_, token(QvColors::inset), 1, kSampleHeight));

  auto* stats = new QHBoxLayout;
  stats->setSpacing(8);
  // stat() creates the value text and assigns it to cost_, so the member is set only from this
  // call on; the same holds for defence_ below.
  stats->addWidget(stat(QStringLiteral("Chi phí đi"), cost_), 1);
  stats->addWidget(stat(QStringLiteral("Phòng thủ"), defence_), 1);
  column->addLayout(stats);

  auto* coords = new QWidget;
  auto* coordsColumn = new QVBoxLayout(coords);
  coordsColumn->setContentsMargins(0, 0, 0, 0);
  coordsColumn->setSpacing(6);
  coordsColumn->addWidget(new QvStyledText(QStringLiteral("Toạ độ ô đang trỏ"),
                                           QvType::bodySmall().withSize(13).withWeight(600).withColor(token(QvColors::textStrong))));
  offset_ = new QvStyledText(QString(), QvType::mono13().withColor(token(QvColors::text)));
  coordsColumn->addWidget(offset_);
  axial_ = new QvStyledText(QString(), QvType::mono13().withColor(token(QvColors::accent)));
  coordsColumn->addWidget(axial_);
  coordsColumn->addWidget(new QvStyledText(QStringLiteral("Toạ độ trục (q, r) giúp tính khoảng cách và ô kề trong code game."),
                                           QvType::caption().withColor(token(QvColors::textMuted))));
  auto* card = new PanelCard(coords, QMargins(14, 12, 14, 12), token(QvColors::raised));
  card->setObjectName(QStringLiteral("hex-coords"));
  column->addWidget(card);

  // The press reads onSpriteSheet_ through this at the moment it happens, so setState() need only
  // replace the member and the note keeps one callback for good.
  note_ = new TileExportNote({}, [this] {
    callCopy(onSpriteSheet_);
  });
  column->addWidget(note_);
}

void HexRightColumn::setState(State state) {
  const QString label = HexEditorModel::terrainLabel(state.terrain);
  section_->setTitle(QStringLiteral("Mẫu ô · ") + label);
  // A new picture only for another terrain or orientation: the same buffer repaints nothing.
  const std::pair<HexTerrain, bool> sampleOf{state.terrain, state.flat};
  // An empty optional differs from every pair, so the first call always loads a picture. After
  // that, moving the hover leaves the pair equal and keeps the buffer, while going from (forest,
  // false) to (forest, true) loads the flat tile.
  if (sampleOf_ != sampleOf) {
    sampleOf_ = sampleOf;
    sample_->setPixels(HexMap::terrainIcon(state.terrain, state.flat));
  }
  cost_->setText(costOrImpassable(state.terrain, QStringLiteral(" điểm")));
  // The defence text is a view into the terrain table, so it is converted with its explicit length
  // and read as UTF-8.
  defence_->setText(QString::fromUtf8(HexTerrains::info(state.terrain).defense.data(),
                                      qsizetype(HexTerrains::info(state.terrain).defense.size())));
  offset_->setText(state.offsetText);
  axial_->setText(state.axialText);
  note_->setLines(state.exportLines);
  // Replaced even when empty, so a State without a callback also drops the previous one.
  onSpriteSheet_ = std::move(state.onSpriteSheet);
}

// These getters read the widgets themselves, so they report what is on display rather than a kept
// copy of the State.
QString HexRightColumn::sectionText() const { return section_->title(); }
QString HexRightColumn::costValue() const { return cost_->text(); }
QString HexRightColumn::defenceValue() const { return defence_->text(); }
QString HexRightColumn::offsetText() const { return offset_->text(); }
QString HexRightColumn::axialText() const { return axial_->text(); }
QStringList HexRightColumn::exportLines() const { return note_->lines(); }

}  // namespace quorvel
