/*
 * Runs the whole-buffer transforms on pictures written as text and compares the results letter by
 * letter. Helpers turn rows into a buffer and back, with the character code kept in the low byte
 * of each colour. A transform returns a new buffer, so the picture tests also check that the input
 * is untouched and that the result carries its own opaque count. Random buffers then confirm the
 * operations that must cancel out, and separate tests cover size limits, refused factors and
 * extreme shifts.
 */
#include "core/src/edit/transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/src/base/errors.h"

namespace quorvel {
namespace transform_test {

// Literal pictures: '.' is transparent, every other character its own opaque colour.
PixelBuffer grid(const std::vector<std::string>& rows) {
  // The width comes from the first row, so there must be at least one row and none may be shorter
  // than the first.
  PixelBuffer out(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      // The character code goes into the low byte below a full alpha, so 'o' becomes 0xFF00006F,
      // the colour the outline cases pass in.
      out.set(x, y, c == '.' ? 0 : 0xFF000000u | static_cast<unsigned char>(c));
    }
  }
  return out;
}

std::vector<std::string> text(const PixelBuffer& buffer) {
  std::vector<std::string> rows;
  for (int y = 0; y < buffer.height(); ++y) {
    std::string row;
    for (int x = 0; x < buffer.width(); ++x) {
      const Color c = buffer.get(x, y);
      // Reverses grid() by reading the low byte alone, so it suits only colours whose low byte is
      // a readable character.
      row += c == 0 ? '.' : static_cast<char>(c & 0xFF);
    }
    rows.push_back(row);
  }
  return rows;
}

using Rows = std::vector<std::string>;

std::int64_t opaqueIn(const Rows& rows) {
  std::int64_t count = 0;
  for (const std::string& row : rows) count += std::count_if(row.begin(), row.end(), [](char c) { return c != '.'; });
  return count;
}

TEST(Transforms, PictureVectors) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since lambdas without captures convert to it.
    PixelBufferPtr (*run)(const PixelBuffer&);
    Rows input;
    Rows expected;
  };
  // The in-place turn keeps the canvas size, centring the turned picture and cropping what sticks
  // out: the 4 x 2 picture turns into 2 x 4, of which the middle rows fb and gc remain. The
  // outline fills transparent pixels that touch a coloured one by a side, not by a corner, and
  // does not outline its own new pixels. Scaling rounds the size down and takes source pixel x *
  // den / num: at 1/2, five columns become two and show a and c; at 3/2, columns 0, 1 and 2 read
  // 0, 0 and 1.
  const std::vector<Case> cases = {
      {"rotate90 3x2", &Transforms::rotate90, {"abc", "def"}, {"da", "eb", "fc"}},
      {"rotate90InPlace 4x2", &Transforms::rotate90InPlace, {"abcd", "efgh"}, {".fb.", ".gc."}},
      {"rotate90InPlace 2x4", &Transforms::rotate90InPlace, {"ab", "cd", "ef", "gh"}, {"..", "ec", "fd", ".."}},
      {"rotate90InPlace 3x3", &Transforms::rotate90InPlace, {"abc", "def", "ghi"}, {"gda", "heb", "ifc"}},
      {"flipHorizontal", &Transforms::flipHorizontal, {"ab.", "c.d"}, {".ba", "d.c"}},
      {"flipVertical", &Transforms::flipVertical, {"ab.", "c.d"}, {"c.d", "ab."}},
      {"shift -1,0", [](const PixelBuffer& b) { return Transforms::shift(b, -1, 0); }, {"abc", "def"}, {"bc.", "ef."}},
      {"shift 1,1", [](const PixelBuffer& b) { return Transforms::shift(b, 1, 1); }, {"abc", "def"}, {"...", ".ab"}},
      {"shift off", [](const PixelBuffer& b) { return Transforms::shift(b, 3, 0); }, {"abc", "def"}, {"...", "..."}},
      {"outline", [](const PixelBuffer& b) { return Transforms::outline(b, 0xFF00006F); },  // 'o'
       {"...", ".a.", "..."}, {".o.", "oao", ".o."}},
      {"outline grows once", [](const PixelBuffer& b) { return Transforms::outline(b, 0xFF00006F); },
       {"a....", ".....", "....b"}, {"ao...", "o...o", "...ob"}},
      {"rotateFree pi/2 3x2", [](const PixelBuffer& b) { return Transforms::rotateFree(b, std::numbers::pi / 2); },
       {"abc", "def"}, {"da", "eb", "fc"}},
      {"rotateFree 0", [](const PixelBuffer& b) { return Transforms::rotateFree(b, 0); }, {"abc", "d.f"},
       {"abc", "d.f"}},
      {"scale 1/2 5x3", [](const PixelBuffer& b) { return Transforms::scale(b, 1, 2); }, {"abcde", "fghij", "klmno"},
       {"ac"}},
      {"scale 2/1", [](const PixelBuffer& b) { return Transforms::scale(b, 2, 1); }, {"ab", "c."},
       {"aabb", "aabb", "cc..", "cc.."}},
      {"scale 3/2", [](const PixelBuffer& b) { return Transforms::scale(b, 3, 2); }, {"ab", "cd"},
       {"aab", "aab", "ccd"}},
  };
  for (const Case& c : cases) {
    const PixelBuffer input = grid(c.input);
    const Rows before = text(input);
    // Counting first matters: a result that copied the remembered count along with the pixels
    // would show the wrong number in the check below.
    input.opaqueCount();  // remembered, as the layer panel counts every cel
    const PixelBufferPtr out = c.run(input);
    EXPECT_EQ(text(*out), c.expected) << c.name;
    EXPECT_EQ(out->opaqueCount(), opaqueIn(c.expected)) << c.name << " kept a count of other pixels";
    EXPECT_EQ(out->revision(), 0) << c.name;
    EXPECT_EQ(text(input), before) << c.name << " changed its input";
    EXPECT_EQ(input.revision(), grid(c.input).revision()) << c.name;
  }
}

TEST(Transforms, FreeRotationSizes) {
  struct Case {
    int w, h;
    double angle;
    int outW, outH;
  };
  // The result takes the size of the turned rectangle without always rounding up: 5 x 5 by 45
  // degrees measures about 7.07 and gives 7, not 8. At a quarter or half turn, the tiny error in
  // the cosine or sine must not add a row or column.
  for (const Case& c : {Case{3, 2, std::numbers::pi / 2, 2, 3}, Case{5, 5, std::numbers::pi / 4, 7, 7},
                        Case{5, 5, -std::numbers::pi / 4, 7, 7}, Case{4, 2, std::numbers::pi, 4, 2},
                        Case{1, 1, 0.3, 1, 1}}) {
    const PixelBufferPtr out = Transforms::rotateFree(PixelBuffer(c.w, c.h), c.angle);
    EXPECT_EQ(out->width(), c.outW) << c.w << "x" << c.h << " by " << c.angle;
    EXPECT_EQ(out->height(), c.outH) << c.w << "x" << c.h << " by " << c.angle;
  }
  // A half turn is both mirrors at once.
  const PixelBuffer picture = grid({"abcd", "ef.h"});
  EXPECT_EQ(text(*Transforms::rotateFree(picture, std::numbers::pi)),
            text(*Transforms::flipVertical(*Transforms::flipHorizontal(picture))));
  // An angle that is not finite would leave no usable size, so NaN and infinity are both refused.
  EXPECT_THROW(Transforms::rotateFree(picture, std::nan("")), ArgumentError);
  EXPECT_THROW(Transforms::rotateFree(picture, INFINITY), ArgumentError);
}

TEST(Transforms, ScaleClampsSidesAndRefusesNonPositiveFactors) {
  PixelBuffer big(200, 200);
  for (int y = 0; y < 200; ++y) {
    // The factor 1000 exceeds the width, so each pixel has its own value, and the largest, 199199,
    // still fits below the alpha byte.
    for (int x = 0; x < 200; ++x) big.set(x, y, 0xFF000000u | static_cast<Color>(x + 1000 * y));
  }
  const PixelBufferPtr out = Transforms::scale(big, 3, 1);
  ASSERT_EQ(out->width(), 512);
  ASSERT_EQ(out->height(), 512);
  // 600 is cut to 512 while the factor stays 3, so output column 511 reads source column 511 / 3 =
  // 170. Squeezing the whole image into 512 would have read near 199 instead.
  EXPECT_EQ(out->get(511, 511), big.get(170, 170)) << "the clamp cuts the scaled image";
  EXPECT_EQ(out->get(5, 2), big.get(1, 0));

  // 3 * 1 / 10 rounds down to 0, and the side is raised to 1 so that the result still has a pixel.
  const PixelBufferPtr tiny = Transforms::scale(PixelBuffer(3, 3), 1, 10);
  EXPECT_EQ(tiny->width(), 1);
  EXPECT_EQ(tiny->height(), 1);

  for (auto [n, d] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {-2, 1}, {1, -1}}) {
    try {
      Transforms::scale(big, n, d);
      ADD_FAILURE() << n << "/" << d;
    } catch (const ArgumentError& e) {
      EXPECT_STREQ(e.what(), "Scale must be positive");
    }
  }
}

TEST(Transforms, RoundTripsAreTheIdentityOnRandomBuffers) {
  // The fixed seed gives the same buffers on each run, so a failure can be repeated.
  std::mt19937 random(113);
  for (int trial = 0; trial < 40; ++trial) {
    const int w = 1 + static_cast<int>(random() % 17);
    const int h = 1 + static_cast<int>(random() % 17);
    PixelBuffer b(w, h);
    // The alpha byte is random as well, so partly and fully transparent colours must survive bit
    // for bit.
    for (Color& c : b.pixels()) c = random();
    EXPECT_EQ(Transforms::flipHorizontal(*Transforms::flipHorizontal(b))->pixels(), b.pixels());
    EXPECT_EQ(Transforms::flipVertical(*Transforms::flipVertical(b))->pixels(), b.pixels());
    PixelBufferPtr turned = Transforms::rotate90(b);
    // Together with the turn above this makes four quarter turns, and a buffer that is not square
    // gets its sides back.
    for (int i = 0; i < 3; ++i) turned = Transforms::rotate90(*turned);
    EXPECT_EQ(turned->pixels(), b.pixels());
    // Shifting there and back keeps only what never left the buffer.
    PixelBuffer kept(w, h);
    // Moving by (2, -1) pushes out the two right columns and the top row, and the way back fills
    // them with 0. For a width of 1 or 2 nothing is kept.
    for (int y = 1; y < h; ++y) {
      for (int x = 0; x + 2 < w; ++x) kept.set(x, y, b.get(x, y));
    }
    EXPECT_EQ(Transforms::shift(*Transforms::shift(b, 2, -1), -2, 1)->pixels(), kept.pixels());
    // On a square the turned picture fits the canvas exactly, so nothing is centred or cropped.
    if (w == h) {
      EXPECT_EQ(Transforms::rotate90InPlace(b)->pixels(), Transforms::rotate90(b)->pixels());
    }
    EXPECT_EQ(Transforms::rotateFree(b, 0)->pixels(), b.pixels());
    EXPECT_EQ(Transforms::scale(b, 7, 7)->pixels(), b.pixels());
  }
  // Huge shifts drop everything without wrapping.
  PixelBuffer one(2, 2);
  one.fill(0xFFFFFFFF);
  // Negating INT32_MIN or adding a coordinate to INT32_MAX does not fit in an int, so these values
  // catch offset arithmetic done in that type.
  EXPECT_EQ(Transforms::shift(one, INT32_MIN, INT32_MAX)->opaqueCount(), 0);
}

}  // namespace transform_test
}  // namespace quorvel
