#pragma once
// How the editor's canvas treats pens and fingers, from the app settings, the S Pen option and the
// resolved layout: the offset cursor only on the phone layout, the S Pen button rule only on the Android
// tablet layout (elsewhere a held barrel button always picks), and the pen settings' pressure curve and
// eraser end.

#include <optional>

#include <QString>

#include "app/src/data/settings/app_settings.h"
#include "app/src/data/settings/pen_settings.h"
#include "app/src/editor/canvas/canvas_input_settings.h"
#include "app/src/editor/layouts/editor_layout.h"

namespace quorvel {

class EditorCanvasSettings {
 public:
  EditorCanvasSettings() = delete;

  // The pen's pressure goes through the pen settings' curve; its eraser end picks colours for "Hút màu",
  // takes no tool of its own for "Không làm gì" and erases for every other action.
  static CanvasInputSettings of(const AppSettings& settings, EditorLayout layout, bool sPenButtonPicks,
                                const PenSettings& pen = PenSettings::defaults());
  // The tool of the pen's eraser end for an action of the pen settings.
  static std::optional<EditorTool> eraserTool(const QString& eraserEnd);
  // The effective pressure of a normalised reading under the default pen settings (pressure at or below
  // 4 % counts as none, above it rises linearly to 1), which hold until pen settings are stored.
  static double pressureCurve(double pressure);
};

}  // namespace quorvel
