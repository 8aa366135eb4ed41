/*
 * Tracks the two corners of a drag and replaces the selection only at the end, so a cancel has
 * nothing to restore.
 */
#include "app/src/editor/controller/tools/select_rect_tool.h"

#include "app/src/editor/controller/editor_core.h"

namespace quorvel {

bool SelectRectTool::begin(PixelPoint p) {
  startAt(p);
  return true;
}

void SelectRectTool::move(PixelPoint p) {
  // Only the drawn rectangle changes: listeners repaint it.
  if (advanceTo(p)) core().changed();
}

void SelectRectTool::end() {
  EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  // Swaps the pointer instead of editing the selection, so holders of the old one keep it
  // unchanged.
  c.selection = std::make_shared<const Selection>(
      Selection::rect(doc.width, doc.height, start()->x, start()->y, last()->x, last()->y));
  c.revision += 1;
  c.changed();
}

void SelectRectTool::cancel() { core().changed(); }

}  // namespace quorvel
