#pragma once
// The integer point sets of the drawing tools: lines, rectangle and ellipse outlines, and the row spans
// that fill an outline. Pure functions in the coordinates they are given; nothing is clipped.

#include <cstdint>
#include <vector>

#include "core/src/model/points.h"

namespace quorvel {

// The widest extent (|x1 - x0| or |y1 - y0|, or a row span) a shape may have. Every real shape lies
// within a few canvas widths; the limit keeps the point lists from growing without bound on wild input.
inline constexpr std::int64_t kMaxShapeExtent = 65536;

// The points from (x0, y0) to (x1, y1), both ends included; equal ends give one point. An extent above
// kMaxShapeExtent: RangeError naming "x1" or "y1".
std::vector<PixelPoint> bresenhamLine(int x0, int y0, int x1, int y1);

// The outline of the rectangle with these corners in any order, each pixel once: the top row, the bottom
// row, then the left and right columns between them. Extent limit as for bresenhamLine.
std::vector<PixelPoint> rectOutline(int x0, int y0, int x1, int y1);

// The outline of the ellipse inscribed in the rectangle with these corners, each pixel once, in the order
// first plotted. It stays inside the rectangle and touches each of its rows and columns. Extent limit as
// for bresenhamLine.
std::vector<PixelPoint> ellipseOutline(int x0, int y0, int x1, int y1);

// For every row holding a given point, every point from that row's smallest to its largest x; rows in
// the order they first occur. A span wider than kMaxShapeExtent: RangeError naming "points".
std::vector<PixelPoint> fillSpans(const std::vector<PixelPoint>& points);

}  // namespace quorvel
