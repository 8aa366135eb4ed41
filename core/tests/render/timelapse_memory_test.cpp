// What a timelapse holds: pictures come back pixel for pixel whatever their size, tiles a stroke did not
// touch are shared with the picture before, a long session of a large drawing stays within its memory,
// and pictures that each change everything are thinned before they pass it.
#include "core/src/render/timelapse.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/src/base/errors.h"

namespace quorvel {
namespace timelapse_memory_test {

// A 512 x 512 drawing: sky, ground and some noise in the ground, like a painted background.
PixelBuffer drawing() {
  PixelBuffer picture(512, 512);
  std::mt19937 rng(3);
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) {
      const Color base = y < 300 ? 0xFF5080C0 : 0xFF406030;
      picture.set(x, y, y >= 300 && rng() % 7 == 0 ? base + 0x000A0A0A : base);
    }
  }
  return picture;
}

TEST(TimelapseMemory, PicturesComeBackExactlyAtAnySize) {
  const std::pair<int, int> sizes[] = {{1, 1}, {64, 64}, {65, 3}, {130, 70}, {512, 512}};
  for (const auto& [w, h] : sizes) {
    Timelapse timelapse;
    std::mt19937 rng(static_cast<unsigned>(w * 1000 + h));
    PixelBuffer picture(w, h);
    for (int round = 0; round < 3; ++round) {
      for (int i = 0; i < 5; ++i) picture.set(static_cast<int>(rng() % w), static_cast<int>(rng() % h), rng());
      timelapse.capture(picture);
      const std::string context = std::to_string(w) + "x" + std::to_string(h) + " round " + std::to_string(round);
      ASSERT_EQ(timelapse.frame(static_cast<int>(timelapse.size()) - 1)->pixels(), picture.pixels()) << context;
    }
  }
  Timelapse empty;
  EXPECT_THROW(empty.frame(0), RangeError);
}

TEST(TimelapseMemory, TilesAStrokeDidNotTouchAreShared) {
  Timelapse timelapse;
  PixelBuffer picture = drawing();
  timelapse.capture(picture);
  picture.set(100, 100, 0xFFFFFFFF);  // one pixel: one tile of 64
  timelapse.capture(picture);
  const TimelapseCapture newest = *timelapse.newest();
  ASSERT_EQ(newest.picture->tiles().size(), 64u);
  // Within the timelapse, only the touched tile was stored anew: a picture's own tiles plus one.
  const std::int64_t oneTile = static_cast<std::int64_t>(newest.picture->tiles()[1 * 8 + 1]->size());
  Timelapse single;
  single.capture(drawing());
  EXPECT_EQ(timelapse.heldBytes() - single.heldBytes(),
            oneTile + static_cast<std::int64_t>(sizeof(TimelapsePicture) + 64 * sizeof(std::shared_ptr<const Bytes>)));
}

TEST(TimelapseMemory, SixHundredCapturesOfALargeDrawingStayWithinTheLimit) {
  Timelapse timelapse;
  PixelBuffer picture = drawing();
  std::mt19937 rng(9);
  // Short strokes all over the canvas, one capture after each.
  for (int step = 0; step < 600; ++step) {
    const int x = static_cast<int>(rng() % 500), y = static_cast<int>(rng() % 500);
    for (int i = 0; i < 12; ++i) picture.set(x + i, y + i / 3, 0xFF000000u | (rng() & 0xFFFFFF));
    ASSERT_TRUE(timelapse.capture(picture));
  }
  EXPECT_EQ(timelapse.size(), 600u);
  EXPECT_LE(timelapse.heldBytes(), Timelapse::kMaxBytes);
  // As plain copies they would hold 600 MiB.
  EXPECT_LT(timelapse.heldBytes() * 6, std::int64_t{600} << 20);
  EXPECT_EQ(timelapse.frame(599)->pixels(), picture.pixels());
}

TEST(TimelapseMemory, PicturesThatChangeEverythingAreThinnedWithinTheLimit) {
  Timelapse timelapse;
  std::mt19937 rng(5);
  PixelBuffer picture(512, 512);
  // Noise does not deflate: each picture holds about 1 MiB of its own.
  for (int step = 0; step < 110; ++step) {
    for (Color& c : picture.pixels()) c = rng();
    picture.touch();
    ASSERT_TRUE(timelapse.capture(picture));
    ASSERT_LE(timelapse.heldBytes(), Timelapse::kMaxBytes) << step;
  }
  EXPECT_LT(timelapse.size(), 110u);
  EXPECT_EQ(timelapse.steps, 110);
  EXPECT_EQ(timelapse.frame(static_cast<int>(timelapse.size()) - 1)->pixels(), picture.pixels());
}

TEST(TimelapseMemory, EncodingApartAndAddingInOrderEqualsCapturing) {
  Timelapse together;
  Timelapse apart;
  PixelBuffer picture = drawing();
  for (int step = 0; step < 4; ++step) {
    if (step != 2) picture.set(10 * step, 5, 0xFF112233);  // the third capture repeats the second
    together.capture(picture);
    TimelapseCapture encoded = Timelapse::encode(picture.copy(), apart.newest());
    EXPECT_EQ(encoded.picture == nullptr, step == 2) << step;
    apart.add(std::move(encoded));
  }
  ASSERT_EQ(apart.size(), together.size());
  EXPECT_EQ(apart.steps, together.steps);
  EXPECT_EQ(apart.heldBytes(), together.heldBytes());
  for (int i = 0; i < static_cast<int>(apart.size()); ++i) EXPECT_EQ(apart.frame(i)->pixels(), together.frame(i)->pixels());
  EXPECT_THROW(Timelapse::encode(nullptr, std::nullopt), ArgumentError);
}

}  // namespace timelapse_memory_test
}  // namespace quorvel
