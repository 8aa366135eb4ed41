/*
 * Checks the points produced for lines, rectangle outlines, ellipse outlines and filled spans.
 * Where the order of points matters the lists are compared directly; where only the shape matters
 * they are drawn into rows of text or put into a set. A sweep over small rectangles tests general
 * properties of the ellipse, and the last test covers the extent limit and coordinates at the ends
 * of the int range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/src/base/errors.h"
#include "core/src/edit/geometry.h"

namespace quorvel {
namespace geometry_test {

using Points = std::vector<PixelPoint>;

// Draws points into a grid of '.' and '#' rows, so a shape reads at a glance.
std::vector<std::string> grid(const Points& points, int width, int height) {
  std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
  // The at() calls make a point outside the grid throw instead of writing out of bounds; a
  // negative coordinate becomes a huge index and throws too.
  for (const PixelPoint& p : points) rows.at(static_cast<std::size_t>(p.y)).at(static_cast<std::size_t>(p.x)) = '#';
  return rows;
}

// Drops order and duplicates, so a test that needs each pixel once must also compare sizes.
std::set<std::pair<int, int>> asSet(const Points& points) {
  std::set<std::pair<int, int>> set;
  for (const PixelPoint& p : points) set.insert({p.x, p.y});
  return set;
}

TEST(Geometry, BresenhamLinesRunFromFirstToLastEnd) {
  struct Case {
    int x0, y0, x1, y1;
    Points expected;
  };
  // The second line is the first with its ends swapped and must meet the same six pixels in
  // reverse. The line to (1, 3) is steep, so it steps along y: x is 1/3 at y = 1 and rounds to 0,
  // then 2/3 at y = 2 and rounds to 1.
  const Case cases[] = {
      {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {5, 2, 0, 0, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
      {3, 3, 3, 3, {{3, 3}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {-2, 1, 1, 1, {{-2, 1}, {-1, 1}, {0, 1}, {1, 1}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bresenhamLine(c.x0, c.y0, c.x1, c.y1), c.expected) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
  }
}

TEST(Geometry, RectOutlinesHoldEachPixelOnce) {
  EXPECT_EQ(rectOutline(3, 3, 3, 3), (Points{{3, 3}}));
  EXPECT_EQ(rectOutline(0, 0, 4, 0), (Points{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  // For each column the top pixel comes before the bottom one, and the sides follow for the rows
  // between. In a rectangle one column wide both sides coincide, so (2, 1) must appear only once.
  EXPECT_EQ(rectOutline(2, 0, 2, 2), (Points{{2, 0}, {2, 2}, {2, 1}}));
  EXPECT_EQ(rectOutline(4, 2, 0, 0), rectOutline(0, 0, 4, 2));
  EXPECT_EQ(rectOutline(0, 0, 2, 2), (Points{{0, 0}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 2}, {0, 1}, {2, 1}}));
}

TEST(Geometry, EllipseOutlinesOfSmallRectangles) {
  EXPECT_EQ(asSet(ellipseOutline(0, 0, 0, 4)), asSet({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));
  EXPECT_EQ(ellipseOutline(0, 0, 0, 4).size(), 5u);
  EXPECT_EQ(ellipseOutline(2, 2, 2, 2), (Points{{2, 2}}));
  EXPECT_EQ(asSet(ellipseOutline(0, 3, 4, 3)), asSet({{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}));
  EXPECT_EQ(grid(ellipseOutline(0, 0, 1, 5), 2, 6), (std::vector<std::string>{"##", "##", "##", "##", "##", "##"}));
  EXPECT_EQ(grid(ellipseOutline(0, 0, 4, 4), 5, 5),
            (std::vector<std::string>{".###.", "#...#", "#...#", "#...#", ".###."}));
  EXPECT_EQ(grid(ellipseOutline(7, 4, 0, 0), 8, 5),
            (std::vector<std::string>{"..####..", ".#....#.", "#......#", ".#....#.", "..####.."}));
}

// Whatever the rectangle: inside it, touching every row and column, each pixel once, and symmetric
// about its centre lines.
TEST(Geometry, EllipseOutlinesStayInsideAndTouchEverySide) {
  for (int w = 1; w <= 14; ++w) {
    for (int h = 1; h <= 14; ++h) {
      const int x0 = -3, y0 = 5, x1 = x0 + w - 1, y1 = y0 + h - 1;
      // The x ends are passed in reverse, so the sweep also covers corners given in the wrong
      // order.
      const Points outline = ellipseOutline(x1, y0, x0, y1);
      const auto set = asSet(outline);
      ASSERT_EQ(set.size(), outline.size()) << w << "x" << h;
      std::set<int> columns, rows;
      for (const PixelPoint& p : outline) {
        ASSERT_TRUE(p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1) << w << "x" << h;
        columns.insert(p.x);
        rows.insert(p.y);
        // The mirror of column x is x0 + x1 - x. With w = 4 the columns run from -3 to 0, so -2
        // pairs with -1.
        EXPECT_TRUE(set.count({x0 + x1 - p.x, p.y}) && set.count({p.x, y0 + y1 - p.y})) << w << "x" << h;
      }
      EXPECT_EQ(columns.size(), static_cast<std::size_t>(w));
      EXPECT_EQ(rows.size(), static_cast<std::size_t>(h));
    }
  }
}

TEST(Geometry, FillSpansFollowRowsInFirstOccurrenceOrder) {
  // Row 5 is met first, so it comes before row 2. Its outermost points are columns 1 and 3, and
  // column 2 is filled in.
  EXPECT_EQ(fillSpans({{3, 5}, {0, 2}, {1, 5}, {2, 2}}), (Points{{1, 5}, {2, 5}, {3, 5}, {0, 2}, {1, 2}, {2, 2}}));
  EXPECT_EQ(fillSpans({}), Points{});
  EXPECT_EQ(grid(fillSpans(ellipseOutline(0, 0, 4, 4)), 5, 5),
            (std::vector<std::string>{".###.", "#####", "#####", "#####", ".###."}));
}

TEST(Geometry, ExtentsBeyondTheLimitAreRangeErrors) {
  // The limit applies to the distance between the ends and is itself allowed, so this is the
  // smallest refused extent.
  const int far = static_cast<int>(kMaxShapeExtent) + 1;
  EXPECT_THROW(bresenhamLine(0, 0, far, 0), RangeError);
  EXPECT_THROW(rectOutline(0, 0, 0, -far), RangeError);
  // This distance does not fit in an int, so it has to be measured in a wider type for the check
  // to hold.
  EXPECT_THROW(ellipseOutline(INT32_MIN, 0, INT32_MAX, 0), RangeError);
  EXPECT_THROW(fillSpans({{-far, 0}, {1, 0}}), RangeError);
  try {
    bresenhamLine(0, 0, 0, far);
    FAIL();
  } catch (const RangeError& e) {
    EXPECT_EQ(e.name(), "y1");
  }
  // At the limit the shapes are still drawn.
  EXPECT_EQ(bresenhamLine(0, 0, static_cast<int>(kMaxShapeExtent), 0).size(), static_cast<std::size_t>(kMaxShapeExtent) + 1);
  // Only the extent is limited, not the coordinates, so a short line may start at INT32_MAX.
  EXPECT_EQ(bresenhamLine(INT32_MAX, 0, INT32_MAX - 2, 0), (Points{{INT32_MAX, 0}, {INT32_MAX - 1, 0}, {INT32_MAX - 2, 0}}));
}

}  // namespace geometry_test
}  // namespace quorvel
