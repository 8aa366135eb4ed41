/*
 * Draws a horizontal slider and turns pointer positions into values. The pointer handlers only
 * report through onChanged_; the thumb moves when the owner answers with setValue. valueAt and xOf
 * are inverse mappings over the same span, so the two must change together.
 */
#include "app/src/editor/panels/all_tools/mix_slider.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/widgets/call_copy.h"

namespace quorvel {

MixSlider::MixSlider(const QString& label, double maximum, std::function<void(double)> onChanged, QWidget* parent)
    : QWidget(parent), label_(label), maximum_(maximum), onChanged_(std::move(onChanged)) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(32);
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(label_);
}

void MixSlider::setValue(double value) {
  // Clamping comes before the comparison, so repeating an out-of-range value causes no repaint.
  value = std::clamp(value, 0.0, maximum_);
  if (value == value_) return;
  value_ = value;
  setAccessibleDescription(QString::number(value_));
  update();
}

double MixSlider::valueAt(double x) const {
  // The thumb's centre travels from 7 to width - 7. At width 160 the span is 146, so x = 80 gives
  // 73 / 146 = 0.5, or 180 for a maximum of 360.
  const double span = std::max(1.0, width() - 2 * kThumbRadius);
  return std::clamp((x - kThumbRadius) / span, 0.0, 1.0) * maximum_;
}

double MixSlider::xOf(double value) const {
  const double span = std::max(1.0, width() - 2 * kThumbRadius);
  // A maximum of 0 puts the thumb at the left end instead of dividing by zero.
  return kThumbRadius + span * (maximum_ > 0 ? std::clamp(value, 0.0, maximum_) / maximum_ : 0);
}

void MixSlider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double y = height() / 2.0;
  const double thumb = xOf(value_);
  const QRectF track(kThumbRadius, y - 2, width() - 2 * kThumbRadius, 4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(QvColors::border));
  painter.drawRoundedRect(track, 2, 2);
  painter.setBrush(QColor(QvColors::accent));
  painter.drawRoundedRect(QRectF(track.left(), track.top(), thumb - track.left(), 4), 2, 2);
  painter.drawEllipse(QPointF(thumb, y), kThumbRadius, kThumbRadius);
}

void MixSlider::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  callCopy(onChanged_, valueAt(event->position().x()));
}

void MixSlider::mouseMoveEvent(QMouseEvent* event) {
  // Qt reports no single button for a move event, so the held buttons are tested instead.
  if (!(event->buttons() & Qt::LeftButton)) return event->ignore();
  callCopy(onChanged_, valueAt(event->position().x()));
}

}  // namespace quorvel
