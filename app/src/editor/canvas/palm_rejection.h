#pragma once
// Telling a resting palm from a finger while a pen is in use: a touch that lands while the pen is down,
// right after it lifted, close to where it hovers, or large soon after it lifted is the hand holding the
// pen and must not draw, pan or count toward a tap.

#include <cstdint>
#include <optional>

#include <QPointF>

namespace quorvel {

// A pen that hovered or lifted this recently makes touches suspect.
inline constexpr std::int64_t kPalmPenRecentMs = 350;
// A touch this close to where the pen recently hovered is the hand under it.
inline constexpr double kPalmHoverReach = 260;
// For this long after the pen lifted, a large contact is still a palm.
inline constexpr std::int64_t kPalmLargeContactMs = 3000;
// A contact whose major radius is above this is a palm, not a fingertip.
inline constexpr double kPalmContactRadius = 28;

struct PalmCheck {
  std::int64_t nowMs = 0;
  QPointF at;               // where the touch lands, in the canvas area
  double radiusMajor = 0;   // its larger contact radius
  bool otherFingersDown = false;
  bool penDown = false;
  std::optional<std::int64_t> penHoverMs;  // when the pen last hovered over the canvas
  QPointF penHoverAt;                      // and where
  std::optional<std::int64_t> penUpMs;     // when the pen last lifted
};

bool isPalm(const PalmCheck& touch);

}  // namespace quorvel
