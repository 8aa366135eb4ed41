#pragma once
// A map from colour to colour that keeps its entries in insertion order: colour swaps, ramp swaps and
// luminance maps are applied and written in that order.

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/src/model/rgba.h"

namespace quorvel {

class ColorMap {
 public:
  using Entry = std::pair<Color, Color>;

  ColorMap() = default;
  ColorMap(std::initializer_list<Entry> entries);

  // Sets the value for a key; a key already present keeps its position and takes the new value.
  void set(Color from, Color to);
  // Adds the entry only when the key is absent; returns whether it was added.
  bool insertIfAbsent(Color from, Color to);

  std::optional<Color> find(Color from) const;
  bool contains(Color from) const { return index_.count(from) != 0; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  // Same keys with the same values, whatever their order.
  bool sameEntries(const ColorMap& other) const;

 private:
  std::vector<Entry> entries_;
  std::unordered_map<Color, std::size_t> index_;  // key -> position in entries_
};

}  // namespace quorvel
