/*
 * Keeps two angles and draws them as a needle over a dial. The geometry sits in static functions
 * of their arguments, so painting and outside callers get the same radius and end point.
 */
#include "app/src/editor/panels/pen/tilt_gauge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>

#include "design/src/qv_colors.h"

namespace quorvel {

TiltGauge::TiltGauge(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tilt-gauge"));
  setFixedSize(kSide, kSide);
}

void TiltGauge::setAngles(double tilt, double orientation) {
  if (tilt == tilt_ && orientation == orientation_) return;
  tilt_ = tilt;
  orientation_ = orientation;
  repaints_ += 1;
  update();
}

// The 1 pixel margin leaves room for the outline: on a 66 pixel face r is 32, and the 1.5 wide pen
// reaches 32.75 of the 33 available.
double TiltGauge::radiusFor(QSizeF size) { return std::min(size.width(), size.height()) / 2 - 1; }

QPointF TiltGauge::needleEnd(QSizeF size, double tilt, double orientation) {
  const QPointF centre(size.width() / 2, size.height() / 2);
  // A tilt of 45 gives a lean of 0.5 and a length of 0.7 r. Clamp would pass NaN on, so non-finite
  // tilts count as upright.
  const double lean = std::isfinite(tilt) ? std::clamp(tilt / 90, 0.0, 1.0) : 0.0;
  const double length = radiusFor(size) * (0.45 + 0.5 * lean);
  const double angle = std::isfinite(orientation) ? orientation * std::numbers::pi / 180 : 0.0;
  return centre + QPointF(std::cos(angle), std::sin(angle)) * length;
}

void TiltGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QSizeF face = size();
  const QPointF centre(face.width() / 2, face.height() / 2);
  const double r = radiusFor(face);

  painter.setPen(QPen(QColor(QvColors::border), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, r, r);

  painter.setPen(QPen(QColor(QvColors::accent), 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(centre, needleEnd(face, tilt_, orientation_));

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(QvColors::textStrong));
  painter.drawEllipse(centre, 3.0, 3.0);
}

}  // namespace quorvel
