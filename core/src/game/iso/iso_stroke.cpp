/*
 * Passes each cell of a drag to the map's apply once, using a bitset to drop repeats.
 */
#include "core/src/game/iso/iso_stroke.h"

#include "core/src/base/errors.h"

namespace quorvel {

bool IsoStroke::add(int cell) {
  if (cell < 0) return false;
  if (cell >= IsoMap::kCellCount) throw RangeError::index(cell, IsoMap::kCellCount, "cell");
  if (visited_.test(static_cast<std::size_t>(cell))) return false;
  // Marked even if the edit then changes nothing.
  visited_.set(static_cast<std::size_t>(cell));
  return map_.apply(tool_, cell, material_);
}

}  // namespace quorvel
