// The game painter rendered into images at zoom 1 over small levels: the camera's clamps and the
// centring of a short level, walls of grassless ground beyond the level's sides, the coin's four widths,
// the flat water under water, the mirrored sprite and its run bob.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include "app/src/screens/game_preview/game_painter.h"
#include "core/src/game/platformer/platformer.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {
namespace game_painter_test {

constexpr QRgb kSkyTop = 0xFF29366F;
constexpr QRgb kGroundBody = 0xFF5D275D;
constexpr QRgb kGrassTop = 0xFFA7F070;
constexpr QRgb kCoinRim = 0xFFEF7D57;
constexpr QRgb kCoinFace = 0xFFFFCD75;
constexpr QRgb kWaterBody = 0xFF29366F;
constexpr QRgb kWaterSurface = 0xFF41A6F6;
constexpr QRgb kMark = 0xFFFF0000;

// A sprite of nothing but one red pixel at (0, 0).
PixelBuffer markSprite() {
  PixelBuffer sprite(16, 16);
  sprite.set(0, 0, kMark);
  return sprite;
}

// Paints at zoom 1 with the player parked far off to the right unless placed, no hills.
QImage paint(const Platformer& game, const PixelBuffer& sprite, int viewW, int viewH, int phase = 0) {
  QImage image(viewW, viewH, QImage::Format_ARGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  GamePainter::Frame frame;
  frame.game = &game;
  frame.sprite = &sprite;
  frame.zoom = 1;
  frame.viewW = viewW;
  frame.viewH = viewH;
  frame.phase = phase;
  frame.parallax = false;
  GamePainter::paint(painter, frame);
  return image;
}

QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y); }

TEST(GamePainterTest, TheCameraStopsAtTheLevelsEdgesAndCentresAShortLevel) {
  Platformer game;  // 640 x 176 level pixels
  struct Case {
    double x, y;
    int viewW, viewH;
    int camX, camY;
  };
  const Case cases[] = {
      {0, 0, 253, 116, 0, 0},            // held at the left and top
      {35, 114, 253, 116, 0, 56},        // standing at the start: 114 - 58
      {600, 160, 253, 116, 387, 60},     // held at the right (640 - 253) and the bottom (176 - 116)
      {300, 100, 253, 116, 179, 42},     // follows: round(300 + 5 - 126.5) = 179 (half away from zero)
      {300, 100, 189, 87, 211, 57},      // zoom 4's view
      {300, 100, 380, 175, 115, 1},      // zoom 2: 175 < 176, clamped (to 0 .. 1) rather than centred
  };
  for (const Case& c : cases) {
    game.player.x = c.x;
    game.player.y = c.y;
    const GamePainter::Camera cam = GamePainter::cameraFor(game, c.viewW, c.viewH);
    EXPECT_EQ(cam.x, c.camX) << c.x;
    EXPECT_EQ(cam.y, c.camY) << c.y;
  }

  // A level 48 px high in a view 61 px high: 6 px of sky above, the odd one below with the other 6.
  Platformer shortLevel({"....", "....", "GGGG"});
  EXPECT_EQ(GamePainter::cameraFor(shortLevel, 64, 61).y, -6);
  const QImage image = paint(shortLevel, markSprite(), 64, 61);
  EXPECT_EQ(at(image, 10, 6 + 32), kGrassTop);   // the ground row's top, 6 px down
  EXPECT_NE(at(image, 10, 5 + 32), kGrassTop);
  EXPECT_NE(at(image, 10, 6 + 48), kGroundBody);  // below the level: sky again
}

TEST(GamePainterTest, BeyondTheLevelsSidesStandsGroundWithoutGrass) {
  // Two columns of air over ground; the view is wider, so columns 2 and 3 lie outside the level.
  Platformer game({"..", "..", "GG"});
  game.player.x = 0;
  game.player.y = 0;
  const QImage image = paint(game, PixelBuffer(16, 16), 64, 48);
  // Inside: sky over the grass-topped ground. Outside: ground from the top row down, no grass anywhere.
  EXPECT_EQ(at(image, 8, 0), kSkyTop);
  EXPECT_EQ(at(image, 8, 32), kGrassTop);
  for (int x = 32; x < 64; ++x) {
    for (int y : {0, 1, 16, 17, 32, 33}) EXPECT_EQ(at(image, x, y), kGroundBody) << x << "," << y;
  }
}

TEST(GamePainterTest, ACoinSpinsThroughWidthsEightSixTwoSix) {
  Platformer game({"C...", "....", "GGGG"});
  game.player.x = 40;
  game.player.y = 0;
  const int expected[] = {8, 6, 2, 6, 8};
  for (int phase = 0; phase < 5; ++phase) {
    const QImage image = paint(game, PixelBuffer(16, 16), 64, 48, phase);
    int width = 0;
    for (int x = 0; x < 16; ++x) {
      const QRgb c = at(image, x, 8);
      if (c == kCoinRim || c == kCoinFace) ++width;
    }
    EXPECT_EQ(width, expected[phase]) << "phase " << phase;
  }
  // A taken coin draws nothing.
  game.player.x = 2;
  game.player.y = 2;
  game.step();
  ASSERT_EQ(game.coins(), 1);
  game.player.x = 40;
  const QImage taken = paint(game, PixelBuffer(16, 16), 64, 48);
  for (int x = 0; x < 16; ++x) EXPECT_NE(at(taken, x, 8), kCoinRim);
}

TEST(GamePainterTest, WaterUnderWaterIsFlatAndOnlyTheTopWaves) {
  Platformer game({"....", "W...", "W...", "GGGG"});
  game.player.x = 40;
  game.player.y = 0;
  const QImage image = paint(game, PixelBuffer(16, 16), 64, 64, 3);
  int surface = 0;
  for (int x = 0; x < 16; ++x) {
    for (int y = 16; y < 32; ++y) surface += at(image, x, y) == kWaterSurface ? 1 : 0;
    for (int y = 32; y < 48; ++y) EXPECT_EQ(at(image, x, y), kWaterBody) << x << "," << y;
  }
  EXPECT_EQ(surface, 16);  // one surface pixel per column of the top cell
}

TEST(GamePainterTest, TheSpriteIsMirroredFacingLeftAndBobsWhileRunning) {
  Platformer game({"....", "....", "....", "GGGG"});
  const PixelBuffer sprite = markSprite();
  game.player.x = 20;  // the sprite's left at 17, its top at 18
  game.player.y = 20;
  struct Case {
    int facing;
    bool onGround;
    std::int64_t runTicks;
    int x, y;
  };
  const Case cases[] = {
      {1, false, 0, 17, 18},  {-1, false, 0, 32, 18},  // mirrored: column 15 of the screen sprite
      {1, true, 5, 17, 18},   {1, true, 6, 17, 19},    // the second group of six run steps is one lower
      {1, true, 12, 17, 18},  {1, false, 6, 17, 18},   // no bob in the air
  };
  for (const Case& c : cases) {
    game.player.facing = c.facing;
    game.player.onGround = c.onGround;
    game.player.runTicks = c.runTicks;
    const QImage image = paint(game, sprite, 64, 64);
    int found = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (at(image, x, y) != kMark) continue;
        ++found;
        EXPECT_EQ(QPoint(x, y), QPoint(c.x, c.y)) << c.facing << " " << c.runTicks;
      }
    }
    EXPECT_EQ(found, 1);
  }
}

TEST(GamePainterTest, TheHitboxIsAOnePixelLineInsideTheBoxAndTheHashWraps) {
  Platformer game({"....", "....", "....", "GGGG"});
  game.player.x = 20;
  game.player.y = 20;
  QImage image(64 * 3, 64 * 3, QImage::Format_ARGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    const PixelBuffer sprite(16, 16);
    GamePainter::Frame frame{&game, &sprite, 3, 64, 64, 0, true, false, false};
    GamePainter::paint(painter, frame);
  }
  const QRgb box = 0xFF98C379;
  EXPECT_EQ(image.pixel(60, 60), box);           // top-left corner in screen pixels
  EXPECT_EQ(image.pixel(60 + 29, 60 + 41), box);  // bottom-right: 10 x 14 level pixels, inside
  EXPECT_NE(image.pixel(61, 61), box);
  EXPECT_NE(image.pixel(60 + 30, 60), box);
  // Negative coordinates wrap in 32 bits rather than overflow.
  EXPECT_EQ(GamePainter::speckHash(-1, 0, 1), (static_cast<unsigned>(-73 + 37 + 11)) * 0x9E3779B1u);
}

}  // namespace game_painter_test
}  // namespace quorvel
