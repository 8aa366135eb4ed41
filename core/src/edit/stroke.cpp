/*
 * Turns pointer samples and shape outlines into point lists that a Painter dabs. addPoint joins a
 * new position to the last kept point and hands each step to plot, which records it, dabs it and
 * may then take back the point before. The kept points are also the starting state of the next
 * call, so samples must arrive in drag order. The shape calls keep nothing between them.
 */
#include "core/src/edit/stroke.h"

#include <cstdlib>

#include "core/src/base/errors.h"
#include "core/src/edit/geometry.h"

namespace quorvel {

namespace {

// Runs inside the constructor's initialiser list, so a null target throws before the painter is
// built on a dereferenced null pointer.
PixelBuffer& targetOf(const PixelBufferPtr& target) {
  if (!target) throw ArgumentError("Stroke needs a target buffer");
  return *target;
}

}  // namespace

// The moved-from parameters are empty by the time they could be read again, so the painter is
// built from target_ and the brush size is read back from painter_.
Stroke::Stroke(PixelBufferPtr target, PaintOptions options, bool pixelPerfect)
    : target_(std::move(target)),
      painter_(targetOf(target_), std::move(options)),
      pixelPerfect_(pixelPerfect && painter_.options().size() == 1) {}

void Stroke::addPoint(int x, int y) {
  if (points_.empty()) {
    plot(x, y);
    return;
  }
  const PixelPoint last = points_.back();
  const std::vector<PixelPoint> line = bresenhamLine(last.x, last.y, x, y);
  // Index 0 is the previous position, already dabbed, so the walk starts at 1.
  for (std::size_t i = 1; i < line.size(); ++i) plot(line[i].x, line[i].y);
}

void Stroke::plot(int x, int y) {
  if (!points_.empty() && points_.back() == PixelPoint{x, y}) return;
  points_.push_back({x, y});
  painter_.dab(x, y);
  if (!pixelPerfect_ || points_.size() < 3) return;
  const PixelPoint a = points_[points_.size() - 3];
  const PixelPoint b = points_[points_.size() - 2];
  const PixelPoint c = points_.back();
  const bool abStraight = a.x == b.x || a.y == b.y;
  const bool bcStraight = b.x == c.x || b.y == c.y;
  // A and C touching diagonally make B the corner of an L: drop it so the line stays one pixel thin.
  const bool diagonal = std::llabs(std::int64_t{a.x} - c.x) == 1 && std::llabs(std::int64_t{a.y} - c.y) == 1;
  // With A (0,0), B (1,0) and C (1,1) both legs are straight and A touches C diagonally, so (1,0)
  // goes. The kept points then end in (0,0), (1,1), and the next step is tested against those.
  if (abStraight && bcStraight && diagonal) {
    points_.erase(points_.end() - 2);
    painter_.undab(b.x, b.y);
  }
}

void Shapes::line(PixelBuffer& target, int x0, int y0, int x1, int y1, const PaintOptions& options) {
  const std::vector<PixelPoint> points = bresenhamLine(x0, y0, x1, y1);
  Painter painter(target, options);
  for (const PixelPoint& p : points) painter.dab(p.x, p.y);
}

void Shapes::rect(PixelBuffer& target, int x0, int y0, int x1, int y1, const PaintOptions& options, bool filled) {
  shape(target, rectOutline(x0, y0, x1, y1), options, filled);
}

void Shapes::ellipse(PixelBuffer& target, int x0, int y0, int x1, int y1, const PaintOptions& options,
                     bool filled) {
  shape(target, ellipseOutline(x0, y0, x1, y1), options, filled);
}

void Shapes::shape(PixelBuffer& target, const std::vector<PixelPoint>& outline, const PaintOptions& options,
                   bool filled) {
  Painter painter(target, options);
  // Filling replaces the dabs altogether: the spans are computed from the outline and painted in
  // one call.
  if (filled) {
    painter.paintPixels(fillSpans(outline));
    return;
  }
  for (const PixelPoint& p : outline) painter.dab(p.x, p.y);
}

}  // namespace quorvel
