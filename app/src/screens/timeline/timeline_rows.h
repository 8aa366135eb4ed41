#pragma once
// The layer rows of the timeline grid as values, read from the controller: the tree from the top of the
// stack down (collapsed groups hide their descendants), each with one cel per frame. A layer's cel is
// filled when it has pixels, linked to a neighbour that holds the very same buffer, and marked when it
// lies off its origin; a group's cel is filled when any of its leaves has pixels at that frame.

#include <vector>

#include "app/src/screens/timeline/timeline_state.h"

namespace quorvel {

class EditorController;

class TimelineRows {
 public:
  TimelineRows() = delete;

  static std::vector<TimelineRow> of(EditorController& editor);
};

}  // namespace quorvel
