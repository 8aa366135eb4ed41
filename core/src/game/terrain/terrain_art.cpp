/*
 * Draws terrain and water tiles pixel by pixel into a buffer, straight through its pixel list. A
 * terrain pixel's colour follows from its distance to the nearest open side or notched corner,
 * with tileHash scattering speckles over the interior; a water pixel's follows from its row and a
 * shifted column position. The sheet and strip builders make a new buffer and call those same two
 * painters once per variant or frame, so a change to a painter shows in the maps and the sheets
 * alike.
 */
#include "core/src/game/terrain/terrain_art.h"

#include <algorithm>
#include <cstdlib>

#include "core/src/game/terrain/autotile.h"
#include "core/src/game/tiles/tile_hash.h"
#include "core/src/base/errors.h"

namespace quorvel {

namespace {

constexpr int kLast = TerrainArt::kTileSize - 1;
// The colour step at which a speckle replaces the base: 9 of the hash's 97 values.
constexpr int kDetailBelow = 9;
// Sparkles need a row hash below this.
constexpr int kSparkleBelow = 40;

// A notch in a tile whose two adjoining sides are joined while the diagonal between them is not; x
// and y are the tile's corner pixel there.
struct InnerCorner {
  bool present;
  int x;
  int y;
};

// The % operator keeps the sign of the value, so -3 % 8 is -3 and becomes 5 here.
int positiveMod(int value, int modulus) {
  const int r = value % modulus;
  return r < 0 ? r + modulus : r;
}

// The bounds test has to come before the index is formed: a column past the right edge would
// otherwise land in the next row.
void put(PixelBuffer& image, PixelVector& pixels, int x, int y, Color color) {
  if (image.contains(x, y)) pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) + x] = color;
}

}  // namespace

Color TerrainArt::calmWater() {
  static const Color color = Rgba::parseHex("#29366f");
  return color;
}
Color TerrainArt::rippleColor() {
  static const Color color = Rgba::parseHex("#3b5dc9");
  return color;
}
Color TerrainArt::sparkleColor() {
  static const Color color = Rgba::parseHex("#41a6f6");
  return color;
}

void TerrainArt::terrain(PixelBuffer& image, int left, int top, const TerrainStyle& style, int mask, int hashColumn,
                         int hashRow, int layer) {
  const bool n = (mask & Autotile::kNorth) != 0;
  const bool e = (mask & Autotile::kEast) != 0;
  const bool s = (mask & Autotile::kSouth) != 0;
  const bool w = (mask & Autotile::kWest) != 0;
  const InnerCorner corners[4] = {
      {n && w && (mask & Autotile::kNorthWest) == 0, 0, 0},
      {n && e && (mask & Autotile::kNorthEast) == 0, kLast, 0},
      {s && e && (mask & Autotile::kSouthEast) == 0, kLast, kLast},
      {s && w && (mask & Autotile::kSouthWest) == 0, 0, kLast},
  };
  PixelVector& pixels = image.pixels();
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      // d is the distance in pixels to the nearest open side. 99 exceeds any distance within a
      // tile, so a joined side never wins the minimum and a fully joined tile is all interior.
      int d = n ? 99 : y;
      if (!s) d = std::min(d, kLast - y);
      if (!w) d = std::min(d, x);
      if (!e) d = std::min(d, kLast - x);
      const bool outerCut = (!n && !w && x == 0 && y == 0) || (!n && !e && x == kLast && y == 0) ||
                            (!s && !w && x == 0 && y == kLast) || (!s && !e && x == kLast && y == kLast);
      if (outerCut) continue;
      bool cut = false;
      for (const InnerCorner& corner : corners) {
        if (!corner.present) continue;
        // Steps from the notch's corner pixel. For a notch at (0, 0), that pixel is skipped, (1,
        // 0) and (0, 1) become outline, and (2, 0), (1, 1) and (0, 2) become the light band.
        const int m = std::abs(x - corner.x) + std::abs(y - corner.y);
        if (m == 0) cut = true;
        if (m == 1) d = 0;
        if (m == 2) d = std::min(d, 1);
      }
      if (cut) continue;
      Color color;
      if (d == 0) {
        color = style.dark;
      } else if (d == 1) {
        color = style.light;
      } else {
        const int h = tileHash(hashColumn * kTileSize + x, hashRow * kTileSize + y, layer);
        color = h < kDetailBelow ? style.detail : style.base;
      }
      put(image, pixels, left + x, top + y, color);
    }
  }
}

void TerrainArt::water(PixelBuffer& image, int left, int top, int cellX, int cellY, int phase) {
  PixelVector& pixels = image.pixels();
  for (int r = 0; r < kTileSize; ++r) {
    // The hash leaves the phase out, so a row keeps or lacks its sparkle through the whole
    // animation.
    const int h = tileHash(cellX, cellY, r);
    for (int c = 0; c < kTileSize; ++c) {
      // Position within a pattern that repeats every 8 pixels. In row 1 of cell (0, 0), phase 0
      // gives o = c and a dash at columns 0 and 1; phase 1 gives o = c + 1 and a dash at columns 7
      // and 0. The remainders are taken before multiplying to keep the sum small, and they can be
      // negative, hence positiveMod.
      const int o = positiveMod(phase % 8 + c + 3 * (r / 4) + 2 * (cellY % 8) + 5 * (cellX % 8), 8);
      Color color = calmWater();
      if (r % 4 == 1 && o < 2) {
        color = rippleColor();
      } else if (r % 4 == 2 && o == 4 && h < kSparkleBelow) {
        color = sparkleColor();
      }
      put(image, pixels, left + c, top + r, color);
    }
  }
}

PixelBufferPtr TerrainArt::waterStrip() {
  auto image = std::make_shared<PixelBuffer>(kWaterFrames * kTileSize, kTileSize);
  // Phases 0, 2, 4 and 6 cover one full period of 8, so the last frame leads back into the first.
  for (int i = 0; i < kWaterFrames; ++i) water(*image, i * kTileSize, 0, 0, 0, 2 * i);
  return image;
}

PixelBufferPtr TerrainArt::sheet(const std::vector<TerrainStyle>& styles, int terrainIndex, bool blob) {
  if (terrainIndex < 0 || static_cast<std::size_t>(terrainIndex) >= styles.size()) {
    throw RangeError::index(terrainIndex, static_cast<std::int64_t>(styles.size()), "terrain");
  }
  const int columns = Autotile::sheetColumns(blob);
  auto image = std::make_shared<PixelBuffer>(columns * kTileSize, Autotile::sheetRows(blob) * kTileSize);
  const std::vector<int>& masks = Autotile::masks(blob);
  for (std::size_t i = 0; i < masks.size(); ++i) {
    const int variant = static_cast<int>(i);
    // The variant number serves as the hash column, which gives each variant its own speckles.
    // With 8 columns, variant 10 lands in column 2, row 1, at pixel (16, 8).
    terrain(*image, (variant % columns) * kTileSize, (variant / columns) * kTileSize, styles[terrainIndex],
            masks[i], variant, 2, terrainIndex);
  }
  return image;
}

}  // namespace quorvel
