#include "app/src/editor/controller/tools/shape_tool.h"

#include "app/src/editor/controller/stroke_tools.h"
#include "app/src/editor/controller/tool_settings.h"
#include "core/src/edit/stroke.h"

namespace quorvel {

bool ShapeTool::paintFirst(PixelPoint p) {
  base_ = target()->copy();
  paintTo(p);
  return true;
}

void ShapeTool::paintTo(PixelPoint p) {
  PixelBuffer& buffer = *target();
  buffer.copyFrom(*base_);
  const PixelPoint from = *start();
  const PaintOptions options = strokes().paintOptions();
  const bool filled = settings().flag(EditorFlag::shapeFilled);
  switch (tool()) {
    case EditorTool::rect:
      Shapes::rect(buffer, from.x, from.y, p.x, p.y, options, filled);
      break;
    case EditorTool::ellipse:
      Shapes::ellipse(buffer, from.x, from.y, p.x, p.y, options, filled);
      break;
    default:
      Shapes::line(buffer, from.x, from.y, p.x, p.y, options);
      break;
  }
}

}  // namespace quorvel
