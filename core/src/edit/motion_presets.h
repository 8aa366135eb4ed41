#pragma once
// Ready-made body motions for characters drawn as separate layers (head, body, arms, legs, weapon,
// accessory): the part a layer name stands for, each preset's keys per part and frame events, and the
// undoable motion edits the editor offers, each one labelled step of the document's history.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/model/animation.h"
#include "core/src/model/motion.h"

namespace quorvel {

class History;
class PixelDocument;

enum class MotionPreset { idle, walk, run, jump, attack, hurt };
inline constexpr std::array<MotionPreset, 6> kMotionPresets{MotionPreset::idle,   MotionPreset::walk,
                                                            MotionPreset::run,    MotionPreset::jump,
                                                            MotionPreset::attack, MotionPreset::hurt};

enum class BodyPart { weapon, accessory, head, arms, body, legs };

class BodyParts {
 public:
  BodyParts() = delete;

  // The part a layer name stands for, tested on the lower-cased name in a fixed order ("kiếm" and
  // "vũ khí" before "đầu", so "Đầu kiếm" is a weapon); nothing when it names none, or is not UTF-8.
  static std::optional<BodyPart> of(std::string_view layerName);
  // True when the lower-cased name ends with " sau" (the rear arm or leg, mirrored in walks and runs).
  static bool isBack(std::string_view layerName);
};

class MotionPresets {
 public:
  MotionPresets() = delete;

  // Display label ("Đi bộ"), frame count and easing of the preset.
  static std::string_view label(MotionPreset preset);
  static int frameCount(MotionPreset preset);
  static Easing easing(MotionPreset preset);
  // Frame index to the events of that frame, in order; frames not listed have none.
  static std::map<int, std::vector<FrameEvent>> events(MotionPreset preset);
  // The keys the preset gives a part at an amplitude of 1..3 (each offset multiplied by it), or nothing
  // when the part has no keys in the preset. Another amplitude: RangeError naming "amplitude".
  static std::optional<MotionTrack::Keys> keysFor(MotionPreset preset, BodyPart part, int amplitude);
  // The track the preset gives a layer of that name: nothing when the name names no part, a keyless
  // track when the part has no keys; the rear arm or leg of a walk or run is mirrored left to right.
  // An amplitude outside 1..3: RangeError naming "amplitude".
  static std::optional<MotionTrack> trackFor(MotionPreset preset, std::string_view layerName, int amplitude);
};

// The motion edits. Each one that takes a history answers what the history's recording call answers:
// true when a step was recorded, false when the document came out unchanged. Errors come before any change.
class Motion {
 public:
  Motion() = delete;

  // Rebuilds the animation from the preset as one structure step "Mẫu: <label>": the frame count
  // becomes the preset's (new frames last as long as the last one and show frame 0's cels, linked), every
  // unlocked layer whose name names a part gets the preset's track, the events of every frame are
  // replaced by the preset's, and every layer is baked. RangeError naming "amplitude" outside 1..3.
  static bool applyPreset(PixelDocument& document, History& history, MotionPreset preset, int amplitude);
  // Writes the tracks of the given leaves (every leaf when omitted) into their cel offsets, clamped to
  // ± the canvas size; a linked track links the leaf's cels to frame 0 first. Layers without a track are
  // skipped. Records nothing itself. A bad leaf index: RangeError naming "layers", before any change.
  static void bake(PixelDocument& document, const std::optional<std::vector<int>>& layers = std::nullopt);
  // Replaces the leaf's track by change(track, or the empty track) and bakes that leaf, as one structure
  // step with the given label. A locked leaf (or one in a locked group): LayerLockedException.
  static bool editTrack(PixelDocument& document, History& history, int layer, const std::string& label,
                        const std::function<MotionTrack(const MotionTrack&)>& change);
  // Sets the key at the frame ("Đặt khoá") or clears it when the offset is nothing ("Bỏ khoá"); the track
  // is no longer linked. A frame outside the document: RangeError naming "frame".
  static bool setKey(PixelDocument& document, History& history, int layer, int frame,
                     std::optional<MotionOffset> offset);
  // Stores the track's offset at the frame moved by (dx, dy) as a key there ("Dịch khoá"); a frame without
  // a key gets one at the interpolated position. A frame outside the document: RangeError naming "frame".
  static bool nudgeKey(PixelDocument& document, History& history, int layer, int frame, int dx, int dy);
  // Appends an event to the frame's list ("Thêm sự kiện") or removes the one at an index ("Xoá sự kiện"),
  // as one metadata step. A bad frame or event index: RangeError, nothing recorded.
  static bool addEvent(PixelDocument& document, History& history, int frame, const FrameEvent& event);
  static bool removeEvent(PixelDocument& document, History& history, int frame, int eventIndex);
};

}  // namespace quorvel
