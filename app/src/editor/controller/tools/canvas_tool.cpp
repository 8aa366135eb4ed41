/*
 * Supplies the default announcement of a started stroke and the filter that drops moves within one
 * cell.
 */
#include "app/src/editor/controller/tools/canvas_tool.h"

#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/stroke_tools.h"

namespace quorvel {

void CanvasTool::started() { core().changed(); }

bool CanvasTool::advanceTo(PixelPoint p) {
  const bool moved = !(last_ && *last_ == p);
  strokes().countMove(moved);
  if (moved) last_ = p;
  return moved;
}

}  // namespace quorvel
