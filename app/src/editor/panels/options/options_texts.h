#pragma once
// What the options bar and the readouts over the canvas say and offer for a tool: which toggle chips it
// shows, whether it shows the ink control, the one-line hint, and the texts of the part readout, the
// canvas status line and the gesture pill. Pure functions of their arguments, so each can be checked as
// a table.

#include <optional>
#include <vector>

#include <QString>

#include "app/src/commands/editor_flag.h"
#include "app/src/commands/editor_tool.h"
#include "app/src/platform/target_platform.h"
#include "core/src/edit/paint_options.h"
#include "core/src/model/points.h"

namespace quorvel {

class OptionsTexts {
 public:
  OptionsTexts() = delete;

  // The tools whose strokes take a colour: pencil, fill, line, rect and ellipse.
  static bool showsInk(EditorTool tool);
  // The toggle chips in their order: the six drawing flags, and "Hình đặc" for rect and ellipse.
  static std::vector<EditorFlag> chipFlags(EditorTool tool);
  // The inks in the order the ink control shows them: normal, shade, light, alphaLock.
  static const std::vector<Ink>& inkOrder();
  // "Thường", "Đổ bóng", "Ánh sáng", "Khoá alpha".
  static QString inkLabel(Ink ink);
  // The part tools' own hints; for every other tool the current ink's explanation.
  static QString hint(EditorTool tool, Ink ink);

  // "+3", "0", "−1" (U+2212, the minus sign).
  static QString signedNumber(int value);
  // "Offset khung 2: +3, −1" for frame index 1.
  static QString offsetText(int frame, PixelPoint offset);
  // "Chưa có điểm khớp", or "Khớp 4, 7".
  static QString pivotText(const std::optional<PixelPoint>& pivot);

  // "x – · y –" without a cell; "x 3 · y 7", followed by " · " and the owning layer's name when there is
  // one.
  static QString coordText(const std::optional<PixelPoint>& cell, const std::optional<QString>& owner);
  // "khung 2/4 · lớp Nền", with " (khoá)" for a locked layer; frame is an index.
  static QString layerText(int frame, int frames, const QString& layer, bool locked);

  // The pen and touch gestures of the platform, separated by a middle dot with two spaces each side.
  static QString gestureText(TargetPlatform platform);
};

}  // namespace quorvel
