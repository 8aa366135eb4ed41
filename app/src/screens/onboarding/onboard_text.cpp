/*
 * Shows one page's label, title and body above a row of dots and navigation buttons. setContent
 * stores the page's callbacks and derives from them which buttons are visible; taps then go back
 * out through those callbacks. The parent asks heightForWidth before it sets the geometry, and
 * layoutChildren stacks the parts with the same gaps, so the two must change together. Each dot
 * animates its own width and colour when the page changes.
 */
#include "app/src/screens/onboarding/onboard_text.h"

#include <QPainter>
#include <QVariantAnimation>
#include <algorithm>

#include "design/src/qv_colors.h"
#include "design/src/qv_motion.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_styled_text.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/onboarding/onboard_step.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel::detail {

namespace {

constexpr int kLabelGap = 20;
constexpr int kTitleGap = 14;
constexpr int kRowGap = 32;
// The side of a dot's tap cell and the least height of the row; the bar painted inside is much
// smaller.
constexpr int kDot = 44;
constexpr int kButtonGap = 10;

// Blends each channel linearly, from at t = 0 and to at t = 1. Alpha is not carried over, so the
// result is opaque.
QColor mix(QRgb from, QRgb to, double t) {
  const QColor a(from), b(to);
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

QvTextStyle compactTitle() { return QvType::display().withSize(30).withHeight(1.2667); }

}  // namespace

StepDot::StepDot(bool current, QWidget* parent) : QWidget(parent), current_(current), position_(current ? 1 : 0) {
  setAttribute(Qt::WA_TranslucentBackground);
  setFixedSize(kDot, kDot);
  animation_ = new QVariantAnimation(this);
  animation_->setDuration(kMs);
  connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    position_ = value.toDouble();
    update();
  });
}

void StepDot::setCurrent(bool current, bool animate) {
  // setContent calls this for every dot on each refresh; returning here leaves a running animation
  // undisturbed.
  if (current == current_) return;
  current_ = current;
  const double target = current ? 1.0 : 0.0;
  animation_->stop();
  if (!animate || QvMotion::reduceMotion()) {
    position_ = target;
    update();
    return;
  }
  // Starts from where the bar is now, so a change of direction halfway does not jump: stopped at
  // 0.4, the bar goes on from a width of 16.
  animation_->setStartValue(position_);
  animation_->setEndValue(target);
  animation_->start();
}

void StepDot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The bar grows from 8 to 28 wide. At 0 it is a circle, since the radius of 4 is half its
  // height; at 1 it starts 8 from the cell's edge.
  const double barWidth = 8 + 20 * position_;
  const QRectF bar((width() - barWidth) / 2, (height() - 8) / 2.0, barWidth, 8);
  painter.setPen(Qt::NoPen);
  painter.setBrush(mix(QvColors::border, QvColors::accent, position_));
  painter.drawRoundedRect(bar, 4, 4);
}

OnboardText::OnboardText(QWidget* parent) : QWidget(parent) {
  label_ = new QvStyledText(QString(), QvType::mono().withSize(13).withColor(QColor(QvColors::accent)), this);
  title_ = new QvStyledText(QString(), QvType::display(), this);
  title_->setHeading(true);
  body_ = new QvStyledText(QString(), QvType::lead(), this);
  for (int i = 0; i < 3; ++i) {
    auto* dot = new QvTapArea(this);
    dot->setObjectName(QStringLiteral("onboard-dot-") + QString::number(i));
    dot->setSemanticLabel(QStringLiteral("Bước ") + QString::number(i + 1));
    dot->setMinSize(QSizeF(kDot, kDot));
    dot->setBorderRadius(8);
    pictures_[i] = new StepDot(false);
    dot->setContent(pictures_[i]);
    // The callback leads back into setContent, which assigns over actions_ while the call is still
    // running. Called directly through the member, it would be replaced during its own run.
    dot->setOnTap([this, i] {
      callCopy(actions_.onSelect, i);
    });
    dots_[i] = dot;
  }
  back_ = new QvButton(QStringLiteral("Quay lại"), QvButtonVariant::secondary, QvButtonSize::large, this);
  back_->setOnPressed([this] {
    callCopy(actions_.onBack);
  });
  next_ = new QvButton(QStringLiteral("Tiếp tục"), QvButtonVariant::primary, QvButtonSize::large, this);
  next_->setOnPressed([this] {
    callCopy(actions_.onNext);
  });
  done_ = new QvButton(QStringLiteral("Bắt đầu vẽ"), QvButtonVariant::primary, QvButtonSize::large, this);
  done_->setObjectName(ScreenIds::navKey(ScreenIds::kNewCanvas));
  done_->setOnPressed([this] {
    callCopy(actions_.onDone);
  });
}

void OnboardText::setContent(const QString& label, const OnboardStep& step, int index, Actions actions) {
  // Stored first, because the visibility of the buttons below is read from actions_.
  actions_ = std::move(actions);
  label_->setText(label);
  title_->setText(step.title());
  body_->setText(step.body());
  for (int i = 0; i < 3; ++i) {
    dots_[i]->setSelected(i == index);
    // shown_ is still false on the first call, so the opening page's dot appears in its final
    // state; later changes animate.
    pictures_[i]->setCurrent(i == index, shown_);
  }
  shown_ = true;
  // The buttons are kept and only shown or hidden, so focus and hover survive a page change.
  back_->setVisible(static_cast<bool>(actions_.onBack));
  next_->setVisible(static_cast<bool>(actions_.onNext));
  done_->setVisible(static_cast<bool>(actions_.onDone));
  updateGeometry();
  // Called directly because new texts or buttons need placing even when the size stays the same
  // and no resizeEvent comes.
  layoutChildren();
}

void OnboardText::setCompact(bool compact) {
  title_->setStyle(compact ? compactTitle() : QvType::display());
  updateGeometry();
  layoutChildren();
}

// Counts all three buttons, hidden ones too, so the row's share does not depend on the page.
// layoutChildren counts only those shown, so its row is at most as high as measured here.
int OnboardText::heightForWidth(int width) const {
  int rowHeight = kDot;
  for (QvButton* button : {back_, next_, done_}) rowHeight = std::max(rowHeight, button->sizeHint().height());
  return label_->heightForWidth(width) + kLabelGap + title_->heightForWidth(width) + kTitleGap +
         body_->heightForWidth(width) + kRowGap + rowHeight;
}

QSize OnboardText::sizeHint() const { return {480, heightForWidth(480)}; }

void OnboardText::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutChildren();
}

void OnboardText::layoutChildren() {
  const int w = width();
  int y = 0;
  for (QvStyledText* text : {label_, title_, body_}) {
    const int h = text->heightForWidth(w);
    text->setGeometry(0, y, w, h);
    y += h + (text == label_ ? kLabelGap : text == title_ ? kTitleGap : kRowGap);
  }
  int rowHeight = kDot;
  for (QvButton* button : {back_, next_, done_}) {
    // isHidden tells only whether the button itself was hidden. isVisible would also be false
    // while the parent is not yet shown, and a layout made before that would skip every button.
    if (!button->isHidden()) rowHeight = std::max(rowHeight, button->sizeHint().height());
  }
  // The cells touch, at x 0, 44 and 88, and are centred on the row's height.
  for (int i = 0; i < 3; ++i) dots_[i]->setGeometry(i * kDot, y + (rowHeight - kDot) / 2, kDot, kDot);
  // Buttons sit at the end of the row, the forward one last.
  int right = w;
  // Works leftwards from the right edge, and a hidden button takes neither room nor a gap. At
  // width 480, with next 140 wide and back 120, next starts at 340 and back at 340 - 10 - 120 =
  // 210.
  for (QvButton* button : {done_, next_, back_}) {
    if (button->isHidden()) continue;
    const QSize size = button->sizeHint();
    right -= size.width();
    button->setGeometry(right, y + (rowHeight - size.height()) / 2, size.width(), size.height());
    right -= kButtonGap;
  }
}

}  // namespace quorvel::detail
