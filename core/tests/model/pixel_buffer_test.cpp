/*
 * Checks a pixel buffer whose array may be allocated late, shared between copies, and accompanied
 * by a remembered count of opaque pixels. Early tests fix the visible rules: row-by-row layout,
 * clipping at the edges, and a revision number that grows by one for a write of any size. Later
 * ones look behind these, comparing array addresses, asking whether an array exists and reading a
 * per-thread tally of counts taken. They matter because sharing, late allocation and remembering
 * must never change the pixels or counts a caller sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "core/src/base/errors.h"
#include "core/src/game/tiles/tile_raster.h"
#include "core/src/io/gif.h"
#include "core/src/model/opaque_counts.h"
#include "core/src/model/pixel_buffer.h"
#include "core/tests/support/color_names.h"

namespace quorvel {
namespace pixel_buffer_test {

using namespace test_colors;

// Takes pixels row by row, so a test can lay them out as a picture. The list must hold exactly w *
// h entries, or the constructor throws.
PixelBuffer grid(int w, int h, std::vector<Color> pixels) { return PixelBuffer(w, h, std::move(pixels)); }

TEST(PixelBuffer, StartsTransparentAtRevisionZero) {
  PixelBuffer buffer(3, 2);
  EXPECT_EQ(buffer.width(), 3);
  EXPECT_EQ(buffer.height(), 2);
  EXPECT_EQ(buffer.revision(), 0);
  EXPECT_EQ(buffer.pixels(), std::vector<Color>(6, 0));

  PixelVector taken{R, G, B, W};
  // The address is noted before the move, since the vector no longer owns the array afterwards.
  // Equal addresses then prove that the buffer took the array over.
  const Color* storage = taken.data();
  PixelBuffer adopted(2, 2, std::move(taken));
  EXPECT_EQ(adopted.data(), storage) << "the array is taken over, not copied";
  EXPECT_EQ(adopted.get(1, 1), W);
  EXPECT_EQ(adopted.revision(), 0);
}

TEST(PixelBuffer, RefusesArraysThatDoNotMatchTheSize) {
  // A 2 by 2 buffer needs four pixels; one too few and one too many are both refused.
  EXPECT_THROW(PixelBuffer(2, 2, std::vector<Color>(3)), ArgumentError);
  EXPECT_THROW(PixelBuffer(2, 2, std::vector<Color>(5)), ArgumentError);
  EXPECT_THROW(PixelBuffer(-1, 2), RangeError);
  // Both sides are negative, yet their product is 1, so checking the area alone would let this
  // through.
  EXPECT_THROW(PixelBuffer(-1, -1), RangeError);
  EXPECT_THROW(PixelBuffer(2, -3, {}), RangeError);
  // A zero side is allowed and gives a buffer without pixels.
  EXPECT_NO_THROW(PixelBuffer(0, 5));
}

TEST(PixelBuffer, OutsideCoordinatesReadZeroAndWriteNothing) {
  PixelBuffer buffer = grid(2, 2, {R, G,
                                   B, W});
  struct Case {
    int x, y;
  };
  // (-1, 1) would be (1, 0) if the index wrapped into the previous row; (2, 0) would be (0, 1).
  const Case outside[] = {{-1, 0}, {2, 0}, {0, 2}, {-1, 1}, {0, -1}, {5, -1}, {INT32_MIN, 0}, {0, INT32_MAX}};
  // The extreme values matter too: multiplying INT32_MAX by the width of 2 would overflow a 32-bit
  // index, so the coordinates have to be tested before an index is formed from them.
  for (const auto& c : outside) {
    EXPECT_FALSE(buffer.contains(c.x, c.y)) << c.x << "," << c.y;
    EXPECT_EQ(buffer.get(c.x, c.y), 0u) << c.x << "," << c.y;
    buffer.set(c.x, c.y, K);
  }
  EXPECT_EQ(buffer.pixels(), (std::vector<Color>{R, G, B, W}));
  // A set outside the buffer is not a write, so the revision stays at 0.
  EXPECT_EQ(buffer.revision(), 0);

  EXPECT_TRUE(buffer.contains(1, 1));
  buffer.set(1, 0, K);
  EXPECT_EQ(buffer.get(1, 0), K);
  EXPECT_EQ(buffer.pixels()[1], K) << "pixel (x, y) is element x + y * width";
  buffer.set(0, 1, K);
  EXPECT_EQ(buffer.pixels()[2], K);
}

TEST(PixelBuffer, EveryWriteCountsOnce) {
  PixelBuffer buffer(2, 2);
  buffer.set(0, 0, R);
  EXPECT_EQ(buffer.revision(), 1);
  buffer.set(0, 0, R);  // the same value is still a write
  EXPECT_EQ(buffer.revision(), 2);
  buffer.fill(G);
  EXPECT_EQ(buffer.revision(), 3);
  EXPECT_EQ(buffer.pixels(), std::vector<Color>(4, G));
  buffer.copyFrom(PixelBuffer(2, 2));
  EXPECT_EQ(buffer.revision(), 4);
  EXPECT_EQ(buffer.opaqueCount(), 0);
  buffer.blit(PixelBuffer(5, 5), 0, 0);  // many pixels, one revision
  EXPECT_EQ(buffer.revision(), 5);
  // A blit counts as a write even when clipping leaves nothing to store, unlike a set outside.
  buffer.blit(grid(1, 1, {R}), 10, 10);  // wholly outside
  EXPECT_EQ(buffer.revision(), 6);
  buffer.blit(grid(1, 1, {R}), -1, -1);
  EXPECT_EQ(buffer.revision(), 7);
  EXPECT_EQ(buffer.pixels(), std::vector<Color>(4, 0));

  // Reads never count.
  buffer.get(0, 0);
  buffer.contains(0, 0);
  buffer.opaqueCount();
  buffer.crop(0, 0, 1, 1);
  EXPECT_EQ(buffer.revision(), 7);

  // touch answers the revision from before the step, so it gives 7 and leaves 8.
  EXPECT_EQ(buffer.touch(), 7);
  EXPECT_EQ(buffer.revision(), 8);
}

TEST(PixelBuffer, CopyIsIndependentAndStartsAtZero) {
  PixelBuffer buffer = grid(2, 1, {R, G});
  // Raises the revision to 7 without changing a pixel, so that a copy starting at 0 can be told
  // from one that inherits the number.
  for (int i = 0; i < 7; ++i) buffer.touch();
  PixelBufferPtr copy = buffer.copy();
  EXPECT_EQ(copy->revision(), 0);
  EXPECT_EQ(buffer.revision(), 7);
  EXPECT_EQ(copy->pixels(), buffer.pixels());
  copy->set(0, 0, W);
  EXPECT_EQ(buffer.get(0, 0), R);
}

TEST(PixelBuffer, CopyFromNeedsTheSameSize) {
  // Both buffers hold 128 pixels, so a check of array lengths alone would accept the copy and
  // scramble the rows.
  PixelBuffer target = grid(8, 16, std::vector<Color>(128, R));
  PixelBuffer wide(16, 8);  // same element count, other shape
  try {
    target.copyFrom(wide);
    FAIL() << "copied a 16x8 buffer into an 8x16 one";
  } catch (const ArgumentError& error) {
    EXPECT_STREQ(error.what(), "Size mismatch: 16x8");
  }
  // The refusal comes before anything is written: neither pixels nor revision have moved.
  EXPECT_EQ(target.pixels(), std::vector<Color>(128, R));
  EXPECT_EQ(target.revision(), 0);

  PixelBuffer source = grid(2, 1, {G, B});
  PixelBuffer into(2, 1);
  into.copyFrom(source);
  EXPECT_EQ(into.pixels(), source.pixels());
  EXPECT_EQ(source.revision(), 0);

  // Copying a buffer onto itself keeps its pixels and still counts as a write, the second after
  // the copy from source.
  into.copyFrom(into);
  EXPECT_EQ(into.pixels(), (std::vector<Color>{G, B}));
  EXPECT_EQ(into.revision(), 2);
}

TEST(PixelBuffer, CropFillsOutsideWithZero) {
  PixelBuffer one = grid(1, 1, {R});
  // The cut starts one pixel above and left of the source, so source pixel (0, 0) lands at (1, 1)
  // with zeros around it.
  EXPECT_EQ(one.crop(-1, -1, 3, 3)->pixels(), (std::vector<Color>{_, _, _,
                                                                   _, R, _,
                                                                   _, _, _}));
  PixelBuffer source = grid(3, 2, {R, G, B,
                                   W, K, R});
  struct Case {
    int x, y, w, h;
    std::vector<Color> expected;
  };
  // Take {2, -1, 2, 2}: it covers columns 2 and 3 and rows -1 and 0. Of these only (2, 0), which
  // is B, lies in the source, and it lands at (0, 1) of the result. A cut of size 0 by 0 is valid
  // and empty.
  const Case cases[] = {
      {0, 0, 3, 2, {R, G, B, W, K, R}},
      {1, 1, 2, 1, {K, R}},
      {2, -1, 2, 2, {_, _,
                     B, _}},
      {-2, 1, 3, 1, {_, _, W}},
      {3, 0, 2, 2, {_, _, _, _}},   // just right of the source
      {-5, -5, 2, 2, {_, _, _, _}},  // wholly above left
      {0, 2, 1, 1, {_}},
      {1, 0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    PixelBufferPtr cut = source.crop(c.x, c.y, c.w, c.h);
    EXPECT_EQ(cut->width(), c.w);
    EXPECT_EQ(cut->height(), c.h);
    EXPECT_EQ(cut->pixels(), c.expected) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    // A crop is a new buffer with a revision of its own, starting at 0.
    EXPECT_EQ(cut->revision(), 0);
  }
  EXPECT_EQ(source.revision(), 0);
}

TEST(PixelBuffer, BlitClipsToTheDestination) {
  PixelBuffer source = grid(2, 2, {R, G,
                                   B, W});
  struct Case {
    int x, y;
    std::vector<Color> expected;
  };
  // Take {-1, 2}: source column 0 falls off the left edge and source row 1 off the bottom, so only
  // G at source (1, 0) remains, and it lands at (0, 2). The last two cases lie just outside on the
  // right and the left.
  const Case cases[] = {
      {0, 0, {R, G, _,
              B, W, _,
              _, _, _}},
      {2, 2, {_, _, _,
              _, _, _,
              _, _, R}},
      {-1, -1, {W, _, _,
                _, _, _,
                _, _, _}},
      {-1, 2, {_, _, _,
               _, _, _,
               G, _, _}},
      {2, -1, {_, _, B,
               _, _, _,
               _, _, _}},
      {3, 0, std::vector<Color>(9, 0)},
      {-2, 0, std::vector<Color>(9, 0)},
  };
  for (const auto& c : cases) {
    PixelBuffer target(3, 3);
    target.blit(source, c.x, c.y);
    EXPECT_EQ(target.pixels(), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(target.revision(), 1);
  }
  // A source larger than the destination on every side.
  PixelBuffer big = grid(4, 4, {K, K, K, K,
                                K, R, G, K,
                                K, B, W, K,
                                K, K, K, K});
  PixelBuffer small(2, 2);
  // The offset of -1 puts source pixel (1, 1) at (0, 0), so the 2 by 2 target receives the middle
  // of the source and none of its K border. Clipping has to work on all four sides at once.
  small.blit(big, -1, -1);
  EXPECT_EQ(small.pixels(), (std::vector<Color>{R, G, B, W}));
}

TEST(PixelBuffer, BlitSkipsOnlyAlphaZeroWhenAsked) {
  // 0x01000000 has the lowest alpha above zero: it is nearly invisible but must still be stored,
  // whereas the pixels on either side of it are skipped.
  PixelBuffer source = grid(3, 1, {Clear, 0x01000000u, 0});
  PixelBuffer kept = grid(3, 1, {R, R, R});
  kept.blit(source, 0, 0, /*skipTransparent=*/true);
  EXPECT_EQ(kept.pixels(), (std::vector<Color>{R, 0x01000000u, R}));
  EXPECT_EQ(kept.revision(), 1);

  PixelBuffer overwritten = grid(3, 1, {R, R, R});
  overwritten.blit(source, 0, 0);
  EXPECT_EQ(overwritten.pixels(), source.pixels()) << "no blending: values are stored unchanged";
}

TEST(PixelBuffer, BlitOntoItselfCopiesThePixelsItHadBefore) {
  PixelBuffer buffer = grid(3, 3, {R, G, B,
                                   W, K, R,
                                   G, B, W});
  // Source and destination overlap. A plain pass in row order would first write R over the K at
  // (1, 1) and then read that R for (2, 2); the expected K there shows that the old pixels are
  // used.
  buffer.blit(buffer, 1, 1);
  EXPECT_EQ(buffer.pixels(), (std::vector<Color>{R, G, B,
                                                 W, R, G,
                                                 G, W, K}));
  EXPECT_EQ(buffer.revision(), 1);

  // Shifted the other way, each pixel takes its right neighbour's old value. The last column has
  // no source pixel and keeps what it had.
  buffer.blit(buffer, -1, 0);
  EXPECT_EQ(buffer.pixels(), (std::vector<Color>{G, B, B,
                                                 R, G, G,
                                                 W, K, K}));
}

TEST(PixelBuffer, OpaqueCountTestsAlphaNotZero) {
  PixelBuffer buffer = grid(4, 1, {0x01000000u, Clear, 0, W});
  // The two counted are 0x01000000 and W; a pixel counts as soon as its alpha is not zero, however
  // faint.
  EXPECT_EQ(buffer.opaqueCount(), 2);
  EXPECT_EQ(PixelBuffer(0, 0).opaqueCount(), 0);
}

// The count is remembered between writes: after any write, and in copies made before or after a count,
// it must be the count of the pixels the buffer holds then.
TEST(PixelBuffer, RememberedOpaqueCountFollowsEveryWriteAndCopy) {
  // Counts from the pixels themselves, as the reference for the remembered number. The const
  // parameter selects the const pixels(), which does not make the buffer forget its count.
  const auto plainCount = [](const PixelBuffer& b) {
    return std::count_if(b.pixels().begin(), b.pixels().end(), [](Color c) { return (c >> 24) != 0; });
  };
  struct Case {
    const char* name;
    // The result is returned by value, so the cases that return b hand back a copy of it, and the
    // remembered count has to be right across that copy as well.
    std::function<PixelBuffer(PixelBuffer& counted)> change;  // answers the buffer to count again
  };
  const std::vector<Case> cases = {
      {"set an opaque pixel", [](PixelBuffer& b) { b.set(1, 0, R); return b; }},
      {"set a pixel clear", [](PixelBuffer& b) { b.set(0, 0, _); return b; }},
      {"fill", [](PixelBuffer& b) { b.fill(W); return b; }},
      {"copyFrom", [](PixelBuffer& b) { b.copyFrom(grid(3, 1, {_, _, _})); return b; }},
      {"blit", [](PixelBuffer& b) { b.blit(grid(2, 1, {G, G}), 1, 0); return b; }},
      {"bulk write then touch", [](PixelBuffer& b) { b.pixels()[2] = B; b.touch(); return b; }},
      // Writers that fill a buffer nobody has seen yet may leave the revision where it was.
      {"bulk write without touch", [](PixelBuffer& b) { b.pixels()[2] = B; return b; }},
      {"write through data() without touch", [](PixelBuffer& b) { b.data()[0] = _; return b; }},
      {"a fresh copy written without touch", [](PixelBuffer& b) {
         // The copy is made from a buffer already counted, then changed through its array with its
         // revision still at 0. Nothing but handing out the writable array can tell it that the
         // old count no longer holds.
         PixelBufferPtr copy = b.copy();
         copy->pixels()[1] = G;
         return *copy;
       }},
      {"a fresh copy cleared through data() without touch", [](PixelBuffer& b) {
         PixelBufferPtr copy = b.copy();
         copy->data()[0] = _;
         return *copy;
       }},
      {"assigned another buffer", [](PixelBuffer& b) { b = grid(3, 1, {_, _, _}); return b; }},
      {"assigned a counted buffer at the same revision", [](PixelBuffer& b) {
         // Two opaque pixels against one in b, and the loop brings both to the same revision. A
         // count remembered by revision number alone would be taken for current after the
         // assignment and answer 1 instead of 2.
         PixelBuffer other = grid(3, 1, {_, G, G});
         while (other.revision() < b.revision()) other.touch();
         other.opaqueCount();
         b = other;
         return b;
       }},
      {"a copy written as often as the original was", [](PixelBuffer& b) {
         // copy() starts again at revision 0, and the loop writes until the numbers match. The
         // copy then has two opaque pixels at the revision at which the original had one.
         PixelBuffer copy = *b.copy();
         while (copy.revision() < b.revision()) copy.set(1, 0, G);
         return copy;
       }},
      {"a value copy written once", [](PixelBuffer& b) {
         // The copy constructor, unlike copy(), keeps the revision, and may bring the remembered
         // count with it; the set that follows must drop that count.
         PixelBuffer copy(b);
         copy.set(2, 0, R);
         return copy;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PixelBuffer buffer = grid(3, 1, {R, _, _});
    // Writes a transparent pixel over a transparent one: the revision rises to 1 while the count
    // stays at 1.
    buffer.set(2, 0, _);  // a revision above 0
    // Taking the count here is part of the setup, because without it there would be nothing
    // remembered to go stale.
    ASSERT_EQ(buffer.opaqueCount(), 1);
    const PixelBuffer after = c.change(buffer);
    EXPECT_EQ(after.opaqueCount(), plainCount(after));
  }
}

// The remembered count is forgotten by every write and by nothing else: a reader, the engine's own
// readers of a buffer they hold through a non-const pointer included, neither makes the count be taken
// again nor takes the array a copy shares. Any set forgets, even of the colour already there.
TEST(PixelBuffer, ReadersKeepTheRememberedCountAndWritersForgetIt) {
  struct Case {
    const char* what;
    std::function<void(const PixelBufferPtr&)> use;
    bool writes;
  };
  // The pointer is to a non-const buffer, so a plain b->pixels() or b->data() picks the writable
  // overload and counts as a write even if nothing is stored. Readers go through std::as_const to
  // avoid that, and the scaling and GIF calls must behave as readers too.
  const Case cases[] = {
      {"const pixels()", [](const PixelBufferPtr& b) { (void)std::as_const(*b).pixels(); }, false},
      {"const data()", [](const PixelBufferPtr& b) { (void)std::as_const(*b).data(); }, false},
      {"get, copy and crop",
       [](const PixelBufferPtr& b) { (void)b->get(0, 0), (void)b->copy(), (void)b->crop(0, 0, 2, 1); }, false},
      {"upscaled", [](const PixelBufferPtr& b) { (void)upscale(b, 2); }, false},
      {"a GIF frame",
       [](const PixelBufferPtr& b) {
         (void)Gif::encode({{b}, {100}});
       },
       false},
      {"set to the colour already there", [](const PixelBufferPtr& b) { b->set(0, 0, R); }, true},
      {"set", [](const PixelBufferPtr& b) { b->set(1, 0, G); }, true},
      {"writable pixels()", [](const PixelBufferPtr& b) { (void)b->pixels(); }, true},
      {"writable data()", [](const PixelBufferPtr& b) { (void)b->data(); }, true},
      {"fill", [](const PixelBufferPtr& b) { b->fill(W); }, true},
      {"blit", [](const PixelBufferPtr& b) { b->blit(grid(1, 1, {G}), 2, 0); }, true},
      {"copyFrom",
       [](const PixelBufferPtr& b) {
         b->copyFrom(grid(3, 1, {_, G, _}));
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto buffer = std::make_shared<PixelBuffer>(grid(3, 1, {R, _, _}));
    // A value copy that shares the array with buffer. It stays untouched, so its address shows
    // below whether buffer was made to take an array of its own.
    const PixelBuffer sharing(*buffer);
    // Makes the buffer remember its count before the tally is read, so this first count is not
    // included in the difference.
    ASSERT_EQ(buffer->opaqueCount(), 1);
    const std::int64_t before = opaqueCountsOnThisThread();
    c.use(buffer);
    // Asks again after the use: a reader leaves the number remembered and no new count is taken,
    // while a writer forces exactly one.
    const std::int64_t count = buffer->opaqueCount();
    EXPECT_EQ(opaqueCountsOnThisThread() - before, c.writes ? 1 : 0) << "counts taken";
    // Read through const so that this check does not itself ask for the writable array.
    const PixelVector& now = std::as_const(*buffer).pixels();
    EXPECT_EQ(count, std::count_if(now.begin(), now.end(), [](Color p) { return (p >> 24) != 0; }));
    // The address is compared for readers only, since a writer has to leave the shared array to
    // keep the copy unchanged.
    if (!c.writes) {
      EXPECT_EQ(std::as_const(*buffer).data(), sharing.data()) << "a reader took the shared array for its own";
    }
  }
}

// A blank buffer reads as zeros without owning an array. Operations that would leave it all zero
// must keep it that way, while still counting as writes where they are writes.
TEST(PixelBuffer, BlankBufferAllocatesOnlyWhenItsArrayIsReached) {
  struct Case {
    const char* what;
    std::function<void(PixelBuffer&)> use;
    bool allocates;
    std::vector<Color> expected;
    std::int64_t revision;
  };
  // Allocation and revision move separately. Filling with 0 raises the revision to 1 but needs no
  // array, whereas asking for data() creates the array and leaves the revision at 0, even though a
  // pixel is then stored through it.
  const Case cases[] = {
      {"get", [](PixelBuffer& b) { EXPECT_EQ(b.get(1, 0), 0u); }, false, {_, _}, 0},
      {"opaqueCount", [](PixelBuffer& b) { EXPECT_EQ(b.opaqueCount(), 0); }, false, {_, _}, 0},
      {"copy stays blank",
       [](PixelBuffer& b) {
         PixelBufferPtr copy = b.copy();
         // Has to come before the pixels are read, because reaching for the copy's array on the
         // next line allocates it. That allocation must not spread to b, which is expected to stay
         // blank.
         EXPECT_FALSE(copy->isAllocated());
         EXPECT_EQ(copy->pixels(), (std::vector<Color>{_, _}));
       },
       false, {_, _}, 0},
      {"crop", [](PixelBuffer& b) { EXPECT_EQ(b.crop(-1, 0, 3, 1)->pixels(), (std::vector<Color>{_, _, _})); },
       false, {_, _}, 0},
      {"source of a transparent-skipping blit",
       [](PixelBuffer& b) {
         PixelBuffer target = grid(3, 1, {R, R, R});
         // The blank source has nothing but transparent pixels to skip, so the target keeps its
         // colours, though its revision still rises.
         target.blit(b, 1, 0, /*skipTransparent=*/true);
         EXPECT_EQ(target.pixels(), (std::vector<Color>{R, R, R}));
         EXPECT_EQ(target.revision(), 1);
       },
       false, {_, _}, 0},
      {"source of a blit onto colours",
       [](PixelBuffer& b) {
         PixelBuffer target = grid(3, 1, {R, R, R});
         // Without skipping, the blank source does overwrite: its two zeros land in columns 1 and
         // 2, without an array being made for the source.
         target.blit(b, 1, 0);
         EXPECT_EQ(target.pixels(), (std::vector<Color>{R, _, _}));
       },
       false, {_, _}, 0},
      {"source of a blit onto a blank buffer",
       [](PixelBuffer& b) {
         PixelBuffer target(3, 1);
         // Zeros onto zeros change nothing, so the target stays without an array too, yet the
         // write is counted.
         target.blit(b, 0, 0);
         EXPECT_FALSE(target.isAllocated());
         EXPECT_EQ(target.revision(), 1);
       },
       false, {_, _}, 0},
      {"blit onto itself", [](PixelBuffer& b) { b.blit(b, 1, 0); }, false, {_, _}, 1},
      {"fill with 0", [](PixelBuffer& b) { b.fill(0); }, false, {_, _}, 1},
      {"copyFrom a blank buffer", [](PixelBuffer& b) { b.copyFrom(PixelBuffer(2, 1)); }, false, {_, _}, 1},
      {"set outside", [](PixelBuffer& b) { b.set(2, 0, G); }, false, {_, _}, 0},
      {"set inside", [](PixelBuffer& b) { b.set(1, 0, G); }, true, {_, G}, 1},
      {"fill with a colour", [](PixelBuffer& b) { b.fill(R); }, true, {R, R}, 1},
      {"copyFrom colours", [](PixelBuffer& b) { b.copyFrom(grid(2, 1, {B, W})); }, true, {B, W}, 1},
      {"blit of colours", [](PixelBuffer& b) { b.blit(grid(1, 1, {K}), 0, 0); }, true, {K, _}, 1},
      {"const pixels", [](PixelBuffer& b) { EXPECT_EQ(std::as_const(b).pixels().size(), 2u); }, true, {_, _}, 0},
      {"data", [](PixelBuffer& b) { b.data()[0] = W; }, true, {W, _}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PixelBuffer buffer(2, 1);
    ASSERT_FALSE(buffer.isAllocated());
    c.use(buffer);
    // The order of these checks matters: pixels() below allocates the array, so asking afterwards
    // would always find it allocated.
    EXPECT_EQ(buffer.isAllocated(), c.allocates);
    EXPECT_EQ(buffer.revision(), c.revision);
    EXPECT_EQ(buffer.pixels(), c.expected);
  }

  // Onto a buffer that has its array, a blank source writes its zeros like any other.
  PixelBuffer colours = grid(2, 1, {R, G});
  colours.copyFrom(PixelBuffer(2, 1));
  EXPECT_EQ(colours.pixels(), (std::vector<Color>{_, _}));
  EXPECT_EQ(colours.revision(), 1);
}

TEST(PixelBuffer, ReadersArrivingTogetherShareOneFirstAllocation) {
  // Repeated because threads meet at the first allocation only by chance; each round needs a new
  // blank buffer, as the first reader uses the opportunity up.
  for (int round = 0; round < 20; ++round) {
    const PixelBuffer buffer(64, 64);
    std::vector<const Color*> seen(4, nullptr);
    std::vector<std::thread> readers;
    // Each thread writes its own slot of a vector that is already full size, so the threads do not
    // disturb each other. The index is captured by value because the loop goes on changing it.
    for (std::size_t i = 0; i < seen.size(); ++i) readers.emplace_back([&, i] { seen[i] = buffer.data(); });
    for (std::thread& reader : readers) reader.join();
    // Differing pointers would mean that two readers each made an array, leaving one with an array
    // the buffer does not use. The slots are read after the joins.
    for (const Color* pointer : seen) EXPECT_EQ(pointer, seen[0]);
    EXPECT_EQ(buffer.pixels().size(), 64u * 64u);
    EXPECT_EQ(buffer.pixels().data(), seen[0]);
  }
}

TEST(PixelBuffer, ValueCopiesKeepPixelsRevisionAndBlankness) {
  PixelBuffer written = grid(2, 1, {R, G});
  // Raises the revision to 1, to show that copying by value keeps it where copy() would start
  // again at 0.
  written.touch();
  const PixelBuffer copied = written;  // NOLINT: the copy is the point
  EXPECT_EQ(copied.pixels(), written.pixels());
  EXPECT_EQ(copied.revision(), 1);

  PixelBuffer assigned(5, 5);
  // Assignment replaces the size as well as the pixels, and a blank source leaves the target
  // without an array.
  assigned = PixelBuffer(3, 1);
  EXPECT_FALSE(assigned.isAllocated());
  EXPECT_EQ(assigned.width(), 3);
  assigned = written;
  EXPECT_EQ(assigned.pixels(), (std::vector<Color>{R, G}));
  EXPECT_EQ(assigned.revision(), 1);

  // Writes to the original after both copies were made; if they share its array, the write must
  // not reach them.
  written.set(0, 0, B);
  EXPECT_EQ(copied.pixels(), (std::vector<Color>{R, G})) << "copies are independent of later writes";
  EXPECT_EQ(assigned.pixels(), (std::vector<Color>{R, G}));
}

}  // namespace pixel_buffer_test
}  // namespace quorvel
