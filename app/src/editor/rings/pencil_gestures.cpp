/*
 * Maps a pencil gesture and the two user settings to one action, and switches between a tool and
 * the one used before it. The mapping keeps no state; ToolSwap remembers a single tool.
 */
#include "app/src/editor/rings/pencil_gestures.h"

#include "app/src/editor/controller/editor_controller.h"

namespace quorvel {

PencilAction PencilGestures::actionFor(const PencilGesture& gesture, PencilDoubleTap doubleTap, PencilSqueeze squeeze) {
  if (gesture.kind == PencilGestureKind::doubleTap) {
    switch (doubleTap) {
      case PencilDoubleTap::swapEraser: return PencilAction::swapEraser;
      case PencilDoubleTap::picker: return PencilAction::picker;
      case PencilDoubleTap::undo: return PencilAction::undo;
      case PencilDoubleTap::off: return PencilAction::none;
    }
    return PencilAction::none;
  }
  if (gesture.phase != PencilPhase::ended) return PencilAction::none;
  switch (squeeze) {
    case PencilSqueeze::colorWheel: return PencilAction::colorWheel;
    case PencilSqueeze::toolRing: return PencilAction::toolRing;
    case PencilSqueeze::off: return PencilAction::none;
  }
  return PencilAction::none;
}

void ToolSwap::swap(EditorController& controller, EditorTool tool) {
  if (controller.tool() == tool) {
    const EditorTool back = before_.value_or(EditorTool::pencil);
    before_.reset();
    controller.setTool(back);
    return;
  }
  // Only one step is remembered: from line, swapping to the eraser and then to the picker leaves
  // the eraser in before_. A second picker swap returns to the eraser, and an eraser swap after
  // that falls back to the pencil, not to line.
  before_ = controller.tool();
  controller.setTool(tool);
}

}  // namespace quorvel
