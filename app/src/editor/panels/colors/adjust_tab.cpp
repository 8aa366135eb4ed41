/*
 * Lets the user try a colour shift on a preview before applying it, and replace one colour by
 * another on the image. The fields of the tab hold the truth: a control's handler changes its
 * field and calls refresh, which writes the fields and the controller's colours back into the
 * widgets. The preview is worked out here and changes nothing in the document; only apply and the
 * recolour button hand the settings to the controller. Until followScope has supplied a
 * controller, refresh and apply do nothing.
 */
#include "app/src/editor/panels/colors/adjust_tab.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/colors/color_box.h"
#include "app/src/editor/panels/colors/color_texts.h"
#include "app/src/editor/panels/colors/ramp_strip.h"
#include "core/src/color/color.h"
#include "core/src/model/palette.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

constexpr double kChipHeight = 36;
constexpr double kPreviewHeight = 18;

std::vector<QvSegment> scopeSegments() {
  std::vector<QvSegment> segments;
  // The segment's value is the enum's integer, which the scope switch's handler casts back to an
  // AdjustScope.
  for (AdjustScope scope : kAdjustScopes) segments.push_back({static_cast<int>(scope), AdjustScopes::label(scope), {}});
  return segments;
}

RampStrip* previewStrip(const QString& key) {
  // The strip's own name is the bare key; the prefix passed in adds a dash, as in
  // "adjust-before-".
  auto* strip = new RampStrip({kPreviewHeight, RampStrip::Mark::dot, false, key + QLatin1Char('-')});
  strip->setObjectName(key);
  return strip;
}

}  // namespace

AdjustTab::AdjustTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("adjust-tab"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  // The member initialisers have already run, so the switch opens on the default scope, the ramp.
  scopeSwitch_ = new QvSegmented(scopeSegments(), static_cast<int>(scope_), 52);
  scopeSwitch_->setObjectName(QStringLiteral("adjust-scope"));
  scopeSwitch_->setOnChanged([this](const QVariant& value) {
    scope_ = static_cast<AdjustScope>(value.toInt());
    refresh();
  });
  column->addWidget(scopeSwitch_);
  column->addSpacing(8);
  before_ = previewStrip(QStringLiteral("adjust-before"));
  column->addWidget(before_);
  column->addSpacing(2);
  after_ = previewStrip(QStringLiteral("adjust-after"));
  column->addWidget(after_);

  hueSlider_ = new QvSlider(QStringLiteral("Hue"), 0, -180, 180, 72, &ColorTexts::degrees);
  hueSlider_->setObjectName(QStringLiteral("adjust-hue"));
  // Each slider changes one part of shift_ and leaves the other two, so the three shifts add up in
  // a single preview and a single apply.
  hueSlider_->setOnChanged([this](double value) {
    shift_.hue = value;
    refresh();
  });
  column->addWidget(hueSlider_);
  saturationSlider_ = new QvSlider(QStringLiteral("Bão hoà"), 0, -0.5, 0.5, 20, &ColorTexts::percent);
  saturationSlider_->setObjectName(QStringLiteral("adjust-saturation"));
  saturationSlider_->setOnChanged([this](double value) {
    shift_.saturation = value;
    refresh();
  });
  column->addWidget(saturationSlider_);
  valueSlider_ = new QvSlider(QStringLiteral("Sáng"), 0, -0.5, 0.5, 20, &ColorTexts::percent);
  valueSlider_->setObjectName(QStringLiteral("adjust-value"));
  valueSlider_->setOnChanged([this](double value) {
    shift_.value = value;
    refresh();
  });
  column->addWidget(valueSlider_);

  column->addSpacing(6);
  auto* applyRow = new QHBoxLayout;
  applyRow->setContentsMargins(0, 0, 0, 0);
  // The chip does not own its state: the handler flips the field, and refresh then sets the chip
  // from it. The two recolour chips work the same way.
  keep_ = new ToggleChip(QStringLiteral("Giữ đen & trắng"), keepBlackWhite_, [this] {
    keepBlackWhite_ = !keepBlackWhite_;
    refresh();
  }, nullptr, kChipHeight, true);
  keep_->setObjectName(QStringLiteral("adjust-keep"));
  applyRow->addWidget(keep_, 0, Qt::AlignVCenter);
  applyRow->addStretch(1);
  apply_ = new QvButton(QStringLiteral("Áp dụng"), QvButtonVariant::primary, QvButtonSize::small);
  apply_->setObjectName(QStringLiteral("adjust-apply"));
  applyRow->addWidget(apply_, 0, Qt::AlignVCenter);
  column->addLayout(applyRow);

  column->addSpacing(14);
  column->addWidget(new QvDivider(Qt::Horizontal));
  column->addSpacing(12);
  column->addWidget(new QvStyledText(QStringLiteral("Thay màu trên hình"), ColorTexts::caption()));
  column->addSpacing(8);

  auto* colorsRow = new QHBoxLayout;
  colorsRow->setContentsMargins(0, 0, 0, 0);
  colorsRow->setSpacing(0);
  from_ = new ColorBox({28, 28}, 6);
  from_->setObjectName(QStringLiteral("adjust-from"));
  colorsRow->addWidget(from_, 0, Qt::AlignVCenter);
  colorsRow->addSpacing(8);
  auto* arrow = new QvIcon(QvIcons::chevronRight(), 16);
  arrow->setColor(QColor(QvColors::textMuted));
  colorsRow->addWidget(arrow, 0, Qt::AlignVCenter);
  colorsRow->addSpacing(8);
  to_ = new ColorBox({28, 28}, 6);
  to_->setObjectName(QStringLiteral("adjust-to"));
  colorsRow->addWidget(to_, 0, Qt::AlignVCenter);
  colorsRow->addSpacing(8);
  colorsRow->addWidget(new QvStyledText(QStringLiteral("màu chính → màu phụ (X để đổi)"), ColorTexts::caption()), 1,
                       Qt::AlignVCenter);
  column->addLayout(colorsRow);

  column->addSpacing(8);
  auto* recolorRow = new QWidget;
  auto* wrap = new QvWrapLayout(8, 8, recolorRow);
  byRampChip_ = new ToggleChip(QStringLiteral("Theo dải bóng"), byRamp_, [this] {
    byRamp_ = !byRamp_;
    refresh();
  }, nullptr, kChipHeight, true);
  byRampChip_->setObjectName(QStringLiteral("adjust-by-ramp"));
  allFramesChip_ = new ToggleChip(QStringLiteral("Mọi khung"), allFrames_, [this] {
    allFrames_ = !allFrames_;
    refresh();
  }, nullptr, kChipHeight, true);
  allFramesChip_->setObjectName(QStringLiteral("adjust-all-frames"));
  recolor_ = new QvButton(QStringLiteral("Thay màu"), QvButtonVariant::secondary, QvButtonSize::small);
  recolor_->setObjectName(QStringLiteral("adjust-recolor"));
  // The colours and both switches are read at the press, not when the handler is made, so it needs
  // no renewal when they change. The controller comes from the scope passed in, not from
  // controller_.
  recolor_->setOnPressed(scopeAction(recolor_, [this](EditorScope& scope) {
    EditorController& controller = scope.controller();
    controller.replaceOnImage(controller.primary(), controller.secondary(), allFrames_, byRamp_);
  }));
  wrap->addWidget(byRampChip_);
  wrap->addWidget(allFramesChip_);
  wrap->addWidget(recolor_);
  column->addWidget(recolorRow);

  // Must come after the widgets are built, because refresh uses them without null tests. A new
  // controller replaces only the pointer; the scope, shifts and switches stay as the user left
  // them.
  followScope(this, [this](EditorController& controller) {
    controller_ = &controller;
    refresh();
  });
}

// Returns a copy, so the strips can be filled without holding on to the palette's own list. The
// single colour is handled after the switch, which therefore returns a list on every path.
std::vector<Color> AdjustTab::covered(EditorController& controller, AdjustScope scope) {
  switch (scope) {
    case AdjustScope::palette:
      return controller.document().palette->colors();
    case AdjustScope::ramp:
      return controller.rampOfPrimary();
    case AdjustScope::color:
      break;
  }
  return {controller.primary()};
}

// The result has the same length and order as the input, so the before and after strips match cell
// by cell. With black and a red, a hue shift of 120 and keepBlackWhite on, black is copied as it
// is and only the red goes through ColorMath::adjust.
std::vector<Color> AdjustTab::preview(const std::vector<Color>& colors, const Shift& shift, bool keepBlackWhite) {
  std::vector<Color> out;
  out.reserve(colors.size());
  for (Color color : colors) {
    const bool keeps = keepBlackWhite && ColorMath::isBlackOrWhite(color);
    out.push_back(keeps ? color : ColorMath::adjust(color, shift.hue, shift.saturation, shift.value));
  }
  return out;
}

void AdjustTab::apply() {
  // controller_ is a QPointer and turns null when the controller is destroyed, so it is tested
  // before use.
  if (!controller_ || shift_.isZero()) return;
  // Passes the same scope, shifts and switch that refresh gave to the preview.
  const bool applied = controller_->adjustColors(keepBlackWhite_, scope_, shift_.hue, shift_.saturation, shift_.value);
  // A refusal keeps the shifts, so the user can change them and try again.
  if (applied) {
    // With the shifts at 0, refresh moves the sliders back, makes both strips show the same
    // shift-free colours and takes the handler off the apply button.
    shift_ = {};
    refresh();
  }
}

// The one place where state reaches the widgets; call it after changing a field, or the controls
// and the preview keep showing the old value.
void AdjustTab::refresh() {
  if (!controller_) return;
  EditorController& controller = *controller_;
  scopeSwitch_->setValue(static_cast<int>(scope_));
  // The colours are fetched anew on each call, since the scope, the primary or the palette may
  // have changed since the last one.
  const std::vector<Color> colors = covered(controller, scope_);
  before_->setColors(colors, std::nullopt);
  after_->setColors(preview(colors, shift_, keepBlackWhite_), std::nullopt);
  hueSlider_->setValue(shift_.hue);
  saturationSlider_->setValue(shift_.saturation);
  valueSlider_->setValue(shift_.value);
  keep_->setOn(keepBlackWhite_);
  // The button has a handler only while there is something to apply: a hue of 5 installs one, and
  // moving back to 0 removes it. apply tests for zero again and reads the shifts at the press.
  if (shift_.isZero()) {
    apply_->setOnPressed(nullptr);
  } else {
    apply_->setOnPressed(scopeAction(apply_, [this](EditorScope&) { apply(); }));
  }
  from_->setColor(controller.primary());
  to_->setColor(controller.secondary());
  byRampChip_->setOn(byRamp_);
  allFramesChip_->setOn(allFrames_);
}

}  // namespace quorvel
