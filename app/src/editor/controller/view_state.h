#pragma once
// What the user was looking at around an edit: the current frame, the layers picked in the layer panel
// and the selection. Undo and redo bring it back together with the pixels.

#include <memory>
#include <unordered_set>

#include "core/src/model/layers.h"
#include "core/src/model/selection.h"

namespace quorvel {

// The controller's selections are immutable values shared by pointer: holding the pointer is a copy.
using SelectionPtr = std::shared_ptr<const Selection>;

struct ViewState {
  int frame = 0;
  // The active leaf and the panel's picks by identity: an undone structure edit moves the leaves, but
  // puts back the very nodes it took away.
  LayerPtr layer;
  std::unordered_set<LayerNodePtr> picked;
  SelectionPtr selection;  // null: nothing selected
};

}  // namespace quorvel
