#pragma once
// How the editor's canvas treats pens and fingers, from the app settings, the S Pen option and the
// resolved layout: the offset cursor only on the phone layout, the S Pen button rule only on the Android
// tablet layout (elsewhere a held barrel button always picks), and the pen settings' pressure curve and
// eraser end.

#include "app/src/data/settings/app_settings.h"
#include "app/src/editor/canvas/canvas_input_settings.h"
#include "app/src/editor/layouts/editor_layout.h"

namespace quorvel {

class EditorCanvasSettings {
 public:
  EditorCanvasSettings() = delete;

  // The pen settings' defaults, which hold until pen settings are stored: pressure at or below 4 % counts
  // as none, above it rises linearly (gamma 1) to 1.
  static constexpr double kPressureThreshold = 0.04;
  static constexpr double kPressureGamma = 1.0;

  static CanvasInputSettings of(const AppSettings& settings, EditorLayout layout, bool sPenButtonPicks);
  // The effective pressure of a normalised reading under the default pen settings.
  static double pressureCurve(double pressure);
};

}  // namespace quorvel
