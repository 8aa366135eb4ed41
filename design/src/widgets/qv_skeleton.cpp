/*
 * Paints a rounded placeholder block and a lighter band that crosses it in an endless loop. One
 * looping animation supplies a position from 0 to 1, bandLeft() turns it into pixels, and each new
 * value asks for a repaint. syncAnimation() alone starts, pauses and resumes it, both when the
 * block is shown and when the reduced-motion setting changes.
 */
#include "design/src/widgets/qv_skeleton.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/qv_motion.h"

namespace {
constexpr double kBandWidth = 400;
constexpr double kTravel = 800;
}  // namespace

QvSkeleton::QvSkeleton(std::optional<double> width, std::optional<double> height, double radius, QWidget* parent)
    : QWidget(parent), width_(width), height_(height), radius_(radius) {
  setAttribute(Qt::WA_TranslucentBackground);
  // A given side is fixed at its rounded size; a missing one hints 0 and may grow with the layout.
  setSizePolicy(width ? QSizePolicy::Fixed : QSizePolicy::Minimum, height ? QSizePolicy::Fixed : QSizePolicy::Minimum);
  if (width) setFixedWidth(static_cast<int>(std::lround(*width)));
  if (height) setFixedHeight(static_cast<int>(std::lround(*height)));
  connect(QvMotion::notifier(), &QvMotion::changed, this, &QvSkeleton::syncAnimation);
}

// The animation has no parent, so it must be deleted here; deleting a null pointer is harmless if
// it was never made.
QvSkeleton::~QvSkeleton() { delete animation_; }

QSize QvSkeleton::sizeHint() const {
  return {static_cast<int>(std::lround(width_.value_or(0))), static_cast<int>(std::lround(height_.value_or(0)))};
}

double QvSkeleton::bandLeft() const {
  const double t = animation_ ? animation_->currentValue().toDouble() : 0.0;
  // The left edge runs from -400 through 0 at half time to 400, so on a box up to 400 px wide the
  // band starts and ends just outside and the restart is not seen.
  return t * kTravel - kBandWidth;
}

void QvSkeleton::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  syncAnimation();
}

void QvSkeleton::syncAnimation() {
  if (!animation_) {
    // Made once, at first use; it lives as long as the skeleton.
    auto* animation = new QVariantAnimation;
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(kCycleMs);
    animation->setLoopCount(-1);
    connect(animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    animation_ = animation;
  }
  // An animation first made under reduced motion stays stopped at 0. When motion returns, a paused
  // one goes on from where it stood and a stopped one starts from the beginning.
  if (QvMotion::reduceMotion()) {
    if (animation_->state() == QAbstractAnimation::Running) animation_->pause();  // stands where it is
  } else if (animation_->state() == QAbstractAnimation::Paused) {
    animation_->resume();
  } else if (animation_->state() == QAbstractAnimation::Stopped) {
    animation_->start();
  }
}

void QvSkeleton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = rect();
  // A radius above half the shorter side is cut down: 6 on a box 8 px high becomes 4.
  const double r = std::clamp(radius_, 0.0, std::min(box.width(), box.height()) / 2.0);
  QPainterPath clip;
  clip.addRoundedRect(box, r, r);
  painter.setClipPath(clip);
  painter.fillRect(box, QColor(QvColors::raised));
  const double x0 = bandLeft();
  const QRectF band(x0, 0, kBandWidth, box.height());
  const QRectF overlap = band.intersected(box);
  if (overlap.isEmpty()) return;
  // The gradient spans the whole band, not the visible overlap, so its bright middle travels with
  // the band and both edges melt into the box colour.
  QLinearGradient gradient(band.left(), 0, band.right(), 0);
  gradient.setColorAt(0.0, QColor(QvColors::raised));
  gradient.setColorAt(0.5, QColor(QvColors::shimmer));
  gradient.setColorAt(1.0, QColor(QvColors::raised));
  painter.fillRect(overlap, gradient);
}
