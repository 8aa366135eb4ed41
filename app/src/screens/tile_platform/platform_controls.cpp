/*
 * Builds the platformer editor's two groups of controls once and then updates them in place from a
 * state. Each constructor makes its widgets and collects the top-level ones in widgets_ in order;
 * setState changes selections, pictures, texts and callbacks. The left group picks the tile kind,
 * the tool and the switches, and the right one shows the selected kind enlarged with its
 * properties and the jump note. Both remember what their pictures were drawn for, so that a state
 * with the same kind and phase draws none again.
 */
#include "app/src/screens/tile_platform/platform_controls.h"

#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/src/screens/tile_kit/tile_colors.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/src/screens/tile_kit/tile_sample_box.h"
#include "app/src/screens/tile_platform/platform_panels.h"
#include "core/src/game/platformer/platform_level.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

using namespace Qt::StringLiterals;

constexpr int kTile = PlatformLevel::kTileSize;
constexpr int kSampleScale = 10;
constexpr int kKindHeight = 64;
// The night sky behind the tile pictures, the darkest band of the level's own sky.
constexpr std::string_view kSky = "#29366f";

QColor token(QRgb rgb) { return QColor::fromRgba(rgb); }

QString label(PlatformTileKind kind) { return QString::fromUtf8(PlatformTileKinds::label(kind)); }

// The palette's picture of a kind: on the sky, joined to itself on both sides and below, open above.
PixelBufferPtr kindPicture(PlatformTileKind kind, int phase) {
  auto image = std::make_shared<PixelBuffer>(kTile, kTile);
  // The sky goes in first so that it shows wherever the tile's own drawing leaves pixels
  // untouched.
  image->fill(TileColors::hex(kSky));
  PlatformLevel::drawTile(*image, 0, 0, kind, kind, std::nullopt, phase, kind, 3, 3, kind);
  return image;
}

QColor kindText(bool selected) { return token(selected ? QvColors::accent : QvColors::text); }

}  // namespace

PlatformLeftControls::PlatformLeftControls() {
  widgets_.push_back(tileSection(u"Bộ ô"_s));
  std::vector<QWidget*> kinds;
  for (const auto& row : kPlatformTileKinds.rows()) {
    auto* icon = pixelView(kindPicture(row.value, 0), 2);
    auto* text = new QvStyledText(label(row.value), QvType::caption().withSize(10).withColor(kindText(false)));
    text->setMaxLines(1);
    text->setAlignment(Qt::AlignHCenter);
    auto* option = new TileOption(centredColumn({icon, text}, 3), {});
    option->setObjectName(u"platform-kind-"_s + QString::fromUtf8(row.name));
    // These three vectors follow the order of kPlatformTileKinds.rows(), and setState uses one
    // index for them and the rows.
    kindOptions_.push_back(option);
    kindIcons_.push_back(icon);
    kindLabels_.push_back(text);
    kinds.push_back(option);
  }
  // Matches the phase 0 pictures just made, so a first state with phase 0 redraws none of them.
  phaseShown_ = 0;
  widgets_.push_back(new TileGrid(kinds, 3, 6));
  widgets_.push_back(tileSection(u"Công cụ"_s));
  std::vector<QvSegment> tools;
  for (const auto& row : kPlatformTools.rows()) {
    tools.push_back({static_cast<int>(row.value), QString::fromUtf8(row.label), QString()});
  }
  // The segments carry the tools' enum values as ints, and the change handler in setState casts
  // them back.
  tools_ = new QvSegmented(tools, static_cast<int>(PlatformTool::brush), 52);
  tools_->setObjectName(u"platform-tool"_s);
  widgets_.push_back(tools_);
  // The order matters, because setState addresses the switches by index: 0 collision, 1 arcs, 2
  // animate, 3 grid.
  const char* switchKeys[] = {"platform-collision", "platform-arcs", "platform-animate", "platform-grid"};
  for (const char* key : switchKeys) {
    auto* row = new SwitchRow({});
    row->setObjectName(QString::fromLatin1(key));
    switches_.push_back(row);
    widgets_.push_back(row);
  }
}

void PlatformLeftControls::setState(State state) {
  const bool newPhase = phaseShown_ != state.phase;
  phaseShown_ = state.phase;
  for (std::size_t i = 0; i < kindOptions_.size(); ++i) {
    const PlatformTileKind kind = kPlatformTileKinds.rows()[i].value;
    // A kind is marked only while the brush is the tool; with another tool no option is selected,
    // although state.kind still has a value.
    const bool selected = kind == state.kind && state.tool == PlatformTool::brush;
    // Each option captures its own copy of onKind, which cannot be moved out because the next
    // round of the loop needs it again.
    kindOptions_[i]->setState(
        {selected, [onKind = state.onKind, kind] { callCopy(onKind, kind); }, label(kind), kKindHeight, QMargins()});
    if (newPhase) kindIcons_[i]->setPixels(kindPicture(kind, state.phase));
    kindLabels_[i]->setStyle(kindLabels_[i]->style().withColor(kindText(selected)));
  }
  tools_->setValue(static_cast<int>(state.tool));
  tools_->setOnChanged([onTool = state.onTool](const QVariant& value) {
    callCopy(onTool, static_cast<PlatformTool>(value.toInt()));
  });
  // The state was taken by value and each switch callback is used once, so these can be moved out.
  switches_[0]->setState({u"Lớp va chạm"_s, std::nullopt, state.collision, std::move(state.onCollision), {}});
  switches_[1]->setState({u"Tầm nhảy"_s, std::nullopt, state.arcs, std::move(state.onArcs), {}});
  switches_[2]->setState({u"Ô động"_s, std::nullopt, state.animate, std::move(state.onAnimate), {}});
  switches_[3]->setState({u"Lưới ô"_s, std::nullopt, state.grid, std::move(state.onGrid), {}});
}

PlatformRightControls::PlatformRightControls() {
  sampleTitle_ = new QvSectionLabel(QString());
  widgets_.push_back(sampleTitle_);
  sample_ = new QvPixelImage(PlatformLevel::tileImage(PlatformTileKind::grass, true, 0), kSampleScale);
  // Records the picture made above, so a first state with grass at phase 0 keeps it.
  sampleOf_ = std::pair{PlatformTileKind::grass, 0};
  sample_->setSemanticLabel(u"Ô mẫu phóng to"_s);
  // With no height given, the box fits the sample: a 16 px tile at scale 10 is 160 high, and 12 of
  // padding above and below makes 184.
  widgets_.push_back(new TileSampleBox(sample_, QColor::fromRgba(TileColors::hex(kSky)), 12));
  props_ = new PlatformProps({u"Va chạm"_s, u"Hoạt ảnh"_s, u"Tự nối viền"_s, u"Đang dùng"_s});
  widgets_.push_back(props_);
  auto* jump = new QWidget;
  auto* jumpColumn = new QVBoxLayout(jump);
  jumpColumn->setContentsMargins(0, 0, 0, 0);
  jumpColumn->setSpacing(6);
  jumpColumn->addWidget(new QvStyledText(
      u"Tầm nhảy"_s, QvType::bodySmall().withSize(13).withWeight(600).withColor(token(QvColors::textStrong))));
  jumpNote_ = new QvStyledText(QString(), QvType::caption().withSize(12).withHeight(1.5).withColor(token(QvColors::textMuted)));
  jumpNote_->setObjectName(u"platform-jump"_s);
  jumpColumn->addWidget(jumpNote_);
  widgets_.push_back(new PanelCard(jump, QMargins(14, 12, 14, 12), token(QvColors::raised)));
  // The level is played in the game preview.
  auto* play = new QvButton(u"Chạy thử trong game"_s, QvButtonVariant::secondary, QvButtonSize::small);
  play->setObjectName(ScreenIds::navKey(ScreenIds::kGamePreview));
  // The handler reads onPlay_ at the moment of the press, so setState can swap the callback
  // without touching the button. It captures this, so these controls must live as long as the
  // button can be pressed.
  play->setOnPressed([this] { callCopy(onPlay_); });
  widgets_.push_back(play);
  widgets_.push_back(new TileExportNote({u"tileset 176 × 16 px · 11 ô"_s, u"Godot TileSet · physics + one-way"_s,
                                        u"LDtk / Tiled · thuộc tính \"type\""_s},
                                       [this] { callCopy(onSpriteSheet_); }));
}

void PlatformRightControls::setState(State state) {
  sampleTitle_->setText(u"Ô đang chọn · "_s + label(state.kind));
  // A new picture only for another kind or phase: the same tile repaints nothing.
  const std::pair sampleOf{state.kind, state.phase};
  if (sampleOf_ != sampleOf) {
    sampleOf_ = sampleOf;
    sample_->setPixels(PlatformLevel::tileImage(state.kind, true, state.phase));
  }
  props_->setValues(state.props);
  jumpNote_->setText(state.jumpNote);
  onPlay_ = std::move(state.onPlay);
  onSpriteSheet_ = std::move(state.onSpriteSheet);
}

}  // namespace quorvel
