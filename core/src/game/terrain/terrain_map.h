#pragma once
// The painted map of the autotile editor: 16 x 12 cells, each a terrain index (0 = the base water).
// Terrains are layered: a cell holding t belongs to every layer 1..t and every one of them draws its tile
// there, higher layers over lower ones.

#include <cstdint>
#include <vector>

#include "core/src/game/terrain/terrain_style.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class TerrainMap {
 public:
  static constexpr int kWidth = 16;
  static constexpr int kHeight = 12;
  static constexpr int kCellCount = kWidth * kHeight;

  // All water.
  TerrainMap();
  // Row-major terrain indices; ArgumentError "Invalid argument (cells): Wrong length: N" unless 192.
  explicit TerrainMap(std::vector<std::uint8_t> cells);
  // The demo island: 96 water, 47 sand, 43 grass and 6 stone cells.
  static TerrainMap island();

  int width() const { return kWidth; }
  int height() const { return kHeight; }
  const std::vector<std::uint8_t>& cells() const { return cells_; }
  // The terrain of an inside cell.
  int at(int x, int y) const { return cells_[static_cast<std::size_t>(y * kWidth + x)]; }

  // Sets one cell. RangeError ("x", "y") outside the map, ("terrain") outside 0..255.
  void set(int x, int y, int terrain);
  // Sets the size x size square whose top-left cell is (x, y), skipping cells outside the map; true when
  // any cell changed. RangeError ("terrain") outside 0..255.
  bool paint(int x, int y, int terrain, int size);
  // Refills the 4-connected region of equal terrain around (x, y); false when (x, y) is outside the map or
  // already holds the terrain. RangeError ("terrain") outside 0..255.
  bool fill(int x, int y, int terrain);
  TerrainMap copy() const { return *this; }

  // True when (x, y) counts as part of the layer: outside the map always (terrain runs off the edge
  // without a border), inside when its terrain is at least the layer.
  bool belongs(int x, int y, int layer) const;
  // The reduced neighbour mask of (x, y) for the layer.
  int maskAt(int x, int y, int layer, bool blob) const;
  // The 128 x 96 map picture: animated water everywhere, then layers 1..styles-1 in order.
  PixelBufferPtr render(const std::vector<TerrainStyle>& styles, bool blob, int phase = 0) const;

 private:
  std::vector<std::uint8_t> cells_;
};

}  // namespace quorvel
