/*
 * Walks the mask cell by cell and strokes each side of a selected cell whose neighbour is
 * unselected. No contour is traced: every side is dashed on its own from the same offset, which is
 * derived once from phase, so edges share no state and their order does not matter to the dash
 * pattern.
 */
#include "app/src/screens/kit_canvas/selection_outline.h"

#include <algorithm>
#include <cmath>

#include <QLineF>
#include <QPainter>
#include <QPen>

#include "app/src/screens/kit_canvas/doc_transform.h"
#include "core/src/model/selection.h"
#include "design/src/qv_colors.h"

namespace quorvel {

namespace {

constexpr double kDash = 6;
// One light and one dark dash, so it must stay twice kDash; otherwise the pattern would jump when
// phase passes a whole number.
constexpr double kPeriod = 12;

// One edge from a to b as alternating dashes, light first, starting from start (at most 0).
void dashEdge(QPainter& painter, const QPointF& a, const QPointF& b, double start, const QPen& light, const QPen& dark) {
  const QLineF edge(a, b);
  const double length = edge.length();
  // A zero-length edge would divide by zero in the unit vector.
  if (length <= 0) return;
  const QPointF unit = (b - a) / length;
  bool lit = true;
  // With start -3 on a 10 px edge: light 0 to 3, dark 3 to 9, light 9 to 10. With start -8 the
  // first dash ends before the edge and is skipped, yet lit still flips, so dark covers 0 to 4 and
  // light 4 to 10.
  for (double c0 = start; c0 < length; c0 += kDash, lit = !lit) {
    const double from = std::clamp(c0, 0.0, length);
    const double to = std::clamp(c0 + kDash, 0.0, length);
    if (to <= from) continue;
    painter.setPen(lit ? light : dark);
    painter.drawLine(a + unit * from, a + unit * to);
  }
}

}  // namespace

void paintSelectionOutline(QPainter& painter, const DocTransform& transform, const Selection& selection, double phase) {
  const QPen dark(QColor::fromRgba(QvColors::inset), 2);
  const QPen light(QColor::fromRgba(kAntsLight), 2);
  // A value from 0 up to, not including, 12, whatever the sign of phase.
  double shift = std::fmod(kPeriod * phase, kPeriod);
  // fmod keeps the sign of its dividend: phase -0.25 gives -3, which becomes 9.
  if (shift < 0) shift += kPeriod;
  // A tiny negative remainder plus 12 can round to exactly 12.
  if (shift >= kPeriod) shift = 0;
  const double start = -shift;

  const int width = selection.width();
  const int height = selection.height();
  const auto& mask = selection.mask();
  // The bounds are tested before the row-by-row index is formed; a cell outside counts as
  // unselected, which closes the outline at the mask's border.
  auto selected = [&](int c, int r) {
    return c >= 0 && r >= 0 && c < width && r < height &&
           mask[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] != 0;
  };
  painter.save();
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      if (!selected(c, r)) continue;
      const QRectF cell = transform.box(c, r, 1, 1);
      const QPointF tl = cell.topLeft(), tr = cell.topRight(), br = cell.bottomRight(), bl = cell.bottomLeft();
      if (!selected(c, r - 1)) dashEdge(painter, tl, tr, start, light, dark);
      if (!selected(c + 1, r)) dashEdge(painter, tr, br, start, light, dark);
      if (!selected(c, r + 1)) dashEdge(painter, br, bl, start, light, dark);
      if (!selected(c - 1, r)) dashEdge(painter, bl, tl, start, light, dark);
    }
  }
  painter.restore();
}

}  // namespace quorvel
