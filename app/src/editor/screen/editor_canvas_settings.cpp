/*
 * Condenses app settings, pen settings and the resolved layout into the one value that the canvas
 * takes, so a change in any of them means building that value again.
 */
#include "app/src/editor/screen/editor_canvas_settings.h"

namespace quorvel {

double EditorCanvasSettings::pressureCurve(double pressure) { return PenSettings::defaults().curveAt(pressure); }

std::optional<EditorTool> EditorCanvasSettings::eraserTool(const QString& eraserEnd) {
  if (eraserEnd == PenSettings::kPickAction) return EditorTool::picker;
  if (eraserEnd == PenSettings::kNoAction) return std::nullopt;
  return EditorTool::eraser;
}

CanvasInputSettings EditorCanvasSettings::of(const AppSettings& settings, EditorLayout layout, bool sPenButtonPicks,
                                             const PenSettings& pen) {
  CanvasInputSettings input;
  input.stylusOnly = settings.stylusOnly();
  input.pressureSize = settings.pressureSize();
  input.offsetCursor = layout == EditorLayout::phone && settings.offsetCursor();
  input.hoverPreview = settings.hoverPreview();
  input.buttonPicks = layout == EditorLayout::androidTab ? sPenButtonPicks : true;
  // Holds its own copy of pen, because the parameter is a reference that need not outlive this
  // call, while the curve is called later, as pen readings arrive.
  input.pressureCurve = [pen](double pressure) { return pen.curveAt(pressure); };
  input.eraserTool = eraserTool(pen.eraserEnd());
  return input;
}

}  // namespace quorvel
