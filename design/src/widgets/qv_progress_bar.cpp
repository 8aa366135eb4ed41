/*
 * Paints a rounded track with one filled segment, whose ends segment() takes from the value or,
 * without one, from the sweep's current position. syncAnimation() alone creates the sweep, and
 * setValue(), showing the bar and a change signalled by QvMotion all lead to it. Each step of the
 * sweep only asks for a repaint, which reads the position anew.
 */
#include "design/src/widgets/qv_progress_bar.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/qv_motion.h"

QvProgressBar::QvProgressBar(std::optional<double> value, QWidget* parent)
    : QWidget(parent), value_(value), trackColor_(QvColors::inset), color_(QvColors::accent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(static_cast<int>(std::ceil(height_)));
  connect(QvMotion::notifier(), &QvMotion::changed, this, &QvProgressBar::syncAnimation);
  setAccessibleDescription(percentText());
}

QvProgressBar::~QvProgressBar() { delete animation_; }

void QvProgressBar::setValue(std::optional<double> value) {
  value_ = value;
  setAccessibleDescription(percentText());
  QAccessibleValueChangeEvent event(this, percentText());
  QAccessible::updateAccessibility(&event);
  syncAnimation();
  update();
}

std::optional<double> QvProgressBar::shownValue() const {
  if (!value_) return std::nullopt;
  // std::clamp would let NaN through, as its comparisons with NaN are false, and it would reach
  // the percent text and the fill width.
  if (std::isnan(*value_)) return 0.0;
  return std::clamp(*value_, 0.0, 1.0);
}

void QvProgressBar::setBarHeight(double height) {
  height_ = height;
  setFixedHeight(static_cast<int>(std::ceil(height)));
  update();
}

void QvProgressBar::setTrackColor(const QColor& color) {
  trackColor_ = color;
  update();
}

void QvProgressBar::setColor(const QColor& color) {
  color_ = color;
  update();
}

void QvProgressBar::setRadius(std::optional<double> radius) {
  radius_ = radius;
  update();
}

void QvProgressBar::setSemanticLabel(const QString& label) { setAccessibleName(label); }

QString QvProgressBar::percentText() const {
  const auto shown = shownValue();
  if (!shown) return {};
  return QString::number(std::lround(*shown * 100.0)) + QLatin1Char('%');
}

std::pair<double, double> QvProgressBar::segment() const {
  const double w = width();
  if (const auto shown = shownValue()) return {0.0, w * *shown};
  const double q = w / 4.0;
  const double position = animation_ ? animation_->currentValue().toDouble() : 0.0;
  const double e = QvCubic::easeInOut.transform(position);
  // The left end runs from -q at e = 0 to 4q, the full width, at e = 1, so the segment enters and
  // leaves out of sight. On a 200 px bar q is 50, and e = 0.5 gives 75 to 125.
  const double a = -q + 5.0 * q * e;
  return {a, a + q};
}

QSize QvProgressBar::sizeHint() const { return {100, static_cast<int>(std::ceil(height_))}; }

void QvProgressBar::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The constructor starts no sweep, so a bar created without a value gets one when shown.
  syncAnimation();
}

// Calling this again with nothing changed has no effect: a running sweep is kept and does not jump
// back to its start.
void QvProgressBar::syncAnimation() {
  const bool wanted = !value_ && !QvMotion::reduceMotion();
  if (wanted && !animation_) {
    auto* animation = new QVariantAnimation;  // owned here, deleted with the bar
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(kSweepMs);
    animation->setLoopCount(-1);
    connect(animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    animation_ = animation;
    animation->start();
  } else if (!wanted && animation_) {
    animation_->stop();
    delete animation_;
    animation_ = nullptr;
    update();
  }
}

void QvProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = rect();
  // Without a set radius the height goes in and the cap halves it: a bar 4 high and 100 wide gets
  // 2, fully round ends.
  const double r = std::clamp(radius_.value_or(height_), 0.0, std::min(box.width(), box.height()) / 2.0);
  QPainterPath clip;
  clip.addRoundedRect(box, r, r);
  // The clip rounds track and segment alike and cuts off what the sweep has beyond the bar's ends.
  painter.setClipPath(clip);
  painter.fillRect(box, trackColor_);
  const auto [a, b] = segment();
  if (b > a) painter.fillRect(QRectF(a, 0, b - a, box.height()), color_);
}
