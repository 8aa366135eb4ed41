/*
 * Turns a cell's surroundings into a mask and lists the masks of both rule sets. rawMask gathers
 * the eight bits, reduce settles the corners, and the result's place in blobMasks or basicMasks is
 * the variant number, so changing a list's order renumbers the tiles.
 */
#include "core/src/game/terrain/autotile.h"

#include <algorithm>

namespace quorvel {

int Autotile::rawMask(const std::function<bool(int, int)>& belongs, int x, int y) {
  // (dx, dy, bit) in the order the neighbours are asked.
  static constexpr int kNeighbours[8][3] = {{0, -1, kNorth},     {1, 0, kEast},       {0, 1, kSouth},
                                            {-1, 0, kWest},      {1, -1, kNorthEast}, {1, 1, kSouthEast},
                                            {-1, 1, kSouthWest}, {-1, -1, kNorthWest}};
  int mask = 0;
  for (const auto& [dx, dy, bit] : kNeighbours) {
    if (belongs(x + dx, y + dy)) mask |= bit;
  }
  return mask;
}

int Autotile::reduce(int raw, bool blob) {
  const int edges = raw & kEdges;
  if (!blob) return edges | kCorners;
  int mask = edges;
  const auto keepCorner = [&](int corner, int edgeA, int edgeB) {
    // North, east and north-east (19) stay 19, but north and north-east alone (17) become 1.
    if ((raw & corner) != 0 && (edges & edgeA) != 0 && (edges & edgeB) != 0) mask |= corner;
  };
  keepCorner(kNorthEast, kNorth, kEast);
  keepCorner(kSouthEast, kSouth, kEast);
  keepCorner(kSouthWest, kSouth, kWest);
  keepCorner(kNorthWest, kNorth, kWest);
  return mask;
}

const std::vector<int>& Autotile::blobMasks() {
  static const std::vector<int> masks = [] {
    std::vector<int> found;
    // Deriving the list from reduce keeps the two in step.
    for (int raw = 0; raw < 256; ++raw) found.push_back(reduce(raw, true));
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
  }();
  return masks;
}

const std::vector<int>& Autotile::basicMasks() {
  static const std::vector<int> masks = [] {
    std::vector<int> list;
    // The edges are the four lowest bits, so i is both edge mask and variant number.
    for (int i = 0; i < 16; ++i) list.push_back(kCorners + i);
    return list;
  }();
  return masks;
}

}  // namespace quorvel
