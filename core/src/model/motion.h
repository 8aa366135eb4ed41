#pragma once
// A layer's motion over the frames: a few key frames with pixel offsets, interpolated along an easing curve.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "core/src/model/points.h"
#include "core/src/util/enum_table.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

enum class Easing { linear, easeIn, easeOut, easeInOut, hold, overshoot };
inline constexpr EnumRow<Easing> kEasingRows[] = {
    {Easing::linear, "linear", "Tuyến tính"},
    {Easing::easeIn, "easeIn", "Vào chậm"},
    {Easing::easeOut, "easeOut", "Ra chậm"},
    {Easing::easeInOut, "easeInOut", "Vào\u2013ra chậm"},
    {Easing::hold, "hold", "Giữ"},
    {Easing::overshoot, "overshoot", "Vượt đà"},
};
inline constexpr EnumTable kEasingTable{"Easing", kEasingRows};
static_assert(kEasingTable.inOrder());
inline constexpr std::array<Easing, 6> kEasings = kEasingTable.values();
// The name stored in JSON: "linear", "easeIn", ...
std::string_view easingName(Easing easing);
// The Vietnamese display label ("Tuyến tính", ...).
std::string_view easingLabel(Easing easing);
// The easing of that name; any other name: ArgumentError naming the value.
Easing easingFromName(std::string_view name);
// The curve value e(t); every curve gives 0 at t = 0 and 1 at t = 1 (overshoot rises above 1 between).
double applyEasing(Easing easing, double t);

// An immutable motion track: key frames (0 or more, ascending) with offsets, an easing between keys, and
// the linked flag (the layer stands still). Keys at or beyond a document's frame count are kept but
// ignored by interpolation.
class MotionTrack {
 public:
  using Keys = std::map<std::int64_t, MotionOffset>;

  // No keys, linear, not linked: a track equal to empty().
  MotionTrack() = default;
  // A negative key frame: RangeError naming "frame", "Value not in range".
  explicit MotionTrack(Keys keys, Easing easing = Easing::linear, bool linked = false);

  // The one shared track with no keys, linear, not linked; a layer without a track behaves as this.
  static const MotionTrack& empty();

  const Keys& keys() const { return keys_; }
  Easing easing() const { return easing_; }
  bool linked() const { return linked_; }

  // This track's keys with the key at frame set, or removed when offset is nothing. Keeps the easing;
  // the result is never linked. A negative frame: RangeError naming "frame".
  MotionTrack withKey(std::int64_t frame, std::optional<MotionOffset> offset) const;
  // The same keys with the given fields replaced; an omitted field keeps its value.
  MotionTrack copyWith(std::optional<Easing> easing = std::nullopt, std::optional<bool> linked = std::nullopt) const;
  // Same easing, same linked flag and equal keys; false for nothing.
  bool sameAs(const MotionTrack& other) const;
  bool sameAs(const std::optional<MotionTrack>& other) const;

  // The layer's offset at frame of an animation of frameCount frames. Between two keys the offset follows
  // the easing; past the last key it moves towards the first key as if it came again after frameCount
  // frames. (0, 0) when linked or when no key lies below frameCount. Never fails; offsets beyond the int
  // range saturate.
  MotionOffset offsetAt(int frame, int frameCount) const;

  // {"easing" (unless linear), "linked" (only when true), "keys": [[frame, dx, dy], ...]}.
  Json toJson() const;
  // Reads the form toJson writes. A key entry that is not a list: TypeError; fewer than three elements:
  // RangeError (index); a non-integer element: TypeError; dx or dy outside the int range: RangeError;
  // an unknown easing name: ArgumentError; a negative frame: RangeError naming "frame".
  static MotionTrack fromJson(const Json& map);

 private:
  Keys keys_;
  Easing easing_ = Easing::linear;
  bool linked_ = false;
};

}  // namespace quorvel
