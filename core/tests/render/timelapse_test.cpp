// The session timelapse (what it keeps, the working time, the thinning at its limit and the GIF that
// gifsicle reads back) and the pixel difference of two pictures.
#include "core/src/render/timelapse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/src/base/errors.h"

namespace quorvel {
namespace timelapse_test {

using namespace std::chrono_literals;

PixelBuffer pictureOf(Color c, int width = 1, int height = 1) {
  PixelBuffer p(width, height);
  p.fill(c);
  return p;
}

// Counts from the clock's epoch, not from a calendar day. The tests use only the differences
// between such points.
Timelapse::TimePoint at(int hours, int minutes, int seconds) {
  return Timelapse::TimePoint(std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds));
}

// What gifsicle reports: the logical screen and each image's delay in milliseconds.
struct GifInfo {
  std::string screen;
  std::vector<int> delaysMs;
};

// Writes the GIF to the test output directory and parses what gifsicle prints about it, so the
// tools must be on the path of the shell. A screen size that is not found leaves the string empty,
// and an image without a delay adds no entry.
GifInfo gifsicleInfo(const Bytes& gif, const std::string& name) {
  const std::string path = std::string(QUORVEL_TEST_OUTPUT_DIR) + "/" + name;
  // The stream is a temporary: it is flushed and closed at the end of this statement, before
  // gifsicle opens the file.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(gif.data()), static_cast<std::streamsize>(gif.size()));
  // Error output is folded into the same text, so a failing run shows gifsicle's own message in
  // the check on pclose().
  const std::string command = "gifsicle --info '" + path + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string text;
  std::array<char, 4096> chunk{};
  while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) text.append(chunk.data(), n);
  EXPECT_EQ(pclose(pipe), 0) << text;
  GifInfo info;
  std::smatch m;
  if (std::regex_search(text, m, std::regex("logical screen (\\d+x\\d+)"))) info.screen = m[1];
  // GIF delays are whole hundredths of a second, hence two decimals: "7.50s" becomes 7 * 1000 + 50
  // * 10 = 7500. The regex needs a name because the iterator refers to it throughout the loop.
  const std::regex delay("delay (\\d+)\\.(\\d\\d)s");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), delay); it != std::sregex_iterator(); ++it) {
    info.delaysMs.push_back(std::stoi((*it)[1]) * 1000 + std::stoi((*it)[2]) * 10);
  }
  return info;
}

TEST(Timelapse, KeepsOnlyChangedPicturesButCountsEveryStep) {
  Timelapse timelapse;
  PixelBuffer picture = pictureOf(0xFF112233, 2, 2);
  EXPECT_TRUE(timelapse.capture(picture));
  EXPECT_FALSE(timelapse.capture(picture));
  EXPECT_EQ(timelapse.size(), 1u);
  EXPECT_EQ(timelapse.steps, 2);
  // The kept picture is a copy: painting on afterwards changes nothing in it.
  picture.set(0, 0, 0xFFFFFFFF);
  EXPECT_EQ(timelapse.frame(0)->get(0, 0), 0xFF112233u);
  EXPECT_TRUE(timelapse.capture(picture));
  // Same pixels at another size is another picture.
  EXPECT_TRUE(timelapse.capture(pictureOf(0, 4, 1)));
  // 4 x 1 and 1 x 4 hold the same four zero pixels, so comparing the pixel data alone would take
  // this picture for a repeat.
  EXPECT_TRUE(timelapse.capture(pictureOf(0, 1, 4)));
  EXPECT_EQ(timelapse.size(), 4u);
  EXPECT_EQ(timelapse.maxFrames(), 600);
}

// A gap counts for at most 120 s. In the first case the gaps are 30 s and 570 s, which gives 30 +
// 120 = 150 s. In the backward case the step to t0 - 50s adds nothing, and the one from there to
// t0 - 20s adds 30 s.
TEST(Timelapse, WorkingTimeCutsLongPausesShort) {
  struct Case {
    const char* what;
    std::vector<std::optional<Timelapse::TimePoint>> times;
    std::chrono::microseconds working;
  };
  const Timelapse::TimePoint t0 = at(10, 0, 0);
  const Case cases[] = {
      {"30 s and a ten-minute pause", {at(10, 0, 0), at(10, 0, 30), at(10, 10, 0)}, 150s},
      {"exactly 120 s counts in full", {t0, t0 + 120s}, 120s},
      {"one microsecond more counts as 120 s", {t0, t0 + 120s + 1us}, 120s},
      {"a capture before the previous adds nothing but moves the mark back", {t0, t0 - 50s, t0 - 20s}, 30s},
      {"captures without a time change nothing", {t0, std::nullopt, t0 + 10s}, 10s},
      {"the first timed capture only sets the mark", {t0}, 0s},
  };
  for (const Case& c : cases) {
    Timelapse timelapse;
    Color colour = 0xFF000000;
    // The colour goes up by one for each capture, so no picture repeats the one before it.
    for (const auto& time : c.times) timelapse.capture(pictureOf(colour++), time);
    EXPECT_EQ(timelapse.workingTime(), c.working) << c.what;
    EXPECT_EQ(timelapse.lastAt(), c.times.back().has_value() ? c.times.back() : c.times.front()) << c.what;
  }
}

TEST(Timelapse, ThinsToEveryOtherPictureAndTheNewestAtTheLimit) {
  Timelapse timelapse;
  for (Color i = 1; i <= 600; ++i) EXPECT_TRUE(timelapse.capture(pictureOf(0xFF000000 | i)));
  EXPECT_EQ(timelapse.size(), 600u);
  EXPECT_TRUE(timelapse.capture(pictureOf(0xFF000000 | 601)));
  ASSERT_EQ(timelapse.size(), 301u);
  for (int k = 0; k < 301; ++k) {
    // Of the pictures 1 to 601 the odd ones remain: 1, 3, 5 and so on up to 601, which makes 301.
    // The newest is among them.
    EXPECT_EQ(timelapse.frame(k)->get(0, 0), 0xFF000000u | static_cast<Color>(2 * k + 1)) << k;
  }
  // It grows again up to the limit and halves once more, still keeping the newest.
  for (Color i = 602; i <= 900; ++i) timelapse.capture(pictureOf(0xFF000000 | i));
  // 301 pictures plus the 299 from 602 to 900 fill the limit of 600 exactly, so the next capture
  // is the one that thins again.
  EXPECT_EQ(timelapse.size(), 600u);
  timelapse.capture(pictureOf(0xFF000000 | 901));
  EXPECT_EQ(timelapse.size(), 301u);
  EXPECT_EQ(timelapse.frame(300)->get(0, 0), 0xFF000000u | 901);
  EXPECT_EQ(timelapse.steps, 901);
}

TEST(Timelapse, FrameAtRoundsThePositionHalfAwayFromZero) {
  struct Case {
    int pictures;
    double t;
    int index;
  };
  // The position is t times the last index, kept within the range: 0.5 * 3 = 1.5 goes to 2. For 3
  // pictures at 0.25 and 5 at 0.125 the product is exactly 0.5, which must give 1; rounding half
  // to even would give 0. No pictures and NaN both give 0.
  const Case cases[] = {{0, 0.5, 0},  {1, 0.5, 0},  {4, 0.5, 2},  {4, 1.7, 3}, {4, -2.0, 0},
                        {4, 0.0, 0},  {4, 1.0, 3},  {3, 0.25, 1}, {5, 0.125, 1}, {4, std::nan(""), 0}};
  for (const Case& c : cases) {
    Timelapse timelapse;
    for (int i = 0; i < c.pictures; ++i) timelapse.capture(pictureOf(0xFF000000u | static_cast<Color>(i)));
    EXPECT_EQ(timelapse.frameAt(c.t), c.index) << c.pictures << " pictures at " << c.t;
  }
}

TEST(Timelapse, GifDelaysAddUpToAboutFifteenSecondsAsGifsicleReadsThem) {
  struct Case {
    int pictures;
    int scale;
    std::string screen;
    int delayMs;  // every picture but the last, which lasts 1000 ms
  };
  // The delay is 15000 ms divided by the number of pictures, cut down to a whole hundredth of a
  // second: 15000 / 7 = 2142.8 gives 2140, and 15000 / 600 = 25 gives 20. For one picture the 0 is
  // never read.
  const Case cases[] = {{1, 1, "16x16", 0}, {2, 1, "16x16", 7500}, {7, 1, "16x16", 2140}, {600, 1, "16x16", 20},
                        {3, 3, "48x48", 5000}};
  for (const Case& c : cases) {
    Timelapse timelapse;
    for (int i = 0; i < c.pictures; ++i) {
      // Three colours only, so the GIF writer has no colours to merge.
      PixelBuffer picture = pictureOf(0xFF204060, 16, 16);
      picture.set(i / 256, 0, 0xFF000000);
      // The white point visits all 256 positions and then starts over, while the black one moves a
      // column every 256 pictures, so picture 256 differs from picture 0. White is set last and
      // wins where the two meet.
      picture.set(i % 16, (i / 16) % 16, 0xFFFFFFFF);
      ASSERT_TRUE(timelapse.capture(picture));
    }
    // The picture count is part of the file name and differs in each case, so no case overwrites
    // the file of another.
    const GifInfo info = gifsicleInfo(timelapse.toGif(c.scale), "timelapse-" + std::to_string(c.pictures) + ".gif");
    EXPECT_EQ(info.screen, c.screen) << c.pictures;
    ASSERT_EQ(info.delaysMs.size(), static_cast<std::size_t>(c.pictures));
    for (int i = 0; i + 1 < c.pictures; ++i) EXPECT_EQ(info.delaysMs[static_cast<std::size_t>(i)], c.delayMs) << i;
    EXPECT_EQ(info.delaysMs.back(), 1000);
  }
}

TEST(Timelapse, GifFitsOlderPicturesToTheNewestSizeAndEnlargesThem) {
  Timelapse timelapse;
  PixelBuffer wide(3, 1, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF});
  timelapse.capture(wide);
  timelapse.capture(pictureOf(0xFFFFFFFF, 2, 2));
  const Bytes gif = timelapse.toGif(2);
  // The newest picture is 2 x 2 and the scale 2, so the screen is 4 x 4 although the first picture
  // was 3 wide.
  EXPECT_EQ(gifsicleInfo(gif, "timelapse-fitted.gif").screen, "4x4");
  EXPECT_THROW(Timelapse().toGif(1), StateError);
  // EXPECT_THROW checks the type alone, so the message is read here. This block would pass
  // silently if nothing were thrown, which the check before it rules out.
  try {
    Timelapse().toGif(1);
  } catch (const StateError& e) {
    EXPECT_STREQ(e.what(), "Timelapse is empty");
  }
  EXPECT_THROW(timelapse.toGif(0), RangeError);
  // Sides past what a GIF can hold, or more pixels than the fullest timelapse at scale 1: refused before
  // anything is allocated.
  EXPECT_THROW(timelapse.toGif(40000), RangeError);
  Timelapse big;
  big.capture(pictureOf(0xFF000000, 512, 512));
  // 512 * 25 = 12800 still fits a GIF side, so here the pixel count must refuse it: 25 * 25 = 625
  // times the picture, against 600 pictures at scale 1. The 40000 above fails on the side instead,
  // as 80000 is over 65535.
  EXPECT_THROW(big.toGif(25), RangeError);
}

TEST(PixelDiff, MarksDifferingPointsAndPointsInsideOnlyOnePicture) {
  struct Case {
    const char* what;
    PixelBuffer a;
    PixelBuffer b;
    std::vector<std::uint8_t> mask;
    int width;
  };
  // Masks run row by row over the larger width and the larger height. In the last case 2 x 1
  // against 1 x 2 gives 2 x 2: (0, 0) lies in both, (1, 0) and (0, 1) in one each, and (1, 1) in
  // neither, hence 0, 1, 1, 0.
  const Case cases[] = {
      {"extra transparent column still differs", PixelBuffer(2, 2, {1, 2, 3, 4}),
       PixelBuffer(3, 2, {1, 2, 0, 3, 4, 0}), {0, 0, 1, 0, 0, 1}, 3},
      {"two pixels without alpha never differ", PixelBuffer(1, 1, {0x00FF0000}), PixelBuffer(1, 1, {0x0000FF00}), {0}, 1},
      {"alpha on one side", PixelBuffer(2, 1, {0x01000000, 0xFF000000}), PixelBuffer(2, 1, {0, 0xFF000000}), {1, 0}, 2},
      {"colour change", PixelBuffer(2, 1, {0xFF000001, 5}), PixelBuffer(2, 1, {0xFF000002, 5}), {1, 0}, 2},
      {"a point outside both never differs", PixelBuffer(2, 1, {0, 0}), PixelBuffer(1, 2, {0, 0}), {0, 1, 1, 0}, 2},
  };
  for (const Case& c : cases) {
    const PixelDiff diff = PixelDiff::compare(c.a, c.b);
    EXPECT_EQ(diff.width, c.width) << c.what;
    // The cases list no height, so it is checked through the area: six mask entries at width 3
    // demand a height of 2.
    EXPECT_EQ(diff.height * diff.width, static_cast<int>(c.mask.size())) << c.what;
    EXPECT_EQ(diff.mask, c.mask) << c.what;
    EXPECT_EQ(diff.count, std::count(c.mask.begin(), c.mask.end(), 1)) << c.what;
  }
}

}  // namespace timelapse_test
}  // namespace quorvel
