/*
 * Builds the editing widgets once and afterwards refreshes them in place. The constructor lays out
 * the name, the buttons, the swatch grid and the two cards; setState() then pushes a State into
 * them and hands its callbacks to the controls. A user's change goes out through those callbacks
 * and comes back as a new State. The end of a slider movement takes another path, through
 * eventFilter() on the slider tracks. An action may replace state_ while it runs, so the code here
 * that calls one out of state_ copies it first.
 */
#include "app/src/screens/palette/palette_edit_pane.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "app/src/screens/kit_palette/palette_swatch.h"
#include "app/src/screens/kit_palette/palette_swatch_grid.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/palette/hex_field.h"
#include "app/src/screens/palette/palette_card_row.h"
#include "app/src/screens/kit_palette/palette_swatch.h"
#include "app/src/screens/kit_palette/palette_swatch_grid.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

// 360 degrees would be the same hue as 0, so the range ends one short. The value serves both as
// the slider's upper end and as its step count, which makes a step one degree.
constexpr int kHueMax = 359;
constexpr int kPercentSteps = 100;

// Rounds to the nearest whole percent, halves away from zero: 0.375 gives 37.5 and shows as "38%".
QString percent(double fraction) { return QString::number(std::lround(fraction * 100)) + QLatin1Char('%'); }

QvStyledText* mutedText(const QString& text) {
  return new QvStyledText(text, QvType::bodySmall().withColor(QColor::fromRgba(QvColors::textMuted)));
}

QString hexText(Color color) { return QString::fromStdString(Rgba::toHex(color)); }

}  // namespace

PaletteEditPane::PaletteEditPane(QWidget* parent) : QWidget(parent) {
  content_ = new QWidget;
  name_ = new QvStyledText(QString(), QvType::title());
  name_->setHeading(true);
  name_->setObjectName(QStringLiteral("palette-name"));
  info_ = mutedText(QString());
  info_->setObjectName(QStringLiteral("palette-info"));

  lock_ = new QvButton(kLockLabel, QvButtonVariant::secondary, QvButtonSize::small);
  lock_->setIcon(QvIcons::check());
  lock_->setObjectName(QStringLiteral("palette-lock"));
  indexed_ = new QvButton(kIndexedLabel, QvButtonVariant::secondary, QvButtonSize::small);
  indexed_->setObjectName(QStringLiteral("palette-indexed"));
  export_ = new QvButton(kExportLabel, QvButtonVariant::secondary, QvButtonSize::small);
  export_->setObjectName(QStringLiteral("palette-export"));
  auto* buttons = new QvWrapLayout(8, 8);
  buttons->addWidget(lock_);
  buttons->addWidget(indexed_);
  buttons->addWidget(export_);

  grid_ = new PaletteSwatchGrid({kColumns, kSwatchGap, kSwatchGap, {kSwatchHeightRatio, std::nullopt, false},
                                  QStringLiteral("palette-swatch")});

  // The cards stack where both do not fit beside each other, so the pane is never wider than its room.
  auto* cards = new PaletteCardRow(buildColorCard(), buildRampCard());

  auto* column = new QVBoxLayout(content_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(14);
  column->addWidget(name_);
  column->addWidget(info_);
  column->addLayout(buttons);
  column->addWidget(grid_);
  column->addWidget(cards);
  // The stretch takes the spare height, so the widgets stay together at the top of a tall pane.
  column->addStretch(1);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(content_);
  // Hidden until setState() brings a palette. The inner widget is hidden rather than the pane, so
  // the pane keeps its own place and visibility in the parent's layout.
  content_->hide();
}

QWidget* PaletteEditPane::buildColorCard() {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  column->addWidget(new QvStyledText(QStringLiteral("Mã màu"), QvType::caption()));
  hex_ = new HexField;
  column->addWidget(hex_);
  const auto degrees = [](double hue) { return QString::number(std::lround(hue)) + QStringLiteral("°"); };
  hue_ = new QvSlider(QStringLiteral("Sắc độ"), 0, 0, kHueMax, kHueMax, degrees);
  saturation_ = new QvSlider(QStringLiteral("Bão hoà"), 0, 0, 1, kPercentSteps, percent);
  value_ = new QvSlider(QStringLiteral("Độ sáng"), 0, 0, 1, kPercentSteps, percent);
  hue_->setObjectName(QStringLiteral("palette-hue"));
  saturation_->setObjectName(QStringLiteral("palette-saturation"));
  value_->setObjectName(QStringLiteral("palette-value"));
  for (QvSlider* slider : {hue_, saturation_, value_}) {
    // The filter goes on the track because eventFilter() compares the watched object with track();
    // installed on the slider itself, it would never match.
    slider->track()->installEventFilter(this);
    column->addWidget(slider);
  }
  note_ = mutedText(kBuiltInNote);
  note_->setObjectName(QStringLiteral("palette-builtin-note"));
  column->addWidget(note_);
  auto* card = new PanelCard(body, QMargins(16, 16, 16, 16), QColor::fromRgba(QvColors::raised));
  card->setFixedWidth(kColorCardWidth);
  return card;
}

QWidget* PaletteEditPane::buildRampCard() {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  auto* heading = new QvStyledText(QStringLiteral("Tạo dải sáng — tối"), QvType::titleSmall());
  heading->setHeading(true);
  column->addWidget(heading);
  column->addWidget(mutedText(
      QStringLiteral("Bóng ngả về tông lạnh, sáng ngả về tông ấm — cách tô khối quen thuộc của pixel art.")));
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  // The five swatches are made once and reused; setState() colours them and hides those that have
  // no colour. The equal stretch factors share out the row's width evenly.
  for (int i = 0; i < 5; ++i) {
    auto* swatch = new PaletteSwatch({0, kRampSwatchHeight, true});
    swatch->setObjectName(QStringLiteral("palette-ramp-swatch"));
    // Index 2 of 0..4 is the middle one, where the State's ramp carries the shown colour.
    swatch->setSwatchSelected(i == 2);
    ramp_.push_back(swatch);
    row->addWidget(swatch, 1);
  }
  column->addLayout(row);
  column->addWidget(new QvStyledText(QStringLiteral("Lệch sắc độ"), QvType::caption()));
  // The initial choice, 12, agrees with State::hueShift's default.
  hueShift_ = new QvSegmented({{6, QStringLiteral("6°"), {}}, {12, QStringLiteral("12°"), {}}, {20, QStringLiteral("20°"), {}}}, 12, 40);
  hueShift_->setObjectName(QStringLiteral("palette-hue-shift"));
  column->addWidget(hueShift_);
  addRamp_ = new QvButton(QString(), QvButtonVariant::primary, QvButtonSize::regular);
  addRamp_->setExpand(true);
  addRamp_->setObjectName(QStringLiteral("palette-add-ramp"));
  column->addWidget(addRamp_);
  auto* card = new PanelCard(body, QMargins(16, 16, 16, 16), QColor::fromRgba(QvColors::raised));
  card->setMinimumWidth(kRampCardMinWidth);
  card->setMaximumWidth(kRampCardMaxWidth);
  return card;
}

void PaletteEditPane::setState(State state) {
  state_ = std::move(state);
  content_->setVisible(state_.palette != nullptr);
  // The content is already hidden at this point. The widgets keep their former texts and handlers,
  // which the next State with a palette overwrites; going on would dereference a null palette.
  if (!state_.palette) return;
  name_->setText(QString::fromStdString(state_.palette->name()));
  info_->setText(state_.info);
  lock_->setOnPressed(state_.onLock);
  lock_->setTooltip(state_.lockTooltip);
  indexed_->setOnPressed(state_.onIndexed);
  export_->setOnPressed(state_.onExport);
  // The label counts from one while the index counts from zero: index 0 reads "Màu 1" followed by
  // the colour's code.
  grid_->setColors(
      state_.palette->colors(), state_.index,
      [](int i, Color color) { return QStringLiteral("Màu ") + QString::number(i + 1) + QLatin1Char(' ') + hexText(color); },
      state_.onPick);

  // An empty palette has no element to index, so colour 0 stands in. Otherwise state_.index must
  // lie within the palette, as nothing here clamps it.
  const Color shown = state_.palette->colors().empty() ? 0 : state_.palette->colors()[std::size_t(state_.index)];
  hex_->showColor(state_.hexIdentity, shown, state_.onHexSubmit);
  // A hue can fall between the last step and the full circle: 359.6 is cut to 359 to stay within
  // the slider's range.
  hue_->setValue(std::clamp(state_.hue, 0.0, double(kHueMax)));
  saturation_->setValue(std::clamp(state_.saturation, 0.0, 1.0));
  value_->setValue(std::clamp(state_.value, 0.0, 1.0));
  hue_->setOnChanged(state_.onHue);
  saturation_->setOnChanged(state_.onSaturation);
  value_->setOnChanged(state_.onValue);
  note_->setVisible(state_.builtInNote);

  // The loop runs over the swatches, not the colours: an empty ramp hides all five, and colours
  // past the fifth would be ignored.
  for (std::size_t i = 0; i < ramp_.size(); ++i) {
    const bool has = i < state_.ramp.size();
    ramp_[i]->setVisible(has);
    if (has) {
      ramp_[i]->setColor(state_.ramp[i]);
      ramp_[i]->setSemanticLabel(hexText(state_.ramp[i]));
    }
  }
  // The options are keyed by the integers 6, 12 and 20, so the double is rounded to an int to
  // match one: 12.0 selects "12°".
  hueShift_->setValue(int(std::lround(state_.hueShift)));
  // The control reports a QVariant, hence the wrapper that converts it to double. It looks the
  // action up in state_ when called and runs a copy, because the action can lead to setState() and
  // so replace the function being run. With no action the control gets no handler at all.
  if (state_.onHueShift) {
    hueShift_->setOnChanged([this](const QVariant& value) {
      if (const auto shift = state_.onHueShift) shift(value.toDouble());
    });
  } else {
    hueShift_->setOnChanged(nullptr);
  }
  addRamp_->setLabel(state_.addRampLabel);
  addRamp_->setOnPressed(state_.onAddRamp);
}

const std::vector<PaletteSwatch*>& PaletteEditPane::swatches() const { return grid_->cells(); }

// Turns the end of a slider movement into one onSliderEnd call. Holding an arrow key can produce a
// stream of auto-repeated releases; those are skipped, so the palette is stored once, at the real
// release. A release that changed nothing is still reported, which the receiver has to allow for,
// as PaletteScreen::commitDraft() does by returning when there is no draft.
bool PaletteEditPane::eventFilter(QObject* watched, QEvent* event) {
  // The sliders report every step; the palette is stored once the pointer or the key lets go.
  const bool released =
      (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) ||
      (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat());
  if (released && state_.onSliderEnd) {
    for (QvSlider* slider : {hue_, saturation_, value_}) {
      if (watched == slider->track() && slider->isSliderEnabled()) {
        // A copy: storing rebuilds the state that holds the action.
        const auto end = state_.onSliderEnd;
        end();
        // The watched object is one track, so there is nothing further to match, and state_ may
        // have been replaced by the call just made.
        break;
      }
    }
  }
  // The base class does not consume the event, so the track still handles its own release.
  return QWidget::eventFilter(watched, event);
}

}  // namespace quorvel
