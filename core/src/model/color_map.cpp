/*
 * Pairs a vector, which holds the entries in order, with a hash index from key to vector position;
 * both insert paths extend the two together, so lookups can trust the stored position.
 */
#include "core/src/model/color_map.h"

namespace quorvel {

ColorMap::ColorMap(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) set(entry.first, entry.second);
}

void ColorMap::set(Color from, Color to) {
  auto [it, added] = index_.try_emplace(from, entries_.size());
  if (added) {
    entries_.emplace_back(from, to);
  } else {
    entries_[it->second].second = to;
  }
}

bool ColorMap::insertIfAbsent(Color from, Color to) {
  auto [it, added] = index_.try_emplace(from, entries_.size());
  if (added) entries_.emplace_back(from, to);
  return added;
}

std::optional<Color> ColorMap::find(Color from) const {
  auto it = index_.find(from);
  if (it == index_.end()) return std::nullopt;
  return entries_[it->second].second;
}

// Keys are unique within a map, so equal sizes plus a one-way lookup are enough.
bool ColorMap::sameEntries(const ColorMap& other) const {
  if (entries_.size() != other.entries_.size()) return false;
  for (const Entry& entry : entries_) {
    std::optional<Color> value = other.find(entry.first);
    if (!value || *value != entry.second) return false;
  }
  return true;
}

}  // namespace quorvel
