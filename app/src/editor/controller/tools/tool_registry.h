#pragma once
// The canvas tools by id: the object that handles a gesture of each tool. A new tool is a class of its
// own file in this folder and a row in tool_registry.cpp.

#include <memory>

#include "app/src/commands/editor_tool.h"
#include "app/src/editor/controller/tools/canvas_tool.h"

namespace quorvel {

class EditorController;

// A fresh object for one gesture of the tool.
std::unique_ptr<CanvasTool> makeCanvasTool(EditorController& editor, EditorTool tool);

}  // namespace quorvel
