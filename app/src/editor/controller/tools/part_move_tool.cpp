/*
 * Turns a pointer drag into an offset for the part layers, which hold the drag from beginDrag to
 * endDrag or cancelDrag.
 */
#include "app/src/editor/controller/tools/part_move_tool.h"

#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/part_layers.h"

namespace quorvel {

bool PartMoveTool::begin(PixelPoint p) {
  EditorCore& c = core();
  if (!c.checkLayer()) return false;
  partLayers().beginDrag(c.frame, c.layer);
  startAt(p);
  return true;
}

void PartMoveTool::move(PixelPoint p) {
  // No move is dropped here: dragTo skips an offset that stays.
  setLast(p);
  // Adds the pointer's travel to the drag's origin: origin (5, 2), start (10, 10) and p (13, 9)
  // give (8, 1).
  const PixelPoint origin = partLayers().partDragOrigin().value_or(PixelPoint{});
  partLayers().dragTo(origin.x + p.x - start()->x, origin.y + p.y - start()->y);
}

void PartMoveTool::end() { partLayers().endDrag(); }

void PartMoveTool::cancel() { partLayers().cancelDrag(); }

}  // namespace quorvel
