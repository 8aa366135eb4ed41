/*
 * Paints one frame of the platformer from back to front: sky bands, hills, level cells, the
 * player's sprite and the collision box. paint works out the camera once with cameraFor, scales
 * the painter by the zoom and passes the camera on, so the helpers work in whole level pixels
 * relative to the view's corner. Level characters choose the cell painters, some of which also
 * look at the cell above. No state survives a frame: the same Frame and game give the same
 * picture, and animation comes from the phase and the game itself.
 */
#include "app/src/screens/game_preview/game_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QColor>
#include <QPainter>
#include <QRect>

#include "core/src/game/platformer/platformer.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

namespace {

// The level art's colours: the "Sweetie 16" palette, which the sprite art shares.
const QColor kSky[4] = {QColor(0x29, 0x36, 0x6F), QColor(0x3B, 0x5D, 0xC9), QColor(0x41, 0xA6, 0xF6),
                        QColor(0x73, 0xEF, 0xF7)};
const QColor kHills(0x25, 0x71, 0x79);
const QColor kGroundBody(0x5D, 0x27, 0x5D);
const QColor kGroundSpeck(0xB1, 0x3E, 0x53);
const QColor kGrass(0x38, 0xB7, 0x64);
const QColor kGrassTop(0xA7, 0xF0, 0x70);
const QColor kStoneBody(0x56, 0x6C, 0x86);
const QColor kStoneTop(0x94, 0xB0, 0xC2);
const QColor kStoneJoint(0x33, 0x3C, 0x57);
const QColor kPlatformBody(0xEF, 0x7D, 0x57);
const QColor kPlatformTop(0xFF, 0xCD, 0x75);
const QColor kPlatformBottom(0xB1, 0x3E, 0x53);
const QColor kCoinRim(0xEF, 0x7D, 0x57);
const QColor kCoinFace(0xFF, 0xCD, 0x75);
const QColor kSpikeBase(0x94, 0xB0, 0xC2);
const QColor kSpikeTip(0xF4, 0xF4, 0xF4);
const QColor kWaterBody(0x29, 0x36, 0x6F);
const QColor kWaterSurface(0x41, 0xA6, 0xF6);
const QColor kLavaBody(0xB1, 0x3E, 0x53);
const QColor kLavaSurface(0xFF, 0xCD, 0x75);
const QColor kFlagPole(0x94, 0xB0, 0xC2);
const QColor kFlagCloth(0xB1, 0x3E, 0x53);
// The first byte is alpha: 0x40 is about a quarter, so the tiles show through the lines.
const QColor kGridLine = QColor::fromRgba(0x401A1C2C);
const QColor kHitbox(0x98, 0xC3, 0x79);

constexpr int kTile = GamePainter::kTile;

// One fill in level pixels. QPainter's colour overload reaches the raster engine without building a
// brush, so a frame of fills allocates nothing.
void r(QPainter& p, int x, int y, int w, int h, const QColor& color) { p.fillRect(QRect(x, y, w, h), color); }

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int roundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

// Rounds down below zero too: -1 over 16 gives -1, where plain integer division gives 0. The
// camera's y is negative when a short level is centred.
int floorDiv(int a, int b) { return static_cast<int>(std::floor(static_cast<double>(a) / b)); }
int ceilDiv(int a, int b) { return static_cast<int>(std::ceil(static_cast<double>(a) / b)); }

// The level's character at a cell as the painter reads it: columns outside are ground (walls).
char cellAt(const Platformer& game, int column, int row) {
  // Only the column is checked here; the row must be inside the level, which paint ensures by
  // clamping its row range.
  if (column < 0 || column >= game.width()) return 'G';
  return game.map()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

char aboveOf(const Platformer& game, int column, int row) {
  if (column < 0 || column >= game.width()) return 'G';
  // Above the top row counts as open, so ground there gets its grass.
  if (row == 0) return '.';
  return cellAt(game, column, row - 1);
}

// The speck's place depends on the cell alone, so it stays put from frame to frame. Its offset is
// 0..13 across and 5..13 down, clear of the four rows of grass. For cell (0, 0) the hashes leave
// 46 and 73 modulo 97, which puts the speck at X + 4, Y + 6.
void paintGround(QPainter& p, int X, int Y, int column, int row, char above) {
  r(p, X, Y, 16, 16, kGroundBody);
  const unsigned h1 = GamePainter::speckHash(column, row, 1);
  const unsigned h2 = GamePainter::speckHash(row, column, 2);
  r(p, X + static_cast<int>((h1 % 97) % 14), Y + 5 + static_cast<int>((h2 % 97) % 9), 1, 1, kGroundSpeck);
  if (above != 'G' && above != 'S' && above != '/' && above != '\\') {
    r(p, X, Y, 16, 4, kGrass);
    r(p, X, Y, 16, 1, kGrassTop);
  }
}

// The joint at row 7 splits the tile into two courses. The upper has its upright joint at 7, the
// lower at 3 and 11, so the joints are staggered.
void paintStone(QPainter& p, int X, int Y) {
  r(p, X, Y, 16, 16, kStoneBody);
  r(p, X, Y, 16, 1, kStoneTop);
  r(p, X, Y + 7, 16, 1, kStoneJoint);
  r(p, X + 7, Y, 1, 7, kStoneJoint);
  r(p, X + 3, Y + 8, 1, 8, kStoneJoint);
  r(p, X + 11, Y + 8, 1, 8, kStoneJoint);
}

void paintPlatform(QPainter& p, int X, int Y) {
  r(p, X, Y, 16, 5, kPlatformBody);
  r(p, X, Y, 16, 1, kPlatformTop);
  r(p, X, Y + 4, 16, 1, kPlatformBottom);
}

// Four phases turn the coin: 8, 6, 2 and 6 pixels wide about the tile's middle. The phase must not
// be negative, as its remainder indexes the table.
void paintCoin(QPainter& p, int X, int Y, int phase) {
  static constexpr int kWidths[4] = {8, 6, 2, 6};
  const int w = kWidths[phase % 4];
  const int x0 = X + 8 - w / 2;
  r(p, x0, Y + 3, w, 10, kCoinRim);
  // At width 6 the face is 4 wide with a rim on both sides. At width 2 nothing would be left
  // between the rims, so the face takes the left column and the rim keeps the right one.
  r(p, w > 2 ? x0 + 1 : x0, Y + 4, std::max(w - 2, 1), 8, kCoinFace);
}

void paintSpikes(QPainter& p, int X, int Y) {
  for (int k = 0; k < 4; ++k) {
    r(p, X + 4 * k + 1, Y + 12, 3, 4, kSpikeBase);
    r(p, X + 4 * k + 2, Y + 9, 1, 3, kSpikeTip);
  }
}

// Water and lava: a wavy lighter surface only where the cell above is of another kind, flat below it.
void paintLiquid(QPainter& p, int X, int Y, int column, int phase, bool surface, const QColor& body,
                 const QColor& top) {
  for (int k = 0; k < 16; ++k) {
    // The sine term rounds to -1..1, so the surface starts 1 to 3 pixels down. Adding 16 per
    // column lets the wave run on unbroken into the next cell, and each phase step moves it two
    // pixels to the left.
    const int n = surface ? roundHalfAway(1.2 * std::sin((2.0 * phase + k + 16.0 * column) / 5.0)) + 2 : 0;
    r(p, X + k, Y + n, 1, 16 - n, body);
    if (surface) r(p, X + k, Y + n, 1, 1, top);
  }
}

// The pole is two tiles high and reaches into the cell above. It stays visible there because paint
// goes through the rows from top to bottom.
void paintFlag(QPainter& p, int X, int Y, int phase) {
  const int cloth = 9 + phase % 2;
  r(p, X + 3, Y - 16, 2, 32, kFlagPole);
  r(p, X + 5, Y - 15, cloth, 3, kFlagCloth);
  r(p, X + 5, Y - 12, cloth - 3, 3, kFlagCloth);
}

void paintCell(QPainter& p, const Platformer& game, int column, int row, int X, int Y, int phase) {
  const char ch = cellAt(game, column, row);
  switch (ch) {
    case 'G': paintGround(p, X, Y, column, row, aboveOf(game, column, row)); break;
    case 'S': paintStone(p, X, Y); break;
    case 'P': paintPlatform(p, X, Y); break;
    case 'C': paintCoin(p, X, Y, phase); break;
    case '^': paintSpikes(p, X, Y); break;
    case 'W':
    case 'V': {
      const bool surface = aboveOf(game, column, row) != ch;
      paintLiquid(p, X, Y, column, phase, surface, ch == 'W' ? kWaterBody : kLavaBody,
                  ch == 'W' ? kWaterSurface : kLavaSurface);
      break;
    }
    case 'F': paintFlag(p, X, Y, phase); break;
    default: break;
  }
}

void paintHills(QPainter& p, const GamePainter::Camera& cam, int levelH, int viewW, int viewH) {
  for (int i = 0; i < viewW; ++i) {
    const double f = i + 0.4 * cam.x;
    // The wave stands 14 to 38 pixels high, and the factor 0.4 makes the hills scroll slower than
    // the tiles. With a level 192 pixels high and the camera at (0, 0), the leftmost column starts
    // at 119.04 - 26, rounded to 93.
    const double wave = std::round(9 * std::sin(f / 31) + 3 * std::sin(f / 11)) + 26;
    r(p, i, roundHalfAway(0.62 * levelH - 0.4 * cam.y - wave), 1, viewH, kHills);
  }
}

// The sprite, one fill per pixel with alpha, mirrored when the player faces left; on the ground while
// running it bobs one pixel down during every other group of six run steps.
void paintSprite(QPainter& p, const Platformer& game, const PixelBuffer& sprite, const GamePainter::Camera& cam) {
  const PlayerBody& body = game.player;
  // The 16 pixel sprite is centred on the 10 pixel wide body, 3 pixels over on each side. Starting
  // 2 pixels above the 14 pixel high body makes their bottom edges meet.
  const int sx = roundHalfAway(body.x - 3 - cam.x);
  const int sy = roundHalfAway(body.y - 2 - cam.y) + (body.onGround && (body.runTicks / 6) % 2 == 1 ? 1 : 0);
  const int w = sprite.width();
  for (int i = 0; i < sprite.height(); ++i) {
    for (int j = 0; j < w; ++j) {
      const Color c = sprite.get(body.facing > 0 ? j : w - 1 - j, i);
      if ((c >> 24) != 0) r(p, sx + j, sy + i, 1, 1, QColor::fromRgba(c));
    }
  }
}

// The 10 x 14 collision box as a one-screen-pixel line just inside its edges: what a stroke of width
// 1 / zoom along the box inset by half a screen pixel covers.
void paintHitbox(QPainter& p, const Platformer& game, const GamePainter::Camera& cam, int zoom) {
  const double line = 1.0 / zoom;
  const double left = roundHalfAway(game.player.x - cam.x);
  const double top = roundHalfAway(game.player.y - cam.y);
  const double w = Platformer::kBodyWidth;
  const double h = Platformer::kBodyHeight;
  p.fillRect(QRectF(left, top, w, line), kHitbox);
  p.fillRect(QRectF(left, top + h - line, w, line), kHitbox);
  p.fillRect(QRectF(left, top + line, line, h - 2 * line), kHitbox);
  p.fillRect(QRectF(left + w - line, top + line, line, h - 2 * line), kHitbox);
}

}  // namespace

unsigned GamePainter::speckHash(int a, int b, int salt) {
  // Unsigned arithmetic wraps by definition, where signed products could overflow with undefined
  // results.
  const std::uint32_t sum = 73u * static_cast<std::uint32_t>(a) + 151u * static_cast<std::uint32_t>(b) +
                            37u * static_cast<std::uint32_t>(salt) + 11u;
  return sum * 0x9E3779B1u;
}

GamePainter::Camera GamePainter::cameraFor(const Platformer& game, int viewW, int viewH) {
  const int levelW = kTile * game.width();
  const int levelH = kTile * game.height();
  Camera cam;
  // 5 is half the body's width. With a view of 253 and the player at 200 this is 78.5, rounded to
  // 79. The max with 0 keeps the upper bound from falling below the lower one, which std::clamp
  // requires; a level narrower than the view stays at 0.
  cam.x = std::clamp(roundHalfAway(game.player.x + 5 - viewW / 2.0), 0, std::max(levelW - viewW, 0));
  if (levelH < viewH) {
    // A level 96 high in a view of 117 gives -10: 10 pixels above it and 11 below.
    cam.y = -((viewH - levelH) / 2);
  } else {
    cam.y = std::clamp(roundHalfAway(game.player.y - viewH / 2.0), 0, std::max(levelH - viewH, 0));
  }
  return cam;
}

void GamePainter::paint(QPainter& painter, const Frame& frame) {
  if (frame.game == nullptr || frame.sprite == nullptr || frame.zoom <= 0) return;
  const Platformer& game = *frame.game;
  const int viewW = frame.viewW;
  const int viewH = frame.viewH;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Set before the scale, so it is in screen pixels. It cuts off the margin cells that reach past
  // the view.
  painter.setClipRect(QRect(0, 0, viewW * frame.zoom, viewH * frame.zoom));
  painter.scale(frame.zoom, frame.zoom);

  const Camera cam = cameraFor(game, viewW, viewH);
  // The extra pixel of height closes gaps when the height does not divide by 4; the next band
  // covers it. For 118 the bands start at 0, 29, 59 and 88, each 31 high.
  for (int i = 0; i < 4; ++i) r(painter, 0, viewH * i / 4, viewW, ceilDiv(viewH, 4) + 1, kSky[i]);
  if (frame.parallax) paintHills(painter, cam, kTile * game.height(), viewW, viewH);

  const int firstRow = std::max(floorDiv(cam.y, kTile), 0);
  // The row below the view matters for the flag. With the camera at 0 and a view of 116, row 8
  // starts at 128, yet a flag there begins at 112.
  const int lastRow = std::min(game.height() - 1, ceilDiv(cam.y + viewH, kTile));
  // Columns are not clamped to the level: those past its sides are read as ground and drawn as
  // walls.
  const int firstColumn = floorDiv(cam.x, kTile);
  const int lastColumn = ceilDiv(cam.x + viewW, kTile);
  for (int t = firstRow; t <= lastRow; ++t) {
    for (int c = firstColumn; c <= lastColumn; ++c) {
      const int X = kTile * c - cam.x;
      const int Y = kTile * t - cam.y;
      paintCell(painter, game, c, t, X, Y, frame.phase);
      if (frame.grid) {
        // Each cell draws its top and left edge and leaves the others to its neighbours; a
        // translucent line drawn twice would come out darker.
        r(painter, X, Y, 16, 1, kGridLine);
        r(painter, X, Y, 1, 16, kGridLine);
      }
    }
  }

  paintSprite(painter, game, *frame.sprite, cam);
  if (frame.showHitbox) paintHitbox(painter, game, cam, frame.zoom);
  painter.restore();
}

}  // namespace quorvel
