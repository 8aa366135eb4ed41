/*
 * Paints a text button on top of a tap area and keeps its size in step with its look. Every setter
 * stores its value and calls refresh(), which passes radius, label and size policies on to the tap
 * area and its Body. Body holds no state: it reads the button's fields and look() whenever it is
 * measured or painted. Since look() also decides the text weight, a change of state can change the
 * width as well as the colours.
 */
#include "design/src/widgets/qv_button.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/src/util/enum_table.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_string.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"

namespace {

constexpr double kIconSize = 18;
constexpr double kIconGap = 8;
constexpr double kLineHeight = 1.2;

}  // namespace

namespace {

constexpr quorvel::EnumRow<QvButtonVariant> kVariantRows[] = {
    {QvButtonVariant::primary, "primary"},
    {QvButtonVariant::secondary, "secondary"},
    {QvButtonVariant::ghost, "ghost"},
};
// The assertion after each table stops the build when inOrder() rejects its rows, so add a new
// enumerator and its row together and in the same position.
constexpr quorvel::EnumTable kVariantTable{"QvButtonVariant", kVariantRows};
static_assert(kVariantTable.inOrder());

constexpr quorvel::EnumRow<QvButtonSize> kSizeRows[] = {
    {QvButtonSize::small, "small"},
    {QvButtonSize::regular, "regular"},
    {QvButtonSize::large, "large"},
};
constexpr quorvel::EnumTable kSizeTable{"QvButtonSize", kSizeRows};
static_assert(kSizeTable.inOrder());

}  // namespace

QString qvButtonVariantName(QvButtonVariant variant) { return qvString(kVariantTable.text(variant)); }

QString qvButtonSizeName(QvButtonSize size) { return qvString(kSizeTable.text(size)); }

// The values are height, horizontal padding, radius and font size. The return after the switch
// repeats the regular size for a value outside the enumeration.
QvButtonMetrics QvButtonMetrics::of(QvButtonSize size) {
  switch (size) {
    case QvButtonSize::small: return {36, 14, 8, 14};
    case QvButtonSize::regular: return {44, 18, 8, 15};
    case QvButtonSize::large: return {48, 22, 12, 15};
  }
  return {44, 18, 8, 15};
}

// The painted body: fill, border, and a centred row of the optional icon and the label.
class QvButton::Body : public QWidget {
 public:
  explicit Body(QvButton* button) : button_(button) { setAttribute(Qt::WA_TranslucentBackground); }

  // Measuring and painting share this style; with different ones the measured width would not
  // match the drawn label.
  QvTextStyle textStyle() const {
    const QvButtonMetrics m = QvButtonMetrics::of(button_->size_);
    return QvType::sans().withSize(m.fontSize).withWeight(button_->look().weight).withHeight(kLineHeight);
  }
  double iconPart() const { return button_->icon_ ? kIconSize + kIconGap : 0.0; }

  // A regular button with an icon and a 60 px label asks for 2 * 18 + 26 + 60 = 122 px by 44.
  // Rounding up keeps a fractional text width from being cut.
  QSize sizeHint() const override {
    const QvButtonMetrics m = QvButtonMetrics::of(button_->size_);
    const double text = QvText::measure(button_->label_, textStyle(), std::numeric_limits<double>::infinity(), QvTextOptions::oneLine()).width();
    return {static_cast<int>(std::ceil(2 * m.horizontalPadding + iconPart() + text)), m.height};
  }
  // Leaves the label out, so a layout may squeeze it down to nothing while padding and icon keep
  // their room: 2 * 14 + 26 = 54 px for a small button with an icon.
  QSize minimumSizeHint() const override {
    const QvButtonMetrics m = QvButtonMetrics::of(button_->size_);
    return {static_cast<int>(std::ceil(2 * m.horizontalPadding + iconPart())), m.height};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const QvButtonMetrics m = QvButtonMetrics::of(button_->size_);
    const Look look = button_->look();
    QPainter painter(this);
    QvPainting::roundedBox(painter, rect(), m.radius, look.fill, look.border);

    const QvTextStyle style = textStyle();
    const QRectF inner = QRectF(rect()).adjusted(m.horizontalPadding, 0, -m.horizontalPadding, 0);
    const double natural = QvText::measure(button_->label_, style, std::numeric_limits<double>::infinity(), QvTextOptions::oneLine()).width();
    // The label shrinks first; the icon always stays whole.
    const double textWidth = std::clamp(inner.width() - iconPart(), 0.0, natural);
    // Centres icon and label as one row. A regular button 200 px wide with an icon and a 60 px
    // label has 164 px inside, so the icon starts at 18 + (164 - 26 - 60) / 2 = 57 and the label
    // at 83. When the label is cut, nothing is left to share and the row starts at the padding.
    double x = inner.left() + (inner.width() - iconPart() - textWidth) / 2.0;
    if (button_->icon_) {
      painter.save();
      painter.translate(x, (height() - kIconSize) / 2.0);
      QvIconPainter(button_->icon_, look.foreground, button_->icon_->strokeWidth()).paint(painter, {kIconSize, kIconSize});
      painter.restore();
      x += kIconSize + kIconGap;
    }
    // A little slack keeps rounding from eliding a label that fits.
    QvText::draw(painter, QRectF(x, 0, textWidth + 0.5, height()), button_->label_, style, look.foreground, QvTextOptions::oneLine());
  }

 private:
  QvButton* button_;
};

QvButton::QvButton(const QString& label, QvButtonVariant variant, QvButtonSize size, QWidget* parent)
    : QvTapArea(parent), label_(label), variant_(variant), size_(size) {
  // The body must exist before refresh(), which uses it without a check.
  body_ = new Body(this);
  setContent(body_);
  // The small body is only 36 px high; the tap area around it still keeps 44 px each way.
  setMinSize({44, 44});
  refresh();
}

void QvButton::setLabel(const QString& label) {
  label_ = label;
  refresh();
}

void QvButton::setOnPressed(std::function<void()> onPressed) {
  // The action is set first because refresh() leads to a new measurement, and look() takes the
  // weight from the enabled state.
  setOnTap(std::move(onPressed));
  refresh();  // the disabled look has its own weight, so its own width
}

void QvButton::setVariant(QvButtonVariant variant) {
  variant_ = variant;
  refresh();
}

void QvButton::setButtonSize(QvButtonSize size) {
  size_ = size;
  refresh();
}

// An icon adds 18 + 8 = 26 px to the width, and a null one gives them back.
void QvButton::setIcon(QvIconDataPtr icon) {
  icon_ = std::move(icon);
  refresh();
}

void QvButton::setExpand(bool expand) {
  expand_ = expand;
  refresh();
}

void QvButton::setButtonSemanticLabel(const QString& label) {
  semanticOverride_ = label;
  refresh();
}

QvButton::Look QvButton::look() const {
  const QvInteraction state = interaction();
  // The disabled look comes before the variants, so all three share it. Its weight of 600 makes a
  // secondary or ghost label heavier than its enabled 500.
  if (!state.enabled) return {QColor(QvColors::raised), QColor(QvColors::textDisabled), QColor(QvColors::border), 600};
  switch (variant_) {
    case QvButtonVariant::primary: {
      // Pressed is tested before hovered, because a pointer that presses the button is normally
      // over it too.
      const QRgb fill = state.pressed ? QvColors::accentPressed : state.hovered ? QvColors::accentHover : QvColors::accent;
      return {QColor(fill), QColor(QvColors::inset), std::nullopt, 600};
    }
    case QvButtonVariant::secondary:
      return {qvStateColor(QColor(QvColors::raised), state), QColor(QvColors::textStrong), QColor(QvColors::border), 500};
    case QvButtonVariant::ghost:
      return {qvStateColor(QColor(Qt::transparent), state), QColor(QvColors::text), std::nullopt, 500};
  }
  return {};
}

void QvButton::refresh() {
  const QvButtonMetrics m = QvButtonMetrics::of(size_);
  setBorderRadius(m.radius);
  // The accent ring would vanish on the accent fill: a line in the label's colour sets it off.
  setLightInside(variant_ == QvButtonVariant::primary);
  setSemanticLabel(semanticOverride_.isEmpty() ? label_ : semanticOverride_);
  // Body and button get the same policy: the body has to grow for its fill to cover an expanded
  // button. The height stays fixed in both cases.
  body_->setSizePolicy(expand_ ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
  setSizePolicy(expand_ ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Label, icon, size and weight all feed the size hint, so the layouts inside and around the
  // button are told to ask again; update() covers changes that affect only the colours.
  body_->updateGeometry();
  body_->update();
  updateGeometry();
}
