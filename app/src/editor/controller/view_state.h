#pragma once
// What the user was looking at around an edit: the current frame and the selection. Undo and redo
// bring it back together with the pixels.

#include <memory>

#include "core/src/model/selection.h"

namespace quorvel {

// The controller's selections are immutable values shared by pointer: holding the pointer is a copy.
using SelectionPtr = std::shared_ptr<const Selection>;

struct ViewState {
  int frame = 0;
  SelectionPtr selection;  // null: nothing selected
};

}  // namespace quorvel
