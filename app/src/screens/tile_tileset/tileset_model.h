#pragma once
// What the square tileset editor edits: a tile set seeded with the forest sample (8 to 16 tiles, never
// fewer), a 10 × 7 map of tile indices, the tool, the chosen tile and the view switches. Plain data and
// rules, no widgets; nothing is stored: every visit starts from the sample again. Every map cell always
// holds a valid tile index (the eraser lays the first tile, grass).

#include <optional>
#include <vector>

#include <QPointF>
#include <QSize>

#include "app/src/data/samples/forest_tiles.h"

namespace quorvel {

enum class MapTool { brush, erase };

class TilesetModel {
 public:
  static constexpr int kMaxTiles = 16;
  static constexpr int kMaxZoom = 8;
  static constexpr int kSampleSelected = 2;  // the dirt path

  TilesetModel();

  const std::vector<TileEntry>& tiles() const { return tiles_; }
  const std::vector<int>& cells() const { return cells_; }
  int selectedIndex() const { return selectedIndex_; }
  const TileEntry& selected() const { return tiles_[static_cast<std::size_t>(selectedIndex_)]; }
  MapTool tool() const { return tool_; }
  bool showGrid() const { return showGrid_; }
  bool showCollision() const { return showCollision_; }
  std::optional<int> hoverCell() const { return hoverCell_; }

  void setTool(MapTool tool) { tool_ = tool; }
  // Chooses the tile the brush lays, and the brush.
  void select(int index);
  // Appends a copy of the chosen tile (key "N" + n, name "Ô mới " + (n − 7), id "tile_" + two digits of
  // n) and chooses it; the tool stays. False, with nothing changed, when 16 tiles are there already.
  bool addTile();
  // Lays the brush's tile, or grass for the eraser, into the cell and makes it the hover cell. Nothing
  // for a cell outside 0..69.
  void paint(int cell);
  // False when the cell was already the hover cell.
  bool setHover(std::optional<int> cell);
  void toggleGrid() { showGrid_ = !showGrid_; }
  void toggleCollision() { showCollision_ = !showCollision_; }
  void setSolid(bool solid) { tiles_[static_cast<std::size_t>(selectedIndex_)].solid = solid; }
  void setAuto(bool autoTile) { tiles_[static_cast<std::size_t>(selectedIndex_)].autoTile = autoTile; }

  // How many cells hold the tile.
  int uses(int tile) const;
  // How many cells hold a solid tile.
  int solidCount() const;

  // The map as Tiled receives it: every tile with its own tags plus "autotile" once when it joins its
  // edges. Copies every image, so a worker may encode it while the editor goes on.
  TileMap exportMap() const;

  // The map's zoom for a work area of that width: clamp(floor((width − 40 − 11g) / 80), 1, 8), with g
  // the 1 px grid gap when the grid shows and 0 otherwise.
  static int zoomFor(double width, bool grid);
  // The map's size at a zoom: 10 cells and 11 gaps wide, 7 cells and 8 gaps high.
  static QSize mapSize(int zoom, bool grid);
  // The cell under a point of the map box; the gap after a cell belongs to it. None outside the cells.
  static std::optional<int> cellAt(const QPointF& point, int zoom, bool grid);
  // The same rule for a map whose cells are side units wide with gap units before each, in any unit.
  static std::optional<int> cellAmong(const QPointF& point, double side, double gap);

 private:
  std::vector<TileEntry> tiles_;
  std::vector<int> cells_;
  int selectedIndex_ = kSampleSelected;
  MapTool tool_ = MapTool::brush;
  bool showGrid_ = true;
  bool showCollision_ = false;
  std::optional<int> hoverCell_;
};

}  // namespace quorvel
