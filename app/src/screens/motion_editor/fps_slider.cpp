/*
 * Draws a horizontal slider and turns mouse and key input into values between kMin and kMax.
 * Press, move and release all pass through dragTo, which maps x to a whole value and reports only
 * real changes; the release then reports the final value once more. Values set from outside arrive
 * through setValue, which calls no callback and is ignored during a drag, so an owner may feed the
 * value back without a loop.
 */
#include "app/src/screens/motion_editor/fps_slider.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_focus_ring.h"
#include "design/src/widgets/qv_slider.h"

namespace quorvel {

namespace {

// One pixel more than the thumb's radius, so the thumb is not cut off at either end.
constexpr double kInset = 9;  // room for the thumb at both ends
constexpr double kTrackHeight = 4;
constexpr double kThumbRadius = 8;
constexpr double kFocusRadius = 8;  // the tap areas' corner

}  // namespace

FpsSlider::FpsSlider(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("animate-fps"));
  setAccessibleName(QStringLiteral("Khung mỗi giây"));
  setFixedHeight(kHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  QvFocusRing::attach(this, kFocusRadius);
}

void FpsSlider::setValue(double value) {
  if (dragging_) return;
  const double clamped = std::clamp(value, static_cast<double>(kMin), static_cast<double>(kMax));
  if (clamped == value_) return;
  value_ = clamped;
  update();
}

// The inverse of positionOf, rounded to a whole value. With a width of 160 the track is 142 long,
// so x = 80 gives (80 - 9) / 142 = 0.5 and 2 + 0.5 * 22 = 13. Positions beyond the track give the
// end values, and a widget too narrow for a track gives kMin.
double FpsSlider::valueAt(double x) const {
  const double length = width() - 2 * kInset;
  const double fraction = length > 0 ? std::clamp((x - kInset) / length, 0.0, 1.0) : 0.0;
  return std::round(kMin + fraction * (kMax - kMin));
}

double FpsSlider::positionOf(double value) const {
  const double fraction = (std::clamp(value, double(kMin), double(kMax)) - kMin) / (kMax - kMin);
  return kInset + fraction * (width() - 2 * kInset);
}

// Moves that stay within the same whole value end here without a repaint or a callback.
void FpsSlider::dragTo(double x) {
  const double next = valueAt(x);
  if (next == value_) return;
  value_ = next;
  update();
  callCopy(onChanged_, value_);
}

void FpsSlider::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  dragging_ = true;
  dragTo(event->position().x());
}

void FpsSlider::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) dragTo(event->position().x());
}

void FpsSlider::mouseReleaseEvent(QMouseEvent* event) {
  // The last dragTo runs while dragging_ is still set, so a setValue made from onChanged_ cannot
  // disturb it. The flag is cleared before onReleased_, so a setValue made from that callback
  // takes effect. The release is reported even if the value never changed.
  if (!dragging_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  dragTo(event->position().x());
  dragging_ = false;
  callCopy(onReleased_, value_);
}

void FpsSlider::keyPressEvent(QKeyEvent* event) {
  const std::optional<int> steps = QvSlider::keySteps(event->key(), kMax - kMin);
  if (!steps || dragging_) return QWidget::keyPressEvent(event);
  event->accept();
  // At an end the step clamps to the same value: one step up from 24 stays 24, and the key is
  // consumed with no callback.
  const double next = std::clamp(value_ + *steps, double(kMin), double(kMax));
  if (next == value_) return;
  value_ = next;
  update();
  callCopy(onChanged_, value_);
  callCopy(onReleased_, value_);
}

void FpsSlider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const double y = height() / 2.0;
  const double thumb = positionOf(value_);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(QvColors::border));
  painter.drawRoundedRect(QRectF(kInset, y - kTrackHeight / 2, width() - 2 * kInset, kTrackHeight), 2, 2);
  painter.setBrush(QColor::fromRgba(QvColors::accent));
  painter.drawRoundedRect(QRectF(kInset, y - kTrackHeight / 2, thumb - kInset, kTrackHeight), 2, 2);
  painter.drawEllipse(QPointF(thumb, y), kThumbRadius, kThumbRadius);
}

}  // namespace quorvel
