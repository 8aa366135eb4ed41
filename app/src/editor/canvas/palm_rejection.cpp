/*
 * Tries pen down, recent hover, then recent lift, and stops at the first match; an unset time
 * skips its test.
 */
#include "app/src/editor/canvas/palm_rejection.h"

#include <QLineF>

namespace quorvel {

bool isPalm(const PalmCheck& touch) {
  if (touch.penDown) return true;
  if (!touch.otherFingersDown && touch.penHoverMs && touch.nowMs - *touch.penHoverMs < kPalmPenRecentMs &&
      QLineF(touch.at, touch.penHoverAt).length() < kPalmHoverReach) {
    return true;
  }
  if (touch.penUpMs) {
    const std::int64_t sinceLift = touch.nowMs - *touch.penUpMs;
    if (sinceLift < kPalmPenRecentMs) return true;
    // At 1000 ms after the lift, radius 30 is a palm and 28 is not.
    if (sinceLift < kPalmLargeContactMs && touch.radiusMajor > kPalmContactRadius) return true;
  }
  return false;
}

}  // namespace quorvel
