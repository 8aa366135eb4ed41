// The pixel art of a platform level: the eleven tiles drawn from their neighbours, and the level picture
// with its sky, hills, collision view, grid, jump arcs, spawn figure and hover frame.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "core/src/game/platformer/platform_level.h"
#include "core/src/game/tiles/tile_hash.h"
#include "core/src/game/tiles/tile_raster.h"
#include "core/src/base/errors.h"

namespace quorvel {

namespace {

// The painters below also write 16 and 15 out as plain numbers, so a change of tile size has to be
// carried into each of them by hand.
constexpr int kTile = PlatformLevel::kTileSize;
// Seven sky colours at 30 pixels each: row 180 starts the last one, which then fills everything
// below it.
constexpr int kSkyBand = 30;
constexpr int kHillBase = 80;
constexpr double kGridCoverage = 0.35;
// Liquids and coins cycle through four pictures.
constexpr int kPhases = 4;

// One palette for tiles, scenery, overlays and the spawn figure. Several entries serve more than
// one picture: speckle is also the lava body and a flower, and wood is also the coin's rim, so
// changing one recolours all its uses.
struct PlatformColors {
  Color soil = rgb("#5d275d");
  Color speckle = rgb("#b13e53");
  Color turf = rgb("#38b764");
  Color turfLight = rgb("#a7f070");
  Color fringe = rgb("#257179");
  Color outline = rgb("#1a1c2c");
  Color stone = rgb("#566c86");
  Color mortar = rgb("#333c57");
  Color stoneLight = rgb("#94b0c2");
  Color wood = rgb("#ef7d57");
  Color woodLight = rgb("#ffcd75");
  Color woodDark = rgb("#b13e53");
  Color white = rgb("#f4f4f4");
  Color waterBody = rgb("#29366f");
  Color waterMiddle = rgb("#3b5dc9");
  Color waterTop = rgb("#41a6f6");
  std::array<Color, 7> sky = {rgb("#29366f"), rgb("#29366f"), rgb("#3b5dc9"), rgb("#3b5dc9"),
                              rgb("#41a6f6"), rgb("#41a6f6"), rgb("#73eff7")};
  Color hills = rgb("#257179");
  Color grid = rgb("#1b1f24");
  Color arc = rgb("#e5c07b");
  Color helmet = rgb("#94b0c2");
  Color plume = rgb("#b13e53");
  Color body = rgb("#3b5dc9");
  Color boots = rgb("#333c57");
};

// Built on the first call and shared from then on, so the hex strings are parsed once and not for
// each tile.
const PlatformColors& colors() {
  static const PlatformColors palette;
  return palette;
}

// drawTile and render call this before they paint anything, which keeps the phase a valid index
// into drawCoin's table of widths.
void checkPhase(int phase) {
  if (phase < 0 || phase >= kPhases) throw RangeError::range(phase, 0, kPhases - 1, "phase");
}

// An empty neighbour counts as not solid, and so does a liquid, a ladder or a coin: grass draws
// its edge against all of these.
bool solidLike(std::optional<PlatformTileKind> kind) { return kind && PlatformTileKinds::solidLike(*kind); }

void fill(PixelBuffer& image, int x, int y, int width, int height, Color color) {
  TileRaster::rect(image, x, y, width, height, color);
}

// The surface row of slope column i: rising to the right for slopeUp, falling for slopeDown.
int slopeSurface(PlatformTileKind kind, int i) { return kind == PlatformTileKind::slopeUp ? kTile - 1 - i : i; }

// Paints in layers, soil first, then speckles, turf, fringe and outlines, so the order of the
// calls decides what stays visible. The left neighbour is the last parameter, after column and
// row, and all four neighbours have the same type, so the compiler will not notice two of them
// swapped.
void drawGrass(PixelBuffer& image, int x, int y, std::optional<PlatformTileKind> right,
               std::optional<PlatformTileKind> above, std::optional<PlatformTileKind> below, int column, int row,
               std::optional<PlatformTileKind> left) {
  const PlatformColors& c = colors();
  fill(image, x, y, 16, 16, c.soil);
  for (int i = 0; i < 6; ++i) {
    // The place comes from a hash of the cell and not from a random source, so a cell looks the
    // same in every render. Swapping column and row gives y a hash call of its own.
    fill(image, x + tileHash(column, row, i) % 15, y + 4 + tileHash(row, column, i) % 11, 1, 1, c.speckle);
  }
  const bool top = !solidLike(above);
  if (top) {
    fill(image, x, y, 16, 4, c.turf);
    fill(image, x, y, 16, 1, c.turfLight);
    // The fringe hash takes the column but not the row, so grass tops in the same column share one
    // pattern.
    for (int j = 0; j <= 15; j += 3) {
      fill(image, x + j + tileHash(column, j, 1) % 2, y + 4, 1, 1 + tileHash(column, j, 2) % 2, c.fringe);
    }
  }
  // Under a green top the outlines start a row lower and so reach a row into the tile below.
  const int t = top ? 1 : 0;
  // render paints rows from top to bottom, so an opaque tile underneath covers the pixel that
  // reaches into it, while over an empty cell it stays visible.
  if (!solidLike(left)) fill(image, x, y + t, 1, 16, c.outline);
  if (!solidLike(right)) fill(image, x + 15, y + t, 1, 16, c.outline);
  if (!solidLike(below)) fill(image, x, y + 15, 16, 1, c.outline);
}

// Two brick courses of eight rows, each closed by a mortar line, so stacked tiles continue the
// pattern. The upright joints sit at 7 in the upper course and at 3 and 11 in the lower one, and
// the light edges leave the joints free.
void drawStone(PixelBuffer& image, int x, int y) {
  const PlatformColors& c = colors();
  fill(image, x, y, 16, 16, c.stone);
  fill(image, x, y + 7, 16, 1, c.mortar);
  fill(image, x, y + 15, 16, 1, c.mortar);
  fill(image, x + 7, y, 1, 7, c.mortar);
  fill(image, x + 3, y + 8, 1, 7, c.mortar);
  fill(image, x + 11, y + 8, 1, 7, c.mortar);
  fill(image, x, y, 7, 1, c.stoneLight);
  fill(image, x + 8, y, 8, 1, c.stoneLight);
  fill(image, x + 4, y + 8, 7, 1, c.stoneLight);
}

// Works column by column and leaves the pixels above the surface untouched, so the background
// shows through. For slopeUp, column 0 has its surface at row 15 and gets one pixel, while column
// 15 starts at row 0 and gets all sixteen.
void drawSlope(PixelBuffer& image, int x, int y, PlatformTileKind kind) {
  const PlatformColors& c = colors();
  for (int i = 0; i < kTile; ++i) {
    const int m = slopeSurface(kind, i);
    fill(image, x + i, y + m, 1, 16 - m, c.soil);
    // The turf is three pixels deep but is cut where the slope is thinner: at m = 15 only one
    // pixel is left, and a fixed 3 would paint into the tile below.
    fill(image, x + i, y + m, 1, std::min(3, 16 - m), c.turf);
    fill(image, x + i, y + m, 1, 1, c.turfLight);
  }
}

// Covers only the top eight rows, a five-row board on two short posts. The rest of the cell keeps
// whatever was painted before.
void drawPlatform(PixelBuffer& image, int x, int y) {
  const PlatformColors& c = colors();
  fill(image, x, y, 16, 5, c.wood);
  fill(image, x, y, 16, 1, c.woodLight);
  fill(image, x, y + 4, 16, 1, c.woodDark);
  fill(image, x + 5, y, 1, 4, c.woodDark);
  fill(image, x + 11, y, 1, 4, c.woodDark);
  fill(image, x + 2, y + 5, 2, 3, c.soil);
  fill(image, x + 12, y + 5, 2, 3, c.soil);
}

// The rails run the full height so that stacked ladders join. Rungs at 2, 7 and 12 put the next
// tile's first rung six rows after the last, close to the usual five.
void drawLadder(PixelBuffer& image, int x, int y) {
  const PlatformColors& c = colors();
  fill(image, x + 2, y, 2, 16, c.wood);
  fill(image, x + 12, y, 2, 16, c.wood);
  fill(image, x + 2, y, 1, 16, c.woodLight);
  fill(image, x + 12, y, 1, 16, c.woodLight);
  for (const int r : {2, 7, 12}) fill(image, x + 4, y + r, 8, 2, c.woodDark);
}

void drawSpikes(PixelBuffer& image, int x, int y) {
  const PlatformColors& c = colors();
  for (int k = 0; k < 4; ++k) {
    for (int j = 0; j < 4; ++j) {
      // Widens the spike every second step: j = 0..3 gives q = 0, 0, 1, 1 and widths 1, 1, 3, 3.
      // The tip is at row 8, the same height at which the jump preview lets spikes catch the feet.
      const int q = j / 2;
      fill(image, x + 4 * k + 2 - q, y + 8 + 2 * j, 2 * q + 1, 2, j == 0 ? c.white : c.stoneLight);
    }
  }
  fill(image, x, y + 15, 16, 1, c.stone);
}

// Water and lava: a body under a wave that rolls with the phase (flat under more of the same liquid),
// then three bubbles or sparks that rise with it.
void drawLiquid(PixelBuffer& image, int x, int y, PlatformTileKind kind, std::optional<PlatformTileKind> above,
                int phase, int column, int row) {
  const PlatformColors& c = colors();
  const bool water = kind == PlatformTileKind::water;
  const Color body = water ? c.waterBody : c.speckle;
  const Color middle = water ? c.waterMiddle : c.wood;
  const Color top = water ? c.waterTop : c.woodLight;
  // An empty cell above never equals a kind, so it gets the wave too. Water under lava, or lava
  // under water, also counts as a surface.
  if (above == kind) {
    fill(image, x, y, 16, 16, body);
  } else {
    for (int i = 0; i < kTile; ++i) {
      // One full wave spans 16 pixels, so the column adds whole turns and neighbouring tiles meet
      // without a step. Each phase adds a quarter turn, which closes the loop after four.
      const double angle = (phase * 4 + i + column * 16) / 16.0 * 2.0 * std::numbers::pi;
      // Rounds to -1, 0 or 1, so the surface lies in rows 1 to 3. The body's height of 14 - m
      // makes up for the shift and always ends at row 15.
      const int m = static_cast<int>(std::floor(std::sin(angle) * 1.2 + 0.5));
      fill(image, x + i, y + 2 + m, 1, 14 - m, body);
      fill(image, x + i, y + 2 + m, 1, 2, middle);
      fill(image, x + i, y + 2 + m, 1, 1, top);
    }
  }
  for (int i = 0; i < 3; ++i) {
    const int bx = 1 + tileHash(column, row, i) % 14;
    // Rises two rows per phase and wraps within rows 6 to 14. With a hash remainder of 5 the
    // phases give rows 9, 7, 14 and 12. The lowest start, 14, still leaves room for a lava spark
    // two pixels high.
    const int by = 6 + ((tileHash(row, column, i) % 8 - 2 * phase + 16) % 9 + 9) % 9;
    if (water) {
      fill(image, x + bx, y + by, 1, 1, c.waterMiddle);
    } else {
      fill(image, x + bx, y + by, 2, 2, c.woodLight);
    }
  }
}

void drawCoin(PixelBuffer& image, int x, int y, int phase) {
  const PlatformColors& c = colors();
  // The widths of a turning coin: full face, narrower, edge on, narrower again, then back to the
  // start.
  static constexpr std::array<int, 4> kWidths = {8, 6, 2, 6};
  const int w = kWidths[static_cast<std::size_t>(phase)];
  fill(image, x + 8 - w / 2, y + 3, w, 10, c.wood);
  // The face is inset by one pixel on each side, so width 8 gives a face of 6. At width 2 nothing
  // would be left, so the inset is dropped and one light column covers half of the rim.
  fill(image, x + 8 - w / 2 + (w > 2 ? 1 : 0), y + 4, std::max(1, w - 2), 8, c.woodLight);
  if (w > 4) fill(image, x + 7, y + 5, 1, 5, c.white);
}

// Blades grow up from the tile's bottom edge in odd columns, light at 1, 5, 9 and 13. Their
// heights depend on the column alone, and the two flowers have fixed places.
void drawDeco(PixelBuffer& image, int x, int y, int column) {
  const PlatformColors& c = colors();
  for (int i = 1; i <= 13; i += 2) {
    const int h = 3 + tileHash(column, i, 3) % 5;
    fill(image, x + i, y + 16 - h, 1, h, i % 4 == 1 ? c.turfLight : c.turf);
  }
  fill(image, x + 5, y + 9, 2, 2, c.woodLight);
  fill(image, x + 11, y + 10, 2, 2, c.speckle);
}

}  // namespace

void PlatformLevel::drawTile(PixelBuffer& image, int x, int y, PlatformTileKind kind,
                             std::optional<PlatformTileKind> right, std::optional<PlatformTileKind> above, int phase,
                             std::optional<PlatformTileKind> below, int column, int row,
                             std::optional<PlatformTileKind> left) {
  // Checked for every kind, even those that do not move, so a bad phase fails the same way
  // whatever the tile.
  checkPhase(phase);
  switch (kind) {
    case PlatformTileKind::grass:
      drawGrass(image, x, y, right, above, below, column, row, left);
      break;
    case PlatformTileKind::stone:
      drawStone(image, x, y);
      break;
    case PlatformTileKind::slopeUp:
    case PlatformTileKind::slopeDown:
      drawSlope(image, x, y, kind);
      break;
    case PlatformTileKind::platform:
      drawPlatform(image, x, y);
      break;
    case PlatformTileKind::ladder:
      drawLadder(image, x, y);
      break;
    case PlatformTileKind::spikes:
      drawSpikes(image, x, y);
      break;
    case PlatformTileKind::water:
    case PlatformTileKind::lava:
      drawLiquid(image, x, y, kind, above, phase, column, row);
      break;
    case PlatformTileKind::coin:
      drawCoin(image, x, y, phase);
      break;
    case PlatformTileKind::deco:
      drawDeco(image, x, y, column);
      break;
  }
}

PixelBufferPtr PlatformLevel::tileImage(PlatformTileKind kind, bool isolated, int phase) {
  auto image = std::make_shared<PixelBuffer>(kTile, kTile);
  const std::optional<PlatformTileKind> side = isolated ? std::nullopt : std::optional(kind);
  // A fixed place feeds the hash, so a tile's picture is the same on each call. The isolated and
  // the joined picture use different places and so may differ in their details.
  const int place = isolated ? 2 : 3;
  // Nothing above gives grass its turf and liquids their wave. The same kind below spares grass
  // the bottom outline.
  drawTile(*image, 0, 0, kind, side, std::nullopt, phase, kind, place, place, side);
  return image;
}

// Paints from back to front into one buffer, so each step covers the ones before it. Moving a step
// changes what hides what.
PixelBufferPtr PlatformLevel::render(bool collision, bool grid, int hover, bool arcs, int phase) const {
  checkPhase(phase);
  const PlatformColors& c = colors();
  const int imageWidth = width_ * kTile;
  const int imageHeight = height_ * kTile;
  auto image = std::make_shared<PixelBuffer>(imageWidth, imageHeight);
  PixelBuffer& out = *image;

  for (int y0 = 0; y0 < imageHeight; y0 += kSkyBand) {
    fill(out, 0, y0, imageWidth, kSkyBand, c.sky[static_cast<std::size_t>(std::min(y0 / kSkyBand, 6))]);
  }
  for (int i = 0; i < imageWidth; ++i) {
    // Two sines of different lengths keep the hills from repeating soon. The offset stays within
    // -14..14, so the hills stand 66 to 94 pixels high.
    const int d = static_cast<int>(std::floor(std::sin(i / 37.0) * 10.0 + std::sin(i / 13.0) * 4.0 + 0.5));
    fill(out, i, imageHeight - d - kHillBase, 1, d + kHillBase, c.hills);
  }

  for (int row = 0; row < height_; ++row) {
    for (int column = 0; column < width_; ++column) {
      const std::optional<PlatformTileKind> kind = kindAt(column, row);
      if (!kind) continue;
      // Neighbours come from kindAt, so tiles at the border see grass beside and below the level
      // and draw no outline there, while the top row sees empty space.
      drawTile(out, column * kTile, row * kTile, *kind, kindAt(column + 1, row), kindAt(column, row - 1), phase,
               kindAt(column, row + 1), column, row, kindAt(column - 1, row));
    }
  }

  // A pass of its own after all the tiles, because a tile painted later would cover the tint of
  // pixels that reach into it.
  if (collision) {
    for (int row = 0; row < height_; ++row) {
      for (int column = 0; column < width_; ++column) {
        const std::optional<PlatformTileKind> kind = kindAt(column, row);
        if (!kind) continue;
        const PlatformCollision type = PlatformTileKinds::collision(*kind);
        const std::optional<CollisionOverlay> tint = PlatformCollisions::overlay(type);
        if (!tint) continue;
        const int x = column * kTile;
        const int y = row * kTile;
        if (type == PlatformCollision::slope) {
          for (int l = 0; l < kTile; ++l) {
            // Uses the same surface row as drawSlope, so the tint follows the drawn slope exactly.
            const int m = slopeSurface(*kind, l);
            TileRaster::blendRect(out, x + l, y + m, 1, kTile - m, tint->color, tint->coverage);
          }
        } else {
          // A one-way platform catches the feet only at its top, so just its first two rows are
          // tinted.
          TileRaster::blendRect(out, x, y, kTile, type == PlatformCollision::oneway ? 2 : kTile, tint->color,
                                tint->coverage);
        }
      }
    }
  }

  if (grid) {
    for (int x = kTile; x < imageWidth; x += kTile) TileRaster::blendRect(out, x, 0, 1, imageHeight, c.grid, kGridCoverage);
    for (int y = kTile; y < imageHeight; y += kTile) TileRaster::blendRect(out, 0, y, imageWidth, 1, c.grid, kGridCoverage);
  }

  if (arcs) {
    for (const int direction : {1, -1}) {
      const JumpArc arc = jumpArc(direction);
      // Takes every second point from the third on, which gives a dotted line that leaves the
      // take-off free.
      for (std::size_t i = 2; i < arc.points.size(); i += 2) {
        const JumpArc::Point& p = arc.points[i];
        // A point is the level of the feet, the edge below the figure, so the dot goes one row
        // higher: feet at 144 mark row 143.
        fill(out, static_cast<int>(std::floor(p.x + 0.5)), static_cast<int>(std::floor(p.y + 0.5)) - 1, 1, 1, c.arc);
      }
    }
  }

  // Turns the cell index into pixels: in the demo level, spawn 193 at width 24 is column 1, row 8,
  // so the figure starts at (16, 128).
  const int sx = spawn_ % width_ * kTile;
  const int sy = spawn_ / width_ * kTile;
  fill(out, sx + 4, sy + 2, 8, 6, c.helmet);
  fill(out, sx + 5, sy + 4, 2, 2, c.outline);
  fill(out, sx + 9, sy + 4, 2, 2, c.outline);
  fill(out, sx + 6, sy, 4, 2, c.plume);
  fill(out, sx + 4, sy + 8, 8, 5, c.body);
  fill(out, sx + 4, sy + 13, 3, 3, c.boots);
  fill(out, sx + 9, sy + 13, 3, 3, c.boots);

  // Drawn last so that neither the grid nor the spawn figure can cover the frame.
  if (hover >= 0 && static_cast<std::size_t>(hover) < cells_.size()) {
    const int hx = hover % width_ * kTile;
    const int hy = hover / width_ * kTile;
    fill(out, hx, hy, kTile, 1, c.white);
    fill(out, hx, hy + kTile - 1, kTile, 1, c.white);
    fill(out, hx, hy, 1, kTile, c.white);
    fill(out, hx + kTile - 1, hy, 1, kTile, c.white);
  }
  return image;
}

}  // namespace quorvel
