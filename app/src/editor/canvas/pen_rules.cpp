/*
 * Stateless rules that turn raw pen and key input into a pressure share, a tool override or a
 * frame step.
 */
#include "app/src/editor/canvas/pen_rules.h"

#include <algorithm>

namespace quorvel {

double normalizedPressure(double pressure, double minimum, double maximum) {
  // Written negated so that a NaN bound also gives 0; a range of 1..1 stops here before dividing
  // by zero.
  if (!(maximum > minimum)) return 0;
  return std::clamp((pressure - minimum) / (maximum - minimum), 0.0, 1.0);
}

std::optional<EditorTool> stylusToolOverride(PointerDeviceKind kind, int buttons, bool buttonPicks,
                                             std::optional<EditorTool> eraserTool) {
  // Decided before the buttons, so a held barrel button has no effect on the eraser end.
  if (kind == PointerDeviceKind::invertedStylus) return eraserTool;
  if (kind == PointerDeviceKind::stylus && buttonPicks && (buttons & kStylusButtonBits) != 0) {
    return EditorTool::picker;
  }
  return std::nullopt;
}

std::optional<int> airActionStep(Qt::Key key) {
  switch (key) {
    case Qt::Key_MediaPrevious:
    case Qt::Key_PageUp:
    case Qt::Key_Back:
      return -1;
    case Qt::Key_MediaNext:
    case Qt::Key_PageDown:
    case Qt::Key_Forward:
      return 1;
    default:
      return std::nullopt;
  }
}

}  // namespace quorvel
