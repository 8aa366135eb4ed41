/*
 * Turns a horizontal pointer position into a hue and paints the bar that position is picked from.
 * A press or drag goes through pick, which reports a new colour to onChanged_ but leaves hsv_
 * alone. The marker moves when the owner hands a colour back through setHsv, so a callback that
 * ignores the report leaves the bar as it was.
 */
#include "app/src/editor/panels/colors/hue_bar.h"
#include "design/src/widgets/call_copy.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace quorvel {

namespace {

constexpr double kBarRadius = 6;
constexpr double kMarkerWidth = 6;
constexpr double kMarkerRadius = 3;

}  // namespace

HueBar::HueBar(std::function<void(const Hsv&)> onChanged, QWidget* parent)
    : QWidget(parent), onChanged_(std::move(onChanged)) {
  setObjectName(QStringLiteral("hue-bar"));
  setFixedHeight(kBarHeight + 2 * kMarkerReach);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setCursor(Qt::CrossCursor);
  setAccessibleName(labelFor(hsv_));
}

// At width 200, x = 150 gives 0.75 × 359.9 = 269.925. A width of zero gives 0 instead of dividing
// by it.
double HueBar::hueAt(double x, double width) {
  return width > 0 ? std::clamp(x / width, 0.0, 1.0) * kMaxHue : 0.0;
}

QString HueBar::labelFor(const Hsv& hsv) {
  return QStringLiteral("Sắc độ ") + QString::number(std::lround(hsv.h())) + QStringLiteral("°");
}

// The colour is stored even when the hue is unchanged, because pick copies its saturation, value
// and alpha into the next report.
void HueBar::setHsv(const Hsv& hsv) {
  const bool repaint = hsv.h() != hsv_.h();
  hsv_ = hsv;
  if (!repaint) return;
  setAccessibleName(labelFor(hsv_));
  update();
}

QRectF HueBar::barRect() const { return {0, static_cast<double>(kMarkerReach), static_cast<double>(width()), kBarHeight}; }

double HueBar::markerX() const { return hsv_.h() / 360 * width(); }

void HueBar::pick(double x) {
  callCopy(onChanged_, Hsv(hueAt(x, width()), hsv_.s(), hsv_.v(), hsv_.a()));
}

void HueBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pick(event->position().x());
}

void HueBar::mouseMoveEvent(QMouseEvent* event) {
  // buttons() holds what is pressed during the move; button() names no button in a move event.
  if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  pick(event->position().x());
}

void HueBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF bar = barRect();
  QLinearGradient hues(bar.topLeft(), bar.topRight());
  // Seven stops lie 60 degrees apart; i % 6 turns the last one back to hue 0, so both ends are the
  // same red.
  for (int i = 0; i <= 6; ++i) hues.setColorAt(i / 6.0, QColor::fromRgba(Hsv(60.0 * (i % 6), 1, 1, 255).toRgba()));
  painter.setPen(Qt::NoPen);
  painter.setBrush(hues);
  painter.drawRoundedRect(bar, kBarRadius, kBarRadius);

  // The 1 pixel inset leaves room for the outer half of the 2 pixel pen inside the widget.
  const QRectF marker(markerX() - kMarkerWidth / 2, 1, kMarkerWidth, height() - 2);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 2));
  painter.drawRoundedRect(marker, kMarkerRadius, kMarkerRadius);
}

}  // namespace quorvel
