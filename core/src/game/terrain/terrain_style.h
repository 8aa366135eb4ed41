#pragma once
// One terrain of the autotile palette: its names and the four colours of its tile art.

#include <string>
#include <vector>

#include "core/src/model/rgba.h"

namespace quorvel {

struct TerrainStyle {
  std::string name;  // also written into the exported rule and tileset files
  std::string hint;  // the line under the name in the editor
  Color base;        // the tile's interior
  Color light;       // the band one pixel inside an open edge
  Color dark;        // the outline along an open edge
  Color detail;      // the interior's speckles

  // The four terrains of the demo island in layer order: water (the base), sand, grass, stone.
  static const std::vector<TerrainStyle>& island();
};

}  // namespace quorvel
