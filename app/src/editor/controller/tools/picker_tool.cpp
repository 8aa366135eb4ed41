/*
 * Hands the tapped cell to the stroke tools' colour pick.
 */
#include "app/src/editor/controller/tools/picker_tool.h"

#include "app/src/editor/controller/stroke_tools.h"

namespace quorvel {

void PickerTool::tap(PixelPoint p) { strokes().pickAt(p.x, p.y); }

}  // namespace quorvel
