/*
 * Replaces the selection with the area matching the tapped colour; bounds are checked before
 * mutate, so an outside tap changes nothing.
 */
#include "app/src/editor/controller/tools/magic_wand_tool.h"

#include "app/src/editor/controller/editor_core.h"

namespace quorvel {

void MagicWandTool::tap(PixelPoint p) {
  EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  if (p.x < 0 || p.y < 0 || p.x >= doc.width || p.y >= doc.height) return;
  c.mutate();
  c.selection = std::make_shared<const Selection>(Selection::magicWand(*c.composites.frame(c.frame), p.x, p.y));
  c.changed();
}

}  // namespace quorvel
