#pragma once
// The colours that carry a meaning on the motion editor's preview, tabs and grid: the marks of animation
// data (onion tints, the motion path, track lines, keys) and one colour per kind of frame event. Tokens
// of the design where one fits; the rest are the marks' own.

#include <QRgb>

#include "core/src/model/animation.h"
#include "design/src/qv_colors.h"

namespace quorvel {

class MotionMarks {
 public:
  MotionMarks() = delete;

  static constexpr QRgb kPreviousTint = 0x47E06C75;  // onion of the frame before
  static constexpr QRgb kNextTint = 0x4761AFEF;      // onion of the frame after
  static constexpr QRgb kPathLine = 0xE6E5C07B;
  static constexpr QRgb kPathDot = QvColors::warning;
  static constexpr QRgb kCurrentDot = QvColors::textStrong;
  static constexpr QRgb kGridLine = 0x991B1F24;
  static constexpr QRgb kCheckerOdd = 0xFF262A31;
  static constexpr QRgb kCheckerEven = QvColors::raised;
  static constexpr QRgb kInterpolatedLine = QvColors::accent;
  static constexpr QRgb kHeldLine = 0xFF566C86;       // a track kept unchanged, or one without keys
  static constexpr QRgb kKey = QvColors::warning;

  static QRgb eventColor(EventKind kind) {
    switch (kind) {
      case EventKind::sound: return QvColors::accent;
      case EventKind::hitboxOn: return QvColors::error;
      case EventKind::hitboxOff: return QvColors::textMuted;
      case EventKind::effect: return QvColors::secondary;
      case EventKind::shake: return QvColors::warning;
    }
    return QvColors::textMuted;
  }
};

}  // namespace quorvel
