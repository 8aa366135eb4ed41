#pragma once
// Copy, paste and clear of selected pixels. No state of its own and no link to the system clipboard:
// the editor keeps the copied floating selection.

#include <cstdint>
#include <optional>

#include "core/src/edit/floating_selection.h"

namespace quorvel {

class Clipboard {
 public:
  Clipboard() = delete;

  // The lift without cut: the buffer is left as it is. Nothing for an empty selection.
  static std::optional<FloatingSelection> copy(const PixelBuffer& buffer, const Selection& selection);
  // A new floating selection with a copy of the clip's pixels, its corner at (x, y); an absent x or y
  // keeps the clip's own. No rotation state; the clip is not changed.
  static FloatingSelection paste(const FloatingSelection& clip, std::optional<int> x = std::nullopt,
                                 std::optional<int> y = std::nullopt);
  // Clears the selected pixels that are not already 0 and answers how many there were. The revision is
  // left to the caller, who records the change. A selection of another size: the ArgumentError of
  // checkSelectionSize, nothing cleared.
  static std::int64_t deleteSelection(PixelBuffer& buffer, const Selection& selection);
};

}  // namespace quorvel
