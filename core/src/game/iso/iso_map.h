#pragma once
// The isometric block map: 9 x 9 cells, each a stack of 0 to 5 blocks of one material. It draws itself
// back to front as a 360 x 290 picture, finds the cell under a pointer, turns by quarter turns, applies
// one editing tool to one cell and exports itself as a Tiled isometric map with a five-block tileset.
//
// Invariants every operation keeps: heights stay within 0..5, and a cell of a flat material (water) has
// height 0.

#include <array>
#include <cstdint>
#include <string>

#include "core/src/game/iso/iso_material.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class IsoMap {
 public:
  static constexpr int kSize = 9;
  static constexpr int kCellCount = kSize * kSize;
  static constexpr int kMaxHeight = 5;
  static constexpr int kImageWidth = 360;
  static constexpr int kImageHeight = 290;
  static constexpr const char* kTilesetImageName = "iso_village_tileset.png";

  // Every height 0, every material grass.
  IsoMap();
  // The demo village: a grass hill peaking in stone, three brick houses, a sand shore and water in the far
  // corner; 37 blocks.
  static IsoMap village();

  // Cell index = row x 9 + column.
  int height(int cell) const;
  IsoMaterial material(int cell) const;
  const std::array<std::uint8_t, kCellCount>& heights() const { return heights_; }
  const std::array<IsoMaterial, kCellCount>& materials() const { return materials_; }
  int blockCount() const;

  // The 81 cell indices back to front: diagonal by diagonal (row + column ascending), column ascending
  // along each.
  static const std::array<int, kCellCount>& drawOrder();
  // The top row of the cell's visible top face in the picture.
  int surfaceY(int cell) const;
  // The picture; grid outlines every top face faintly, and the hover cell (-1 for none) is outlined.
  PixelBufferPtr render(bool grid, int hover) const;
  // The front-most cell whose top face contains the point, or -1.
  int pick(double x, double y) const;

  // Turns heights and materials a quarter turn.
  void rotate(bool clockwise);
  // Applies the tool to the cell; true when its height or material changed. RangeError ("cell") outside
  // the map.
  bool apply(IsoTool tool, int cell, IsoMaterial material);

  // The map as a Tiled isometric map naming kTilesetImageName, tiles enlarged by the scale: a ground layer
  // and one layer per block level in use. Pretty JSON and a line feed. RangeError ("scale") below 1.
  std::string toTmj(int scale) const;
  // The 160 x 24 strip of the five blocks, enlarged by the scale (1 or less returns it as drawn).
  static PixelBufferPtr tilesetImage(int scale);
  // A 34 x 26 picture of one block.
  static PixelBufferPtr blockIcon(IsoMaterial material);

 private:
  void checkCell(int cell) const;

  std::array<std::uint8_t, kCellCount> heights_{};
  std::array<IsoMaterial, kCellCount> materials_{};
};

}  // namespace quorvel
