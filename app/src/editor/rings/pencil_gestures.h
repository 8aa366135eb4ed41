#pragma once
// What a pencil gesture does under the user's pencil settings, and the tool swap a double-tap makes.
// The double-tap acts in every phase; a squeeze only once it has ended.

#include <optional>

#include "app/src/commands/editor_tool.h"
#include "app/src/data/settings/app_settings.h"
#include "app/src/platform/ipad_events.h"

namespace quorvel {

class EditorController;

class PencilGestures {
 public:
  PencilGestures() = delete;

  static PencilAction actionFor(const PencilGesture& gesture, PencilDoubleTap doubleTap, PencilSqueeze squeeze);
};

// The tool a swap left, so that the next swap to the same tool returns to it.
class ToolSwap {
 public:
  // tool is the eraser or the picker. When it is already the active tool, returns to the remembered tool
  // (the pencil when none is) and forgets it; otherwise remembers the active tool and takes tool.
  void swap(EditorController& controller, EditorTool tool);

  const std::optional<EditorTool>& before() const { return before_; }

 private:
  std::optional<EditorTool> before_;
};

}  // namespace quorvel
