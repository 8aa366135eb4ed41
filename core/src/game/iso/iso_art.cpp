// The pixel art of the isometric block map: top faces, side faces, outlines, the map picture, the
// tileset strip and the block icons.
#include <memory>

#include "core/src/game/iso/iso_map.h"
#include "core/src/game/iso/iso_projection.h"
#include "core/src/game/tiles/tile_hash.h"
#include "core/src/game/tiles/tile_raster.h"

namespace quorvel {

namespace {

using namespace iso;

constexpr int kSpeckles = 5;
// The speckle seed of the tileset strip and the icons.
constexpr int kPictureSeed = 3;
constexpr double kGridCoverage = 0.45;

Color mortarColor() {
  static const Color color = rgb("#1a1c2c");
  return color;
}

void topFace(PixelBuffer& image, int cx, int y, int seed, const IsoMaterialStyle& style) {
  for (int i = 0; i < kFaceRows; ++i) {
    // Each row covers cx - w to cx + w - 1, so cx is the first column right of the middle.
    const int w = faceHalfWidth(i);
    TileRaster::rect(image, cx - w, y + i, 2 * w, 1, style.top);
    // Only the left end of the upper rows gets the edge colour, two pixels wide.
    if (i < kFaceRows / 2) TileRaster::rect(image, cx - w, y + i, 2, 1, style.topEdge);
  }
  for (int k = 0; k < kSpeckles; ++k) {
    const int row = tileHash(seed, k, 1) % 10 + 3;
    // Keeps speckles three pixels away from both ends of their row. The check below skips rows too
    // narrow for that and also prevents a modulo by zero.
    const int n = faceHalfWidth(row) - 3;
    if (n < 1) continue;
    TileRaster::rect(image, cx - n + tileHash(seed, k, 2) % (2 * n), y + row, 1, 1, style.speckle);
  }
}

void sideFaces(PixelBuffer& image, int cx, int y, int height, const IsoMaterialStyle& style) {
  for (int i = 0; i < kHalfFaceWidth; ++i) {
    // The two faces are drawn column by column, both from left to right. The left top edge drops
    // one pixel every two columns while the right one climbs at the same rate; as every column has
    // the same height, the lower edges run parallel to them.
    const int leftX = cx - kHalfFaceWidth + i;
    const int leftTop = y + kHalfFaceHeight + i / 2;
    const int rightX = cx + i;
    const int rightTop = y + kFaceRows - 1 - i / 2;
    TileRaster::rect(image, leftX, leftTop, 1, height, style.leftFace);
    TileRaster::rect(image, rightX, rightTop, 1, height, style.rightFace);
    if (!style.mortar) continue;
    // One course line four pixels down each face, and two offset joints.
    TileRaster::rect(image, leftX, leftTop + 4, 1, 1, mortarColor());
    TileRaster::rect(image, rightX, rightTop + 4, 1, 1, mortarColor());
    // The left joint fills the four pixels above the course line and the right one starts on the
    // line and runs down, so the joints sit in different courses.
    if (i == 6) TileRaster::rect(image, leftX, leftTop, 1, 4, mortarColor());
    if (i == 10) TileRaster::rect(image, rightX, rightTop + 4, 1, 4, mortarColor());
  }
}

void outlineFace(PixelBuffer& image, int cx, int y, Color color, double coverage) {
  for (int i = 0; i < kFaceRows; ++i) {
    const int w = faceHalfWidth(i);
    TileRaster::blendRect(image, cx - w, y + i, 1, 1, color, coverage);
    // One less than cx + w because the row's right end is exclusive.
    TileRaster::blendRect(image, cx + w - 1, y + i, 1, 1, color, coverage);
  }
}

// One block drawn as in the tileset and the icons: sides of the given height under a top face, or the
// top face alone, lower, for a flat material.
void blockPicture(PixelBuffer& image, int cx, int top, int sideHeight, int flatTop, IsoMaterial material) {
  const IsoMaterialStyle& style = IsoMaterials::style(material);
  if (style.flat) {
    topFace(image, cx, flatTop, kPictureSeed, style);
    return;
  }
  // Sides first: the top face is painted over them where the two meet.
  sideFaces(image, cx, top, sideHeight, style);
  topFace(image, cx, top, kPictureSeed, style);
}

}  // namespace

PixelBufferPtr IsoMap::render(bool grid, int hover) const {
  static const Color gridColor = rgb("#1b1f24");
  static const Color hoverColor = rgb("#e6e9ef");
  auto image = std::make_shared<PixelBuffer>(kImageWidth, kImageHeight);
  // Later cells paint over earlier ones. The outlines belong to the same step as their block, so a
  // block drawn later can cover part of them.
  for (const int cell : drawOrder()) {
    const auto index = static_cast<std::size_t>(cell);
    const IsoMaterialStyle& style = IsoMaterials::style(materials_[index]);
    const int cx = centerX(cell);
    const int e = baseLine(cell);
    const int h = heights_[index];
    if (style.flat) {
      // Seeding with the cell index gives neighbours different speckles yet repeats the same
      // picture on every render.
      topFace(*image, cx, e + kFlatTop, cell, style);
    } else if (h == 0) {
      topFace(*image, cx, e + kGroundTop, cell, style);
    } else {
      for (int level = 0; level < h; ++level) {
        // Level 0 is the lowest and each further one sits kLevelHeight higher, so an upper block
        // hides the top face beneath it.
        const int y = e + kGroundTop - kLevelHeight - kLevelHeight * level;
        sideFaces(*image, cx, y, kLevelHeight, style);
        // Varies the speckles within a stack: cell 3 at level 2 uses seed 23.
        topFace(*image, cx, y, cell * 7 + level, style);
      }
    }
    if (grid) outlineFace(*image, cx, surfaceY(cell), gridColor, kGridCoverage);
    // Comes after the grid line so that full coverage wins over it on the hovered cell. An index
    // matching no cell, such as -1, draws nothing.
    if (cell == hover) outlineFace(*image, cx, surfaceY(cell), hoverColor, 1.0);
  }
  return image;
}

PixelBufferPtr IsoMap::tilesetImage(int scale) {
  constexpr int kTileWidth = 2 * kHalfFaceWidth;
  const auto materials = kIsoMaterials.values();
  auto image = std::make_shared<PixelBuffer>(kTileWidth * static_cast<int>(materials.size()), 24);
  for (std::size_t k = 0; k < materials.size(); ++k) {
    // Tile k is centred in its own slot, in enum table order; scaling happens once, after the
    // whole strip is drawn.
    blockPicture(*image, kTileWidth * static_cast<int>(k) + kHalfFaceWidth, 0, kLevelHeight, 2, materials[k]);
  }
  return upscale(image, scale);
}

PixelBufferPtr IsoMap::blockIcon(IsoMaterial material) {
  auto image = std::make_shared<PixelBuffer>(34, 26);
  // Centre column 17 is half of the 34-pixel width. The sides are 9 high here instead of
  // kLevelHeight, and a flat material starts at row 7 instead of 1.
  blockPicture(*image, 17, 1, 9, 7, material);
  return image;
}

}  // namespace quorvel
