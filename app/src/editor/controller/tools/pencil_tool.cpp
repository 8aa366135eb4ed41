/*
 * Feeds the cells of a drag to one Stroke, which paints them into the target buffer.
 */
#include "app/src/editor/controller/tools/pencil_tool.h"

#include "app/src/editor/controller/stroke_tools.h"
#include "app/src/editor/controller/tool_settings.h"

namespace quorvel {

bool PencilTool::paintFirst(PixelPoint p) {
  // Needs both the flag and a brush of size 1; a wider brush ignores the flag.
  const bool pixelPerfect = settings().flag(EditorFlag::pixelPerfect) && strokes().brushSize() == 1;
  stroke_ = std::make_unique<Stroke>(target(), strokes().paintOptions(tool() == EditorTool::eraser), pixelPerfect);
  stroke_->addPoint(p.x, p.y);
  return true;
}

void PencilTool::paintTo(PixelPoint p) { stroke_->addPoint(p.x, p.y); }

}  // namespace quorvel
