/*
 * Maps a point in the square to saturation and value, and paints the plane of colours for the
 * current hue. A press or drag sends the new colour to onChanged_ without storing it; the marker
 * follows when setHsv brings the colour back. Hue and alpha pass through from hsv_, so the owner
 * has to keep that up to date.
 */
#include "app/src/editor/panels/colors/sv_square.h"
#include "design/src/widgets/call_copy.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace quorvel {

SvSquare::SvSquare(std::function<void(const Hsv&)> onChanged, QWidget* parent)
    : QWidget(parent), onChanged_(std::move(onChanged)) {
  setObjectName(QStringLiteral("sv-square"));
  setFixedHeight(kHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setCursor(Qt::CrossCursor);
  setAccessibleName(labelFor(hsv_));
}

// In a 200 by 150 square, the point (60, 45) gives s = 0.3 and v = 1 - 0.3 = 0.7. An empty width
// gives s = 0 and an empty height gives v = 1.
std::pair<double, double> SvSquare::svAt(QPointF point, QSizeF size) {
  const double s = size.width() > 0 ? std::clamp(point.x() / size.width(), 0.0, 1.0) : 0.0;
  const double v = size.height() > 0 ? 1 - std::clamp(point.y() / size.height(), 0.0, 1.0) : 1.0;
  return {s, v};
}

QString SvSquare::labelFor(const Hsv& hsv) {
  return QStringLiteral("Bão hoà ") + QString::number(std::lround(hsv.s() * 100)) + QStringLiteral("%, độ sáng ") +
         QString::number(std::lround(hsv.v() * 100)) + QLatin1Char('%');
}

void SvSquare::setHsv(const Hsv& hsv) {
  // Alpha is left out of the test because nothing painted or named here depends on it, but it is
  // still stored for the next pick.
  const bool repaint = hsv.h() != hsv_.h() || hsv.s() != hsv_.s() || hsv.v() != hsv_.v();
  hsv_ = hsv;
  if (!repaint) return;
  setAccessibleName(labelFor(hsv_));
  update();
}

QPointF SvSquare::markerCentre() const { return {hsv_.s() * width(), (1 - hsv_.v()) * height()}; }

void SvSquare::pick(QPointF point) {
  const auto [s, v] = svAt(point, QSizeF(size()));
  callCopy(onChanged_, Hsv(hsv_.h(), s, v, hsv_.a()));
}

void SvSquare::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pick(event->position());
}

void SvSquare::mouseMoveEvent(QMouseEvent* event) {
  // A drag that leaves the square goes on reporting, with svAt holding the values at the nearest
  // edge.
  if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  pick(event->position());
}

void SvSquare::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box(rect());
  QPainterPath clip;
  clip.addRoundedRect(box, kRadius, kRadius);
  painter.setClipPath(clip);
  QLinearGradient across(box.topLeft(), box.topRight());
  across.setColorAt(0, Qt::white);
  across.setColorAt(1, QColor::fromRgba(Hsv(hsv_.h(), 1, 1, 255).toRgba()));
  painter.fillRect(box, across);
  // Black laid over the first gradient scales it by the value: halfway down it is half opaque,
  // which halves each channel. Qt::transparent is black with no alpha, so the blend adds no tint.
  QLinearGradient down(box.topLeft(), box.bottomLeft());
  down.setColorAt(0, Qt::transparent);
  down.setColorAt(1, Qt::black);
  painter.fillRect(box, down);

  // The clip still applies, so a marker near an edge is cut off at the rounded outline.
  const QPointF centre = markerCentre();
  painter.setBrush(Qt::NoBrush);
  // The dark ring is 1 pixel wider than the white one drawn over it, leaving half a pixel on
  // either side that sets the marker off from pale colours.
  painter.setPen(QPen(QColor(0, 0, 0, 153), 3));
  painter.drawEllipse(centre, kMarkerRadius, kMarkerRadius);
  painter.setPen(QPen(Qt::white, 2));
  painter.drawEllipse(centre, kMarkerRadius, kMarkerRadius);
}

}  // namespace quorvel
