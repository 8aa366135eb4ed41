// The timeline preview's onion painter, rendered into an image and probed: the 35 % tint, the alpha
// factors by distance, the farthest skin drawn first and the current frame on top, no skins while
// playing, and the repaint rule (identity of buffers, never pixels).
#include <gtest/gtest.h>

#include <cstdlib>

#include <QImage>
#include <QPainter>

#include "app/src/screens/timeline/onion_painter.h"

namespace quorvel {
namespace onion_painter_test {

constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kYellow = 0xFFFFFF00;

PixelBufferPtr frame(std::initializer_list<std::pair<int, QRgb>> cells) {
  auto buffer = std::make_shared<PixelBuffer>(4, 4);
  for (const auto& [x, color] : cells) buffer->set(x, 0, color);
  return buffer;
}

bool near(QRgb actual, int r, int g, int b, int tolerance) {
  return std::abs(qRed(actual) - r) <= tolerance && std::abs(qGreen(actual) - g) <= tolerance &&
         std::abs(qBlue(actual) - b) <= tolerance;
}

TEST(OnionPainter, TintsThirtyFivePercentTowardsTheOpaqueTintThenScalesAlpha) {
  struct Case {
    QRgb pixel;
    std::optional<QRgb> tint;
    double factor;
    QRgb expected;
  };
  const Case cases[] = {
      // (0, 0, 255) 35 % of the way to #E06C75: 78.4, 37.8, 206.7.
      {kBlue, OnionPainter::kBeforeTint, 1.0, qRgba(78, 38, 207, 255)},
      {kBlue, OnionPainter::kBeforeTint, 0.5, qRgba(78, 38, 207, 128)},
      // White towards #98C379; a half-transparent pixel's alpha moves too: 128 + 0.35 × 127 = 172.45.
      {kWhite, OnionPainter::kAfterTint, 1.0, qRgba(219, 234, 208, 255)},
      {qRgba(255, 255, 255, 128), OnionPainter::kAfterTint, 1.0, qRgba(219, 234, 208, 172)},
      // Untinted, only the alpha scales; transparent stays transparent whatever its colour bits.
      {kYellow, std::nullopt, 0.25, qRgba(255, 255, 0, 64)},
      {0x00FF00FF, OnionPainter::kBeforeTint, 1.0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OnionPainter::shade(c.pixel, c.tint, c.factor), c.expected) << std::hex << c.pixel;
  }
}

TEST(OnionPainter, DrawsTheFarthestSkinFirstAndTheCurrentFrameLast) {
  OnionScene scene;
  scene.plain = {frame({}), frame({}), frame({}), frame({}), frame({}), frame({})};
  scene.onion = scene.plain;
  scene.current = 3;
  scene.before = 3;
  scene.after = 2;
  scene.opacity = 0.8;
  const std::vector<OnionPainter::Pass> passes = OnionPainter::passes(scene);
  ASSERT_EQ(passes.size(), 6u);
  const int frames[] = {0, 1, 2, 5, 4, 3};
  const double factors[] = {0.4, 0.6, 0.8, (1.0 - 1.0 / 3.0) * 0.8, 0.8, 1.0};
  for (std::size_t i = 0; i < passes.size(); ++i) {
    EXPECT_EQ(passes[i].frame, frames[i]) << i;
    EXPECT_NEAR(passes[i].factor, factors[i], 1e-12) << i;
    EXPECT_EQ(passes[i].onion, i < 5) << i;
  }
  EXPECT_EQ(passes[0].tint, OnionPainter::kBeforeTint);
  EXPECT_EQ(passes[3].tint, OnionPainter::kAfterTint);
  EXPECT_FALSE(passes[5].tint);

  // Near the ends only the frames that exist; while playing only the current frame.
  scene.current = 1;
  EXPECT_EQ(OnionPainter::passes(scene).size(), 4u);  // frame 0, frames 3 and 2, frame 1
  scene.playing = true;
  EXPECT_EQ(OnionPainter::passes(scene), (std::vector<OnionPainter::Pass>{{1, false, std::nullopt, 1.0}}));
}

TEST(OnionPainter, RendersTintedSkinsUnderTheCurrentFrame) {
  // Canvas 4 × 4 in a 100 × 100 area: scale floor(82 / 4) = 20, origin (10, 10); row 0 of the canvas
  // lies at y 10..29, column x at 10 + 20x.
  OnionScene scene;
  scene.plain = {frame({{0, kBlue}, {1, kRed}}),            // two before: blue under the nearer skin, red alone
                 frame({{0, kBlue}, {3, kBlue}}),           // one before: covers frame 0's blue
                 frame({{3, kYellow}}),                     // current
                 frame({{2, kWhite}})};                     // one after
  scene.onion = scene.plain;
  scene.current = 2;
  scene.before = 2;
  scene.after = 1;
  scene.opacity = 1.0;
  QImage image(100, 100, QImage::Format_ARGB32);
  {
    QPainter painter(&image);
    QImage scratch;
    OnionPainter::paint(painter, QSizeF(100, 100), scene, scratch);
  }
  const QRgb dark = OnionPainter::kCheckerDark;
  // Outside the canvas and on an empty cell: the checkerboard.
  EXPECT_EQ(image.pixel(2, 2), dark);
  EXPECT_EQ(image.pixel(15, 45), dark);
  // The nearer skin (factor 1) drawn over the farther one: exactly its own tinted colour.
  EXPECT_EQ(image.pixel(15, 15), qRgb(78, 38, 207));
  // The farther skin alone: factor 1 − 1/3, red tinted (244, 38, 41) over the dark checker (within the
  // rounding of premultiplied drawing).
  const double a = 2.0 / 3.0;
  EXPECT_TRUE(near(image.pixel(35, 15), static_cast<int>(244 * a + qRed(dark) * (1 - a)),
                   static_cast<int>(38 * a + qGreen(dark) * (1 - a)), static_cast<int>(41 * a + qBlue(dark) * (1 - a)), 4))
      << std::hex << image.pixel(35, 15);
  // The skin after, tinted green.
  EXPECT_EQ(image.pixel(55, 15), qRgb(219, 234, 208));
  // The current frame wins over a skin under it, untinted; the square is the whole 20 × 20 cell.
  EXPECT_EQ(image.pixel(75, 15), qRgb(255, 255, 0));
  EXPECT_EQ(image.pixel(89, 29), qRgb(255, 255, 0));
  EXPECT_NE(image.pixel(90, 30), qRgb(255, 255, 0));
}

TEST(OnionPainter, RepaintsOnlyForChangesThatShow) {
  OnionScene base;
  base.plain = {frame({}), frame({})};
  base.onion = base.plain;
  base.before = 1;
  struct Case {
    const char* name;
    std::function<void(OnionScene&)> change;
    bool repaint;
  };
  const Case cases[] = {
      {"nothing", [](OnionScene&) {}, false},
      {"the same buffers in a new list", [](OnionScene& s) { s.plain = std::vector<PixelBufferPtr>(s.plain); }, false},
      {"pixels changed inside the same buffer", [](OnionScene& s) { s.plain[0]->set(0, 0, kRed); }, false},
      {"another buffer", [](OnionScene& s) { s.plain[1] = frame({}); }, true},
      {"another onion buffer", [](OnionScene& s) { s.onion[0] = frame({}); }, true},
      {"a frame more", [](OnionScene& s) { s.plain.push_back(s.plain[0]); }, true},
      {"the current frame", [](OnionScene& s) { s.current = 1; }, true},
      {"frames before", [](OnionScene& s) { s.before = 2; }, true},
      {"frames after", [](OnionScene& s) { s.after = 1; }, true},
      {"the opacity", [](OnionScene& s) { s.opacity = 0.5; }, true},
      {"playing", [](OnionScene& s) { s.playing = true; }, true},
  };
  for (const Case& c : cases) {
    OnionScene next = base;
    c.change(next);
    EXPECT_EQ(OnionPainter::shouldRepaint(next, base), c.repaint) << c.name;
  }
}

}  // namespace onion_painter_test
}  // namespace quorvel
