#pragma once
// A side-view platform level: a grid of 16 x 16 tiles of the eleven platform kinds and one spawn cell.
// It draws its tiles procedurally (edges follow the neighbours, liquids and coins over four phases),
// renders the level picture with its overlays, replays the player's jump from the spawn to show its reach,
// and exports itself as a Tiled orthogonal map with a tileset strip and a spawn point.
//
// Invariants: the level has at least one cell, at most kMaxCells, and the spawn is one of its cells.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/game/platformer/platform_tiles.h"
#include "core/src/io/bytes.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// The points of a replayed jump in level pixels, the feet's position at every tick from the take-off.
struct JumpArc {
  struct Point {
    double x;
    double y;
  };
  std::vector<Point> points;

  // How far above the take-off the feet rose, in tiles; 0 without points.
  double peakTiles() const;
  // How far the arc went sideways, in tiles; 0 without points.
  double distanceTiles() const;
};

struct PlatformLevelFiles {
  Bytes tilesetPng;  // the eleven tiles in one row, 176 x 16
  std::string tmj;   // the map, ending with a line feed
};

class PlatformLevel {
 public:
  static constexpr int kTileSize = 16;
  // The level picture stays below 64 Mi pixels: 262144 cells of 16 x 16.
  static constexpr std::int64_t kMaxCells = 262'144;
  static constexpr const char* kTilesetImageName = "level_1-1_tileset.png";
  static constexpr const char* kTilesetName = "platformer";
  static constexpr const char* kLayerName = "Màn chơi";
  static constexpr const char* kObjectLayerName = "Đối tượng";

  // A level of empty cells. RangeError ("width", "height") below 1, ArgumentError "Level too large" above
  // kMaxCells, RangeError ("spawn") for a spawn outside the cells.
  PlatformLevel(int width, int height, int spawn);

  // Width = the longest row, height = the row count; each byte that is a kind's letter becomes that kind,
  // anything else (".") an empty cell, and short rows end in empty cells. Errors as the constructor's.
  static PlatformLevel parse(const std::vector<std::string>& rows, int spawn);
  // The demo level: 24 x 13, spawn at row 8, column 1 (193); 77 grass cells and 4 coins.
  static PlatformLevel demo();

  int width() const { return width_; }
  int height() const { return height_; }
  // One optional kind per cell, row-major; empty cells hold nothing.
  const std::vector<std::optional<PlatformTileKind>>& cells() const { return cells_; }
  // RangeError ("index") outside the cells.
  std::optional<PlatformTileKind> cell(int index) const;
  void setCell(int index, std::optional<PlatformTileKind> kind);
  int spawn() const { return spawn_; }
  // RangeError ("spawn") outside the cells.
  void setSpawn(int index);

  // The number of cells holding the kind.
  int count(PlatformTileKind kind) const;
  // The kind at a grid position by the neighbour rule: the columns left and right of the level and the
  // rows below it are grass (walls and ground), the rows above it empty.
  std::optional<PlatformTileKind> kindAt(int column, int row) const;

  // Draws one tile into the 16 x 16 square at (x, y), clipped to the buffer only: grass outlines may run
  // a pixel into the tile below. Column and row seed the procedural details; phase 0..3 animates liquids
  // and coins; RangeError ("phase") for any other phase.
  static void drawTile(PixelBuffer& image, int x, int y, PlatformTileKind kind, std::optional<PlatformTileKind> right,
                       std::optional<PlatformTileKind> above, int phase, std::optional<PlatformTileKind> below,
                       int column, int row, std::optional<PlatformTileKind> left);
  // A 16 x 16 picture of one tile: nothing above, its own kind below and (unless isolated) on both sides.
  // RangeError ("phase") outside 0..3.
  static PixelBufferPtr tileImage(PlatformTileKind kind, bool isolated = false, int phase = 0);

  // The level picture, width x 16 by height x 16: sky, hills, tiles, then the optional collision view,
  // grid and jump arcs, the spawn figure and the frame of the hover cell (-1 or any cell outside: none).
  // RangeError ("phase") outside 0..3.
  PixelBufferPtr render(bool collision, bool grid, int hover, bool arcs, int phase) const;

  // The jump from the spawn cell with the platformer's default tuning, +1 to the right, -1 to the left:
  // it ends where the feet land, fall into a hazard or water, leave the level's sides or drop below it.
  JumpArc jumpArc(int direction = 1) const;

  // The tileset PNG and the Tiled map: one tile layer, kinds as tile ids with their collision class and
  // animation, and an object layer holding the spawn point.
  PlatformLevelFiles exportLevel() const;

 private:
  void checkIndex(int index, const char* name) const;

  int width_;
  int height_;
  std::vector<std::optional<PlatformTileKind>> cells_;
  int spawn_;
};

}  // namespace quorvel
