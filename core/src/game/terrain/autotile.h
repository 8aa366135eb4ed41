#pragma once
// Neighbour masks of autotiling: which of a cell's eight neighbours belong to the same layer, reduced to
// the masks that change the picture. A mask's position in its rule set's list is its variant number: the
// tile's place in the variant sheet and in every exported file.

#include <functional>
#include <vector>

namespace quorvel {

class Autotile {
 public:
  Autotile() = delete;

  // The neighbour bits, also written into the exported rule files.
  static constexpr int kNorth = 1;
  static constexpr int kEast = 2;
  static constexpr int kSouth = 4;
  static constexpr int kWest = 8;
  static constexpr int kNorthEast = 16;
  static constexpr int kSouthEast = 32;
  static constexpr int kSouthWest = 64;
  static constexpr int kNorthWest = 128;
  static constexpr int kEdges = kNorth | kEast | kSouth | kWest;
  static constexpr int kCorners = kNorthEast | kSouthEast | kSouthWest | kNorthWest;

  // The raw 8-bit mask of (x, y): belongs is asked about N, E, S, W, NE, SE, SW, NW in that order.
  static int rawMask(const std::function<bool(int, int)>& belongs, int x, int y);
  // The blob set keeps a corner only when both of its edges belong; the 16 set keeps the edges and sets
  // every corner bit (its tiles never show an inner corner).
  static int reduce(int raw, bool blob);

  // Every mask reduce can return in blob mode, ascending: 47 values from 0 to 255.
  static const std::vector<int>& blobMasks();
  // The 16 set: 240 + i for i = 0..15.
  static const std::vector<int>& basicMasks();
  static const std::vector<int>& masks(bool blob) { return blob ? blobMasks() : basicMasks(); }
  static int sheetColumns(bool blob) { return blob ? 8 : 4; }
  static int sheetRows(bool blob) { return blob ? 6 : 4; }
};

}  // namespace quorvel
