#pragma once
// The hexagonal strategy map: a 12 x 9 grid of terrains in either orientation, its movement ranges, the
// procedural pixel art of every hex tile, the map picture with its overlays, and its export as a Tiled
// hexagonal map with a tileset strip.

#include <optional>
#include <string>
#include <vector>

#include "core/src/game/hex/hex_grid.h"
#include "core/src/game/hex/hex_reach.h"
#include "core/src/game/hex/hex_terrain.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class HexMap {
 public:
  static constexpr const char* kTilesetImageName = "strategy_map_tileset.png";
  static constexpr const char* kLayerName = "Địa hình";

  // Pointy, every cell plain.
  HexMap();
  // The demo map: 56 plain, 19 forest, 14 water, 11 hill, 6 desert and 2 town cells.
  static HexMap strategy();

  const HexGrid& grid() const { return grid_; }
  HexOrientation orientation() const { return grid_.orientation(); }
  // A new grid of that orientation; every cell index keeps its terrain.
  void setOrientation(HexOrientation orientation) { grid_ = HexGrid(orientation); }
  // One terrain per cell index; the length is fixed at 108.
  const std::vector<HexTerrain>& cells() const { return cells_; }
  HexTerrain cell(int index) const;
  // RangeError ("index") outside the grid.
  void setCell(int index, HexTerrain terrain);

  // The movement range from start within the budget (HexReach::search).
  HexReach reach(int start, int budget) const;

  // The 360 x 280 map picture: every tile (outlined in its terrain's edge colour when showEdges is set),
  // then the reach tint with the unit marker, then the hovered cell's neighbours and the hovered cell.
  // A hover outside the grid counts as none.
  PixelBufferPtr render(int hover, bool showNeighbours, bool showEdges, const HexReach* reach = nullptr) const;

  // One hex tile with its tile box's top-left at (x, y); the seed places the grass tufts.
  static void drawHex(PixelBuffer& image, int x, int y, HexTerrain terrain, bool flat, int seed,
                      std::optional<Color> outline);
  // A 34 x 34 picture of one outlined tile.
  static PixelBufferPtr terrainIcon(HexTerrain terrain, bool flat = false);
  // The six outlined terrain tiles in one row: 168 x 32 (pointy) or 192 x 28 (flat).
  static PixelBufferPtr tilesetImage(HexOrientation orientation);
  // The map as a Tiled hexagonal map naming kTilesetImageName: pretty JSON and a line feed.
  std::string toTmj() const;

 private:
  HexGrid grid_;
  std::vector<HexTerrain> cells_;
};

}  // namespace quorvel
