/*
 * Draws a list of amounts as bars that fill the widget's width. The geometry comes from a static
 * function that needs no widget, and painting only adds the colours and rounded tops to the
 * rectangles it returns. Setting new values schedules the repaint, and a resize is picked up
 * because the bars are computed afresh from the current size.
 */
#include "app/src/screens/studio/studio_chart.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "app/src/screens/community/community_look.h"

namespace quorvel {

StudioChart::StudioChart(QWidget* parent) : QWidget(parent) {
  setFixedHeight(kHeight);
  setObjectName(QStringLiteral("studio-chart"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StudioChart::setValues(const std::vector<Vnd>& values) {
  if (values == values_) return;
  values_ = values;
  update();
}

std::vector<QRectF> StudioChart::bars(const std::vector<Vnd>& values, const QSizeF& area) {
  std::vector<QRectF> out;
  if (values.empty()) return out;
  // The floor of 1 avoids dividing by zero when all values are 0.
  const double peak = static_cast<double>(std::max<Vnd>(1, *std::max_element(values.begin(), values.end())));
  const double n = static_cast<double>(values.size());
  const double gap = gapFor(values.size());
  // Values 0, 50 and 100 in an area of 308 × 160 give bars (308 - 8) / 3 = 100 wide, at x 0, 104
  // and 208, with tops at 160, 80 and 0.
  const double bar = (area.width() - (n - 1) * gap) / n;
  for (size_t i = 0; i < values.size(); ++i) {
    const double top = area.height() - static_cast<double>(values[i]) * area.height() / peak;
    out.emplace_back(static_cast<double>(i) * (gap + bar), top, bar, area.height() - top);
  }
  return out;
}

void StudioChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const std::vector<QRectF> shapes = bars(values_, size());
  for (size_t i = 0; i < shapes.size(); ++i) {
    const QRectF& r = shapes[i];
    // A value of 0 has no height, and a widget narrower than the sum of its gaps gives a negative
    // bar width; neither is drawn.
    if (r.height() <= 0 || r.width() <= 0) continue;
    // Rounded at the top only: a rounded rectangle over a square one covering its lower half.
    const double radius = std::min({2.0, r.width() / 2, r.height()});
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    path.addRect(r.adjusted(0, r.height() / 2, 0, 0));
    // The two shapes overlap, and the default odd-even rule would leave a hole there.
    path.setFillRule(Qt::WindingFill);
    const bool today = i + 1 == shapes.size();
    painter.setBrush(today ? CommunityTones::accent() : CommunityTones::at(CommunityTones::kAccent, 115));
    painter.drawPath(path.simplified());
  }
}

}  // namespace quorvel
