#pragma once
// One drag of the pointer over the isometric map: each cell is changed at most once per stroke, so a drag
// raises or lowers a cell by one level at most.

#include <bitset>

#include "core/src/game/iso/iso_map.h"

namespace quorvel {

class IsoStroke {
 public:
  // The stroke writes into the map, which must outlive it.
  IsoStroke(IsoMap& map, IsoTool tool, IsoMaterial material) : map_(map), tool_(tool), material_(material) {}

  // Applies the tool to a cell not yet visited in this stroke; true when that changed the map. A negative
  // cell (no cell under the pointer) and a second visit give false. RangeError ("cell") past the map.
  bool add(int cell);

 private:
  IsoMap& map_;
  IsoTool tool_;
  IsoMaterial material_;
  std::bitset<IsoMap::kCellCount> visited_;
};

}  // namespace quorvel
