/*
 * Builds the integer pixel lists for lines, rectangle outlines and ellipse outlines, and turns a
 * list of points into a filled shape by widening every row to a span. Each function passes its
 * extents through checkedExtent before it writes out any point, so an oversized shape throws
 * instead of growing a huge list. Coordinates are worked in 64 bits and narrowed again in point(),
 * once they lie between ends the caller gave as ints. No state is kept between calls.
 */
#include "core/src/edit/geometry.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "core/src/base/errors.h"

namespace quorvel {

namespace {

// Every coordinate below is worked in 64 bits: the ends may be any int, and their difference need not fit.
std::int64_t checkedExtent(std::int64_t from, std::int64_t to, const char* name) {
  std::int64_t extent = std::llabs(to - from);
  if (extent > kMaxShapeExtent) throw RangeError::range(extent, 0, kMaxShapeExtent, name);
  return extent;
}

PixelPoint point(std::int64_t x, std::int64_t y) { return {static_cast<int>(x), static_cast<int>(y)}; }

// Packs a point into one value for the ellipse's duplicate check. Going through uint32 keeps a
// negative y from sign-extending over the x half: (-1, 2) gives 0xFFFFFFFF above and 2 below.
std::uint64_t key(std::int64_t x, std::int64_t y) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

}  // namespace

std::vector<PixelPoint> bresenhamLine(int x0, int y0, int x1, int y1) {
  const std::int64_t dx = checkedExtent(x0, x1, "x1");
  const std::int64_t dy = -checkedExtent(y0, y1, "y1");
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  // dy is zero or negative here, so one error term serves both axes. From (0, 0) to (3, 1) dx is
  // 3, dy is -1 and err starts at 2, which yields (0,0), (1,0), (2,1), (3,1).
  std::int64_t err = dx + dy;
  std::int64_t x = x0, y = y0;
  std::vector<PixelPoint> points;
  points.reserve(static_cast<std::size_t>(std::max(dx, -dy) + 1));
  while (true) {
    points.push_back(point(x, y));
    if (x == x1 && y == y1) break;
    const std::int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  return points;
}

std::vector<PixelPoint> rectOutline(int x0, int y0, int x1, int y1) {
  checkedExtent(x0, x1, "x1");
  checkedExtent(y0, y1, "y1");
  const std::int64_t minX = std::min(x0, x1), maxX = std::max(x0, x1);
  const std::int64_t minY = std::min(y0, y1), maxY = std::max(y0, y1);
  std::vector<PixelPoint> points;
  for (std::int64_t x = minX; x <= maxX; ++x) {
    points.push_back(point(x, minY));
    // A rectangle one row high has its top and bottom row in common, so the second push is
    // skipped; the column test below does the same for one column.
    if (maxY != minY) points.push_back(point(x, maxY));
  }
  for (std::int64_t y = minY + 1; y <= maxY - 1; ++y) {
    points.push_back(point(minX, y));
    if (maxX != minX) points.push_back(point(maxX, y));
  }
  return points;
}

std::vector<PixelPoint> ellipseOutline(int x0, int y0, int x1, int y1) {
  const std::int64_t a = checkedExtent(x0, x1, "x1");
  const std::int64_t b = checkedExtent(y0, y1, "y1");
  const std::int64_t b1 = b % 2;
  std::int64_t dx = 4 * (1 - a) * b * b;
  std::int64_t dy = 4 * (b1 + 1) * a * a;
  std::int64_t err = dx + dy + b1 * a * a;
  std::int64_t left = std::min(x0, x1), right = std::max(x0, x1);
  // The walk starts at the middle and moves outwards, with top growing towards larger y. For b = 4
  // both start on row 2 of the rectangle; for b = 5 they start on rows 3 and 2.
  std::int64_t top = std::min<std::int64_t>(y0, y1) + (b + 1) / 2;
  std::int64_t bottom = top - b1;
  const std::int64_t stepA = 8 * a * a, stepB = 8 * b * b;

  std::vector<PixelPoint> points;
  std::unordered_set<std::uint64_t> seen;
  auto plot = [&](std::int64_t x, std::int64_t y) {
    if (seen.insert(key(x, y)).second) points.push_back(point(x, y));
  };
  do {
    plot(right, top);
    plot(left, top);
    plot(left, bottom);
    plot(right, bottom);
    const std::int64_t e2 = 2 * err;
    if (e2 <= dy) {
      ++top;
      --bottom;
      dy += stepA;
      err += dy;
    }
    if (e2 >= dx || 2 * err > dy) {
      ++left;
      --right;
      dx += stepB;
      err += dx;
    }
  } while (left <= right);
  // Flat ellipses end before reaching the tips of their rows: finish them column by column.
  while (top - bottom <= b) {
    // The loop above ended with left and right one step too far, hence the -1 and +1. With a = 0
    // and b = 4 it plots just the middle pixel, and this loop adds the two above and the two
    // below.
    plot(left - 1, top);
    plot(right + 1, top);
    ++top;
    plot(left - 1, bottom);
    plot(right + 1, bottom);
    --bottom;
  }
  return points;
}

std::vector<PixelPoint> fillSpans(const std::vector<PixelPoint>& points) {
  struct Span {
    int row;
    int minX;
    int maxX;
  };
  std::vector<Span> spans;
  std::unordered_map<int, std::size_t> rowIndex;
  for (const PixelPoint& p : points) {
    auto [it, added] = rowIndex.try_emplace(p.y, spans.size());
    if (added) {
      spans.push_back({p.y, p.x, p.x});
    } else {
      Span& span = spans[it->second];
      span.minX = std::min(span.minX, p.x);
      span.maxX = std::max(span.maxX, p.x);
    }
  }
  std::int64_t total = 0;
  // Adding up the widths first checks every span before the result is allocated. Points (5,2),
  // (1,2), (3,7) give 5 + 1 = 6.
  for (const Span& span : spans) total += checkedExtent(span.minX, span.maxX, "points") + 1;
  std::vector<PixelPoint> filled;
  filled.reserve(static_cast<std::size_t>(total));
  for (const Span& span : spans) {
    for (std::int64_t x = span.minX; x <= span.maxX; ++x) filled.push_back(point(x, span.row));
  }
  return filled;
}

}  // namespace quorvel
