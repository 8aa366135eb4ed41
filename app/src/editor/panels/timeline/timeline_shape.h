#pragma once
// The shape the timeline's pressable parts share: the play button, the frame tiles, the add tile and
// the timeline link have boxes of one corner radius and focus rings of another.

namespace quorvel::TimelineShape {

inline constexpr double kBoxRadius = 10;
inline constexpr double kFocusRingRadius = 8;

}  // namespace quorvel::TimelineShape
