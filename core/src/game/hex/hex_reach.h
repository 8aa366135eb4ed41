#pragma once
// The movement range of a unit on the hexagonal map: every cell reachable within a budget, each with the
// cheapest cost of reaching it.

#include <utility>
#include <vector>

#include "core/src/game/hex/hex_grid.h"
#include "core/src/game/hex/hex_terrain.h"

namespace quorvel {

class HexReach {
 public:
  // The cheapest-path search from start: entering a cell costs its terrain's cost, impassable cells are
  // never entered, the start is always reached at cost 0 whatever its terrain, and a cell costing exactly
  // the budget is reachable. RangeError ("start") outside the grid; ArgumentError "Wrong cell count"
  // unless cells has one terrain per grid cell.
  static HexReach search(const HexGrid& grid, const std::vector<HexTerrain>& cells, int start, int budget);

  int start() const { return start_; }
  // (cell index, cheapest cost) in order of discovery, the start first.
  const std::vector<std::pair<int, int>>& costs() const { return costs_; }
  int count() const { return static_cast<int>(costs_.size()); }
  bool contains(int cell) const;
  // The cheapest cost of a reachable cell, -1 for any other.
  int costOf(int cell) const;

 private:
  HexReach(int start, std::vector<std::pair<int, int>> costs) : start_(start), costs_(std::move(costs)) {}

  int start_;
  std::vector<std::pair<int, int>> costs_;
};

}  // namespace quorvel
