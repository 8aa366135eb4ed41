#include "app/src/editor/controller/tools/fill_tool.h"

#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_undo.h"
#include "app/src/editor/controller/stroke_tools.h"
#include "core/src/edit/fill.h"

namespace quorvel {

bool FillTool::paintFirst(PixelPoint p) {
  EditorCore& c = core();
  const bool viewWasRemembered = c.hasRememberedView();
  c.rememberView();
  const PixelBufferPtr buffer = target();
  const PixelBufferPtr before = buffer->copy();
  const std::int64_t since = buffer->revision();
  const std::int64_t changed = floodFill(*buffer, p.x, p.y, strokes().paintOptions());
  releaseCel();
  if (changed == 0) {
    // Nothing is recorded, so the view remembered for the step must not linger for a later one.
    if (!viewWasRemembered) c.forgetView();
    return false;
  }
  buffer->touch();
  const bool recorded = undoPart().history().recordCel(*c.document, c.frame, c.layer, *before, stepLabel());
  c.reportCelChange(buffer, since, recorded);
  c.announcePixels(c.frame);
  return false;
}

}  // namespace quorvel
