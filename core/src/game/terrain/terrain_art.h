#pragma once
// The procedural art of the autotile set: every 8 x 8 terrain variant (outline, light band, notched inner
// corners, speckles) and the four-frame water. Pixels that fall outside the image are skipped.

#include <vector>

#include "core/src/game/terrain/terrain_style.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class TerrainArt {
 public:
  TerrainArt() = delete;

  static constexpr int kTileSize = 8;
  static constexpr int kWaterFrames = 4;

  // One terrain tile at (left, top) for a reduced mask. The speckles follow the map-pixel position
  // (hashColumn x 8 + x, hashRow x 8 + y) salted by the layer, so they run on seamlessly across cells.
  // Cut corner pixels are left untouched, so what lies below shows through.
  static void terrain(PixelBuffer& image, int left, int top, const TerrainStyle& style, int mask, int hashColumn,
                      int hashRow, int layer);
  // One water tile of cell (cellX, cellY) at an animation phase: ripple dashes move one column left per
  // phase unit and neighbouring cells are offset so they do not line up.
  static void water(PixelBuffer& image, int left, int top, int cellX, int cellY, int phase);
  // 32 x 8: frame i is the water of cell (0, 0) at phase 2i.
  static PixelBufferPtr waterStrip();
  // The variant sheet of styles[terrainIndex]: 64 x 48 (blob, the last place empty) or 32 x 32, variant i at
  // column i mod columns, row i div columns. RangeError ("terrain") for an index outside the list.
  static PixelBufferPtr sheet(const std::vector<TerrainStyle>& styles, int terrainIndex, bool blob);

  static Color calmWater();
  static Color rippleColor();
  static Color sparkleColor();
};

}  // namespace quorvel
