/*
 * Redraws the whole shape over a clean copy of the cel for each new cell.
 */
#include "app/src/editor/controller/tools/shape_tool.h"

#include "app/src/editor/controller/stroke_tools.h"
#include "app/src/editor/controller/tool_settings.h"

namespace quorvel {

bool ShapeTool::paintFirst(PixelPoint p) {
  base_ = target()->copy();
  paintTo(p);
  return true;
}

void ShapeTool::paintTo(PixelPoint p) {
  // Without this, every size dragged through would stay painted.
  target()->copyFrom(*base_);
  draw(*target(), *start(), p, strokes().paintOptions(), settings().flag(EditorFlag::shapeFilled));
}

}  // namespace quorvel
