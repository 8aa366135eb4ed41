#pragma once
// The small rules of pen handling that the canvas and the editor screen share: pressure normalisation,
// what the eraser end and the barrel buttons do to the tool, and the stylus remote's frame-step keys.

#include <optional>

#include <Qt>

#include "app/src/commands/editor_tool.h"
#include "app/src/platform/pointer_event.h"

namespace quorvel {

// Either barrel button of a pen: the secondary and tertiary bits of the button mask.
inline constexpr int kStylusButtonBits = pointer_buttons::secondary | pointer_buttons::tertiary;

// (pressure - minimum) / (maximum - minimum) limited to 0..1; 0 when the maximum is not above the minimum.
double normalizedPressure(double pressure, double minimum, double maximum);

// The tool a pen forces on its stroke: the given eraser tool (which may be none) for the eraser end, the
// picker for a tip with a barrel button held while buttonPicks is on, otherwise none (the current tool).
std::optional<EditorTool> stylusToolOverride(PointerDeviceKind kind, int buttons, bool buttonPicks,
                                             std::optional<EditorTool> eraserTool);

// The frame step of a stylus remote's key: -1 for previous track, page up and browser back, +1 for next
// track, page down and browser forward, none for every other key.
std::optional<int> airActionStep(Qt::Key key);

}  // namespace quorvel
