/*
 * Tests floodRegion, which marks the pixels reachable from a start point through equal-coloured
 * neighbours to the left, right, above and below. Small pictures are written as text by grid and
 * their masks turned back into text by maskRows, so a failure shows the shape. Larger and random
 * pictures are checked by pixel counts or against referenceRegion, a slow fill that is simple
 * enough to verify by reading. Masks hold one byte per pixel, row by row, at index x + y * width.
 */
#include "core/src/model/region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace quorvel {
namespace region_test {

// A buffer from rows of characters: '.' is 0, other letters map to distinct opaque colours.
PixelBuffer grid(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be at least one row and no later row may be
  // shorter than the first.
  PixelBuffer out(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      out.set(x, y, c == '.' ? 0 : 0xFF000000u | static_cast<Color>(c));
    }
  }
  return out;
}

// Cuts the flat mask into lines of width bytes. The mask size must be a multiple of width, or the
// last line reads past its end, and width must be positive, or the loop never advances.
std::vector<std::string> maskRows(const RegionMask& mask, int width) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < mask.size(); i += static_cast<std::size_t>(width)) {
    std::string row;
    for (int x = 0; x < width; ++x) row += mask[i + static_cast<std::size_t>(x)] ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// The obvious breadth-first fill, one pixel at a time.
RegionMask referenceRegion(const PixelBuffer& buffer, int x, int y) {
  RegionMask mask(static_cast<std::size_t>(buffer.width() * buffer.height()), 0);
  // A start outside the buffer still gives a full-size mask of zeros, the same result the tests
  // expect from floodRegion.
  if (!buffer.contains(x, y)) return mask;
  const Color target = buffer.get(x, y);
  std::deque<std::pair<int, int>> queue{{x, y}};
  // Pixels are marked when queued, not when taken out, so no pixel enters the queue twice and the
  // loop ends.
  mask[static_cast<std::size_t>(x + y * buffer.width())] = 1;
  while (!queue.empty()) {
    auto [cx, cy] = queue.front();
    queue.pop_front();
    const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : steps) {
      const int nx = cx + step[0];
      const int ny = cy + step[1];
      // The bounds test has to come first, because a neighbour of an edge pixel can lie at -1 or
      // at the width or height.
      if (!buffer.contains(nx, ny) || buffer.get(nx, ny) != target) continue;
      auto& byte = mask[static_cast<std::size_t>(nx + ny * buffer.width())];
      if (byte == 0) {
        byte = 1;
        queue.emplace_back(nx, ny);
      }
    }
  }
  return mask;
}

TEST(FloodRegion, WholeOneColourCanvasFromAnyPixelWithoutRecursion) {
  PixelBuffer canvas(512, 512);
  canvas.fill(0xFF336699);
  const std::int64_t revision = canvas.revision();
  // Two opposite corners, a third corner and an inner point: the mask must not depend on where the
  // fill starts. The region has 262144 pixels, so one nested call per pixel would risk exhausting
  // the stack.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {511, 511}, {256, 3}, {0, 511}}) {
    const RegionMask mask = floodRegion(canvas, x, y);
    ASSERT_EQ(mask.size(), 512u * 512u);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 1), 512 * 512) << x << "," << y;
  }
  EXPECT_EQ(canvas.revision(), revision) << "the buffer is only read";
}

TEST(FloodRegion, SerpentineCorridorOfFullCanvasFollowsEveryTurn) {
  // One-pixel corridors joined at alternating ends: the longest path a fill can meet on a 512 canvas.
  PixelBuffer canvas(512, 512);
  for (int y = 1; y < 512; y += 2) {
    for (int x = 0; x < 512; ++x) canvas.set(x, y, 0xFF000000);
    // Odd rows are walls with a single gap: y = 1 opens at x = 511, y = 3 at x = 0, and so on.
    // Wall 509 opens at x = 511, so corridor 510 is entered on the right and ends at x = 0, the
    // pixel checked below.
    canvas.set((y / 2) % 2 == 0 ? 511 : 0, y, 0);
  }
  const RegionMask mask = floodRegion(canvas, 0, 0);
  EXPECT_EQ(mask, referenceRegion(canvas, 0, 0));
  EXPECT_EQ(mask[0 + 510 * 512], 1) << "the far end of the corridor is reached";
  // Even rows give 256 corridors of 512 pixels and the 256 walls add one gap each, 131328 in all.
  // The gap in the last wall, at (0, 511), leads nowhere but is still part of the region.
  EXPECT_EQ(std::count(mask.begin(), mask.end(), 1), 256 * 512 + 256) << "every corridor and every gap";
}

TEST(FloodRegion, DiagonalStopsTheRegionAndCornersDoNotJoin) {
  const PixelBuffer buffer = grid({
      "a...",
      ".a..",
      "..a.",
      "...a",
  });
  EXPECT_EQ(maskRows(floodRegion(buffer, 3, 0), 4), (std::vector<std::string>{
                                                         ".###",
                                                         "..##",
                                                         "...#",
                                                         "....",
                                                     }));
  // The 'a' pixels touch only at corners, so a fill from one of them stays a single pixel.
  EXPECT_EQ(maskRows(floodRegion(buffer, 0, 0), 4), (std::vector<std::string>{
                                                         "#...",
                                                         "....",
                                                         "....",
                                                         "....",
                                                     }));
}

TEST(FloodRegion, TransparentValuesWithDifferentColourBitsAreDifferentColours) {
  PixelBuffer buffer(4, 1);
  // The first two pixels stay 0x00000000. All four have alpha 0, yet the whole 32-bit value
  // decides what is equal.
  buffer.set(2, 0, 0x00FFFFFF);
  buffer.set(3, 0, 0x00FFFFFF);
  EXPECT_EQ(maskRows(floodRegion(buffer, 0, 0), 4), std::vector<std::string>{"##.."});
  EXPECT_EQ(maskRows(floodRegion(buffer, 3, 0), 4), std::vector<std::string>{"..##"});
}

TEST(FloodRegion, PointsOutsideGiveTheEmptyMask) {
  PixelBuffer buffer(5, 3);
  // Each point is one step beyond a different edge of the 5x3 buffer.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {5, 0}, {0, -1}, {0, 3}}) {
    const RegionMask mask = floodRegion(buffer, x, y);
    EXPECT_EQ(mask, RegionMask(15, 0)) << x << "," << y;
  }
}

TEST(FloodRegion, MatchesBreadthFirstReferenceOnRandomPictures) {
  // The fixed seed makes every run draw the same pictures, so a reported trial number can be
  // reproduced.
  std::mt19937 random(6);
  for (int trial = 0; trial < 200; ++trial) {
    const int w = 1 + static_cast<int>(random() % 24);
    const int h = 1 + static_cast<int>(random() % 24);
    // Two to four colours on at most 24x24 pixels keep equal neighbours common, so regions grow
    // into irregular shapes instead of single pixels.
    const int colours = 2 + static_cast<int>(random() % 3);
    PixelBuffer buffer(w, h);
    for (Color& c : buffer.pixels()) c = 0xFF000000u + static_cast<Color>(random() % static_cast<unsigned>(colours));
    const int x = static_cast<int>(random() % static_cast<unsigned>(w));
    const int y = static_cast<int>(random() % static_cast<unsigned>(h));
    ASSERT_EQ(floodRegion(buffer, x, y), referenceRegion(buffer, x, y)) << "trial " << trial;
  }
}

}  // namespace region_test
}  // namespace quorvel
