/*
 * Mixes a working colour and keeps the tab's controls in step with it. Input from the square, the
 * hue bar, the ramp and the sliders changes a field of the tab and then calls refresh, which
 * redraws everything from those fields. The buttons are the way into the document: they call the
 * controller through the editor scope. The way back is sync, which reloads the working colour when
 * the primary has changed and then refreshes as well.
 */
#include "app/src/editor/panels/colors/hsv_tab.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/colors/color_box.h"
#include "app/src/editor/panels/colors/color_texts.h"
#include "app/src/editor/panels/colors/hue_bar.h"
#include "app/src/editor/panels/colors/ramp_strip.h"
#include "app/src/editor/panels/colors/sv_square.h"
#include "core/src/model/palette.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

// A compare swatch: the colour box over its caption.
QWidget* compare(ColorBox* box, const QString& caption) {
  // The holder has no parent yet; it gets one when the caller adds it to a row, and the box and
  // caption belong to it from then on.
  auto* holder = new QWidget;
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  column->addWidget(box, 0, Qt::AlignHCenter);
  column->addWidget(new QvStyledText(caption, QvType::caption().withSize(11).withColor(QColor(QvColors::textMuted))),
                    0, Qt::AlignHCenter);
  return holder;
}

QvButton* button(const QString& label, const QString& key, QvButtonVariant variant = QvButtonVariant::secondary) {
  auto* button = new QvButton(label, variant, QvButtonSize::small);
  button->setObjectName(key);
  return button;
}

}  // namespace

HsvTab::HsvTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("hsv-tab"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  // The square and the hue bar both hand over a whole Hsv, so either one replaces the complete
  // working colour through the same path.
  square_ = new SvSquare([this](const Hsv& hsv) { setWorking(hsv); });
  column->addWidget(square_);
  // The bar's widget reaches kMarkerReach above and below the bar for the marker.
  column->addSpacing(10 - HueBar::kMarkerReach);
  hue_ = new HueBar([this](const Hsv& hsv) { setWorking(hsv); });
  column->addWidget(hue_);
  column->addSpacing(10 - HueBar::kMarkerReach);

  auto* compareRow = new QHBoxLayout;
  compareRow->setContentsMargins(0, 0, 0, 0);
  compareRow->setSpacing(0);
  old_ = new ColorBox({36, 24}, 5);
  old_->setObjectName(QStringLiteral("hsv-old"));
  new_ = new ColorBox({36, 24}, 5);
  new_->setObjectName(QStringLiteral("hsv-new"));
  compareRow->addWidget(compare(old_, QStringLiteral("Cũ")), 0, Qt::AlignVCenter);
  compareRow->addSpacing(8);
  compareRow->addWidget(compare(new_, QStringLiteral("Mới")), 0, Qt::AlignVCenter);
  compareRow->addSpacing(10);
  duplicate_ = new QvStyledText(QString(), ColorTexts::caption());
  duplicate_->setObjectName(QStringLiteral("hsv-duplicate"));
  compareRow->addWidget(duplicate_, 1, Qt::AlignVCenter);
  use_ = button(QStringLiteral("Dùng"), QStringLiteral("hsv-use"), QvButtonVariant::ghost);
  use_->setOnPressed(scopeAction(use_, [this](EditorScope& scope) {
    EditorController& controller = scope.controller();
    const std::vector<Color>& colors = controller.document().palette->colors();
    // The index was found at the last refresh, so it is checked against the palette as it is at
    // the press; with no match or an index past the end the press does nothing.
    if (nearDuplicate_ && *nearDuplicate_ < static_cast<int>(colors.size())) {
      controller.setPrimary(colors[static_cast<std::size_t>(*nearDuplicate_)]);
    }
  }));
  compareRow->addWidget(use_, 0, Qt::AlignVCenter);
  column->addLayout(compareRow);

  column->addSpacing(12);
  column->addWidget(new QvStyledText(QStringLiteral("Dải sắc độ tự sinh"), ColorTexts::caption()));
  column->addSpacing(6);
  ramp_ = new RampStrip({26, RampStrip::Mark::dot, false, QStringLiteral("hsv-ramp-")});
  ramp_->setObjectName(QStringLiteral("hsv-ramp"));
  // A ramp colour is converted to HSV and becomes the working colour, so refresh then builds a new
  // ramp around it.
  ramp_->setOnTap([this](Color color) { setWorking(Hsv::fromRgba(color)); });
  column->addWidget(ramp_);

  hueShiftSlider_ = new QvSlider(QStringLiteral("Lệch hue"), hueShift_, 0, 40, 40, &ColorTexts::degrees);
  hueShiftSlider_->setObjectName(QStringLiteral("hsv-hue-shift"));
  hueShiftSlider_->setOnChanged([this](double value) {
    // Stored before refreshing, because refresh builds the ramp from the field and writes the
    // field back to the slider.
    hueShift_ = value;
    refresh();
  });
  column->addWidget(hueShiftSlider_);
  contrastSlider_ = new QvSlider(QStringLiteral("Tương phản"), contrast_, 0.5, 1.5, 20, &ColorTexts::percent);
  contrastSlider_->setObjectName(QStringLiteral("hsv-contrast"));
  contrastSlider_->setOnChanged([this](double value) {
    contrast_ = value;
    refresh();
  });
  column->addWidget(contrastSlider_);

  column->addSpacing(8);
  auto* buttons = new QWidget;
  auto* wrap = new QvWrapLayout(8, 8, buttons);
  addCustom_ = button(QStringLiteral("Thêm vào tự tạo"), QStringLiteral("hsv-add-custom"));
  addCustom_->setOnPressed(scopeAction(addCustom_, [this](EditorScope& scope) {
    // Taken once, so both calls get the same colour. Setting the primary makes it the new base at
    // the next sync, and the working colour is then reloaded from it. The local hides the method
    // of the same name, hence this->.
    const Color draft = this->draft();
    scope.controller().addCustomColor(draft);
    scope.controller().setPrimary(draft);
  }));
  // Gets no handler here: refresh sets or clears it, depending on whether the working colour
  // differs from the primary.
  replace_ = button(QStringLiteral("Sửa màu đang chọn"), QStringLiteral("hsv-replace"));
  addRamp_ = button(QStringLiteral("Thêm cả dải"), QStringLiteral("hsv-add-ramp"));
  addRamp_->setOnPressed(scopeAction(addRamp_, [this](EditorScope& scope) {
    // Reads the strip at the time of the press, so the colours added are the ones last shown, with
    // the current hue shift and contrast.
    scope.controller().addCustomColors(ramp_->colors());
  }));
  wrap->addWidget(addCustom_);
  wrap->addWidget(replace_);
  wrap->addWidget(addRamp_);
  column->addWidget(buttons);

  followScope(this, [this](EditorController& controller) { sync(controller); });
}

void HsvTab::sync(EditorController& controller) {
  // Stored before refresh, which does nothing without a controller.
  controller_ = &controller;
  // A new primary, chosen here or anywhere else, becomes the working colour; the tab's own changes of
  // the working colour leave the primary alone and so survive.
  const Color primary = controller.primary();
  // base_ is the primary last taken over. It starts empty, so the first sync loads the primary.
  // Later, if the primary is red and the user has mixed a blue, a sync for some other change finds
  // base_ still red and keeps the blue.
  if (base_ != primary) {
    base_ = primary;
    hsv_ = Hsv::fromRgba(primary);
  }
  refresh();
}

void HsvTab::setWorking(const Hsv& hsv) {
  hsv_ = hsv;
  refresh();
}

void HsvTab::refresh() {
  // Covers input before the first sync and, since the pointer is a QPointer, a controller that has
  // been destroyed.
  if (!controller_) return;
  EditorController& controller = *controller_;
  const Color draft = this->draft();
  const Color primary = controller.primary();
  // Both controls get the colour back whichever of them it came from, so a change of hue in the
  // bar also reaches the square.
  square_->setHsv(hsv_);
  hue_->setHsv(hsv_);
  old_->setColor(primary);
  new_->setColor(draft);

  const Palette& palette = *controller.document().palette;
  nearDuplicate_ = ColorMath::findNearDuplicate(palette, draft);
  // An exact match is no reason to warn. If the draft equals palette entry 4, nearDuplicate_ is 4
  // but warns is false, so the hex text is shown and the button stays hidden. The index is tested
  // for a value before it is used.
  const bool warns = nearDuplicate_ && palette.colors()[static_cast<std::size_t>(*nearDuplicate_)] != draft;
  if (warns) {
    duplicate_->setText(
        ColorTexts::nearDuplicate(controller.colorName(palette.colors()[static_cast<std::size_t>(*nearDuplicate_)])));
    duplicate_->setStyle(ColorTexts::caption().withColor(QColor(QvColors::warning)));
  } else {
    duplicate_->setText(ColorTexts::hex(draft));
    // The style is set in both branches because one label serves both texts; otherwise the warning
    // colour would stay after the warning has gone.
    duplicate_->setStyle(ColorTexts::caption());
  }
  use_->setVisible(warns);

  // The draft is passed twice: as the colour the ramp is generated from and as the one the strip
  // is to mark.
  ramp_->setColors(ColorMath::generateRamp(draft, hueShift_, contrast_), draft);
  hueShiftSlider_->setValue(hueShift_);
  contrastSlider_->setValue(contrast_);
  // Replacing the primary by itself would do nothing.
  if (draft == primary) {
    replace_->setOnPressed(nullptr);
  } else {
    // The handler holds its own copy of this draft, so it has to be set again at each refresh to
    // match the colour shown.
    replace_->setOnPressed(scopeAction(replace_, [draft](EditorScope& scope) { scope.controller().replacePrimary(draft); }));
  }
}

}  // namespace quorvel
