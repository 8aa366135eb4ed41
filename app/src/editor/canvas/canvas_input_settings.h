#pragma once
// How the pixel canvas treats pens, fingers and hovering: rebuilt by the editor screen from the app
// settings, the pen settings and the layout whenever they change.

#include <functional>
#include <optional>

#include "app/src/commands/editor_tool.h"

namespace quorvel {

struct CanvasInputSettings {
  // Fingers never draw: one finger pans, a long press picks a colour.
  bool stylusOnly = false;
  // The pen's pressure at the start of a stroke chooses brush size 1, 2 or 3 for that stroke.
  bool pressureSize = false;
  // A drawing finger paints kOffsetCursorLift logical pixels above its contact, shown by a crosshair.
  bool offsetCursor = false;
  // The cell under a hovering mouse or pen, and under a drawing pointer, becomes the hover cell.
  bool hoverPreview = true;
  // Holding a barrel button of the pen turns the stroke into a colour pick.
  bool buttonPicks = true;
  // Applied to the normalised pen pressure before sizing; none keeps it as it is.
  std::function<double(double)> pressureCurve;
  // The tool of the pen's eraser end; none draws with the current tool, like the tip.
  std::optional<EditorTool> eraserTool = EditorTool::eraser;
};

}  // namespace quorvel
