/*
 * Draws the comet by turning one looping animation value into a head position on the ring and
 * colouring each square by its distance behind that head. Value changes only request a repaint;
 * the position is read again while painting. The animation runs only while the widget is visible
 * and motion is not reduced, and syncAnimation decides this when the widget is shown or the motion
 * setting changes.
 */
#include "app/src/screens/editor_loading/loading_spinner.h"

#include <QPainter>
#include <QVariantAnimation>
#include <array>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/qv_motion.h"

namespace quorvel {

namespace {

constexpr int kGap = 6;
// (60 - 2 * 6) / 3 = 16, so three squares and two gaps fill the side exactly.
constexpr int kSquare = (LoadingSpinner::kSide - 2 * kGap) / 3;
constexpr double kRadius = 2;
// Cell 4, the centre, is not listed and therefore stays empty.
constexpr std::array<int, LoadingSpinner::kRing> kRingCells = {0, 1, 2, 5, 8, 7, 6, 3};

QColor colourOf(int trail) {
  const QColor accent = QColor::fromRgba(QvColors::accent);
  switch (trail) {
    case 0: return accent;
    case 1: return QvColors::withAlpha(QvColors::accent, static_cast<int>(std::lround(255 * 0.55)));
    case 2: return QvColors::withAlpha(QvColors::accent, static_cast<int>(std::lround(255 * 0.25)));
    // Trails 3 to 7 share the resting colour, so the comet is three squares long.
    default: return QColor::fromRgba(QvColors::border);
  }
}

}  // namespace

LoadingSpinner::LoadingSpinner(QWidget* parent) : QWidget(parent) {
  setFixedSize(kSide, kSide);
  animation_ = new QVariantAnimation(this);
  animation_->setStartValue(0.0);
  animation_->setEndValue(1.0);
  animation_->setDuration(kTurnMs);
  // A loop count of -1 repeats until stop() is called.
  animation_->setLoopCount(-1);
  connect(animation_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
  connect(QvMotion::notifier(), &QvMotion::changed, this, &LoadingSpinner::syncAnimation);
}

LoadingSpinner::~LoadingSpinner() = default;

// A value of 0.47 gives floor(3.76) = 3. The end value 1.0 would give 8, which the clamp turns
// into 7, the last ring position.
int LoadingSpinner::step() const {
  const double value = animation_->currentValue().toDouble();
  return std::clamp(static_cast<int>(std::floor(kRing * value)), 0, kRing - 1);
}

int LoadingSpinner::cellOf(int ringPosition) { return kRingCells.at(static_cast<size_t>(ringPosition)); }

// In C++ the remainder of a negative number is negative, hence the second addition: step 1 and
// position 6 give -5, then 3.
int LoadingSpinner::trailOf(int step, int ringPosition) { return ((step - ringPosition) % kRing + kRing) % kRing; }

void LoadingSpinner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const int head = step();
  for (int b = 0; b < kRing; ++b) {
    const int cell = cellOf(b);
    // Cell 5 is column 2, row 1, so with a pitch of 22 its corner is at (44, 22).
    const QRectF square((cell % 3) * (kSquare + kGap), (cell / 3) * (kSquare + kGap), kSquare, kSquare);
    painter.setBrush(colourOf(trailOf(head, b)));
    painter.drawRoundedRect(square, kRadius, kRadius);
  }
}

void LoadingSpinner::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  syncAnimation();
}

void LoadingSpinner::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  animation_->stop();
}

void LoadingSpinner::syncAnimation() {
  if (QvMotion::reduceMotion() || !isVisible()) {
    animation_->stop();
  } else if (animation_->state() != QAbstractAnimation::Running) {
    animation_->start();
  }
  // Stopping produces no value change, so the repaint is requested here.
  update();
}

}  // namespace quorvel
