#include "core/src/game/hex/hex_reach.h"

#include <algorithm>
#include <array>

#include "core/src/base/errors.h"

namespace quorvel {

namespace {

// A binary min-heap of (cell, cost) ordered by cost alone. Which of two equally cheap entries comes out
// first decides the order of discovery (not the costs), so the sifting rules are fixed: up while strictly
// cheaper than the parent; down to the left child when strictly cheaper, then to the right child when
// strictly cheaper than that choice.
class CostHeap {
 public:
  struct Entry {
    int cell;
    int cost;
  };

  bool empty() const { return entries_.empty(); }

  void push(Entry entry) {
    entries_.push_back(entry);
    std::size_t i = entries_.size() - 1;
    while (i > 0) {
      const std::size_t parent = (i - 1) / 2;
      if (!(entries_[i].cost < entries_[parent].cost)) break;
      std::swap(entries_[i], entries_[parent]);
      i = parent;
    }
  }

  Entry pop() {
    const Entry top = entries_.front();
    entries_.front() = entries_.back();
    entries_.pop_back();
    std::size_t i = 0;
    for (;;) {
      const std::size_t left = 2 * i + 1;
      const std::size_t right = 2 * i + 2;
      std::size_t chosen = i;
      if (left < entries_.size() && entries_[left].cost < entries_[chosen].cost) chosen = left;
      if (right < entries_.size() && entries_[right].cost < entries_[chosen].cost) chosen = right;
      if (chosen == i) break;
      std::swap(entries_[i], entries_[chosen]);
      i = chosen;
    }
    return top;
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace

HexReach HexReach::search(const HexGrid& grid, const std::vector<HexTerrain>& cells, int start, int budget) {
  if (cells.size() != HexGrid::kCellCount) throw ArgumentError("Wrong cell count");
  if (start < 0 || start >= HexGrid::kCellCount) throw RangeError::index(start, HexGrid::kCellCount, "start");
  // best[cell] is the recorded cost, -1 while undiscovered; order keeps the discovery order.
  std::array<int, HexGrid::kCellCount> best;
  best.fill(-1);
  std::vector<int> order{start};
  best[static_cast<std::size_t>(start)] = 0;
  CostHeap heap;
  heap.push({start, 0});
  while (!heap.empty()) {
    const CostHeap::Entry current = heap.pop();
    if (best[static_cast<std::size_t>(current.cell)] < current.cost) continue;
    for (const int next : grid.neighbors(current.cell)) {
      const std::optional<int> step = HexTerrains::cost(cells[static_cast<std::size_t>(next)]);
      if (!step) continue;
      const std::int64_t total = std::int64_t{current.cost} + *step;
      if (total > budget) continue;
      int& recorded = best[static_cast<std::size_t>(next)];
      if (recorded < 0 || total < recorded) {
        if (recorded < 0) order.push_back(next);
        recorded = static_cast<int>(total);
        heap.push({next, recorded});
      }
    }
  }
  std::vector<std::pair<int, int>> costs;
  costs.reserve(order.size());
  for (const int cell : order) costs.emplace_back(cell, best[static_cast<std::size_t>(cell)]);
  return HexReach(start, std::move(costs));
}

bool HexReach::contains(int cell) const { return costOf(cell) >= 0; }

int HexReach::costOf(int cell) const {
  for (const auto& [index, cost] : costs_) {
    if (index == cell) return cost;
  }
  return -1;
}

}  // namespace quorvel
