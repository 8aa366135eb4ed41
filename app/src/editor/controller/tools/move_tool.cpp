/*
 * Drags pixels by rebuilding the cel on each move from a copy with the lifted pixels cut out, so
 * earlier positions leave no trail.
 */
#include "app/src/editor/controller/tools/move_tool.h"

#include "app/src/editor/controller/editor_core.h"

namespace quorvel {

bool MoveTool::paintFirst(PixelPoint) {
  PixelBuffer& buffer = *target();
  const PixelBufferPtr base = buffer.copy();
  const SelectionPtr& selection = cel().selection;
  lifted_ = selection ? FloatingSelection::lift(buffer, *selection)
                      : FloatingSelection::lift(buffer, Selection::all(buffer.width(), buffer.height()));
  if (!lifted_) return false;
  base_ = base;
  cut_ = buffer.copy();
  // Lifting cut the buffer, so it is restored here and the cel looks untouched until the first
  // move.
  buffer.copyFrom(*base);
  return true;
}

void MoveTool::paintTo(PixelPoint p) {
  target()->copyFrom(*cut_);
  const PixelPoint from = *start();
  // Measured from the start cell: from (4, 4) to (6, 3) shifts by (2, -1).
  FloatingSelection(lifted_->pixels(), lifted_->x() + p.x - from.x, lifted_->y() + p.y - from.y).dropOnto(*target());
}

void MoveTool::recorded() {
  // The selection travels with the pixels it lifted; the step keeps the old one as its before-view.
  EditorCore& c = core();
  if (!c.selection) return;
  c.selection = EditorCore::shifted(*c.selection, last()->x - start()->x, last()->y - start()->y);
}

}  // namespace quorvel
