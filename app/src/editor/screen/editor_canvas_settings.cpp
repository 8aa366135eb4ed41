#include "app/src/editor/screen/editor_canvas_settings.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

double EditorCanvasSettings::pressureCurve(double pressure) {
  if (!std::isfinite(pressure) || pressure <= kPressureThreshold) return 0;
  const double rising = (pressure - kPressureThreshold) / (1 - kPressureThreshold);
  return std::clamp(std::pow(rising, kPressureGamma), 0.0, 1.0);
}

CanvasInputSettings EditorCanvasSettings::of(const AppSettings& settings, EditorLayout layout, bool sPenButtonPicks) {
  CanvasInputSettings input;
  input.stylusOnly = settings.stylusOnly();
  input.pressureSize = settings.pressureSize();
  input.offsetCursor = layout == EditorLayout::phone && settings.offsetCursor();
  input.hoverPreview = settings.hoverPreview();
  input.buttonPicks = layout == EditorLayout::androidTab ? sPenButtonPicks : true;
  input.pressureCurve = &EditorCanvasSettings::pressureCurve;
  // The default pen's eraser end erases.
  input.eraserTool = EditorTool::eraser;
  return input;
}

}  // namespace quorvel
