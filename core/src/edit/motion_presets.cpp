/*
 * Turns preset animations into motion tracks and writes tracks into cel offsets. A layer's name
 * decides its body part, the part and preset pick a key table, and the table is scaled by the
 * amplitude into a MotionTrack. applyPreset fits the frame count, assigns tracks and events, and
 * then calls bake, which turns tracks into per-frame offsets. setKey and nudgeKey go through
 * editTrack, which changes one layer's track and bakes that layer in the same step. Tracks are
 * thus the source and offsets the result, so code that changes a track has to bake it afterwards.
 */
#include "core/src/edit/motion_presets.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/history/history.h"
#include "core/src/util/enum_table.h"
#include "core/src/util/unicode.h"

namespace quorvel {

namespace {

// The frame count and easing of a preset.
struct PresetTiming {
  // The key tables and events() below use frame numbers under this count; a shorter preset would
  // leave some of them past its end.
  int frames;
  Easing easing;
};

constexpr EnumRow<MotionPreset, PresetTiming> kPresetRows[] = {
    {MotionPreset::idle, "idle", "Thở (idle)", {4, Easing::easeInOut}},
    {MotionPreset::walk, "walk", "Đi bộ", {8, Easing::easeInOut}},
    {MotionPreset::run, "run", "Chạy", {6, Easing::easeOut}},
    {MotionPreset::jump, "jump", "Nhảy", {6, Easing::easeOut}},
    {MotionPreset::attack, "attack", "Tấn công", {6, Easing::overshoot}},
    {MotionPreset::hurt, "hurt", "Trúng đòn", {4, Easing::easeOut}},
};
constexpr EnumTable kPresetTable{"MotionPreset", kPresetRows};
// Fails the build when the rows do not pass the table's order check, so a new preset needs its row
// in the right place as well as its cases in the switches below.
static_assert(kPresetTable.inOrder());

// The limits are inclusive. Public functions that take an amplitude call this first, so a bad
// value throws even when the layer name matches no body part.
void checkAmplitude(int amplitude) {
  if (amplitude < 1 || amplitude > 3) throw RangeError::range(amplitude, 1, 3, "amplitude");
}

// One key of a table in units of the amplitude: frame, dx / A, dy / A.
struct UnitKey {
  int frame;
  int dx;
  int dy;
};

// Multiplies both axes by the amplitude and leaves the frame alone: the unit key {3, 0, 2} at
// amplitude 3 becomes an offset of (0, 6) at frame 3.
MotionTrack::Keys scaled(std::initializer_list<UnitKey> units, int a) {
  MotionTrack::Keys keys;
  for (const UnitKey& k : units) keys.emplace(k.frame, MotionOffset{k.dx * a, k.dy * a});
  return keys;
}

// An absent result means that the part stays still in this preset; trackFor turns it into a track
// without keys. The accessory's keys come one frame after the others' and reach twice as far, so
// it trails the body.
std::optional<MotionTrack::Keys> idleKeys(BodyPart part, int a) {
  switch (part) {
    case BodyPart::legs: return std::nullopt;
    case BodyPart::accessory: return scaled({{1, 0, 0}, {3, 0, 2}}, a);
    default: return scaled({{0, 0, 0}, {2, 0, 1}}, a);
  }
}

// Legs and arms get opposite dx at the same frames, so they swing against each other. Body and
// head have dy = A at frames 2 and 6, the frames where events() places the footstep sounds, so the
// two tables should be changed together. The accessory repeats the body's values one frame later.
std::optional<MotionTrack::Keys> walkKeys(BodyPart part, int a) {
  switch (part) {
    case BodyPart::body:
    case BodyPart::head: return scaled({{0, 0, 0}, {2, 0, 1}, {4, 0, 0}, {6, 0, 1}}, a);
    case BodyPart::legs: return scaled({{0, -1, 0}, {4, 1, 0}}, a);
    case BodyPart::arms:
    case BodyPart::weapon: return scaled({{0, 1, 0}, {4, -1, 0}}, a);
    case BodyPart::accessory: return scaled({{1, 0, 0}, {3, 0, 1}, {5, 0, 0}, {7, 0, 1}}, a);
  }
  // Reached when part holds a value outside the enum; leaving out a default label lets compilers
  // warn about a new part that has no case.
  return std::nullopt;
}

// Body and head keep dx = A at every key, a constant lean, and have dy = A at frames 1 and 4,
// where events() puts the running steps. The accessory has its dy one frame later, at 2 and 5.
std::optional<MotionTrack::Keys> runKeys(BodyPart part, int a) {
  switch (part) {
    case BodyPart::body:
    case BodyPart::head: return scaled({{0, 1, 0}, {1, 1, 1}, {3, 1, 0}, {4, 1, 1}}, a);
    case BodyPart::legs: return scaled({{0, -2, 0}, {3, 2, 0}}, a);
    case BodyPart::arms: return scaled({{0, 2, 0}, {3, -2, 0}}, a);
    case BodyPart::weapon: return scaled({{0, 2, -1}, {3, -2, 0}}, a);
    case BodyPart::accessory: return scaled({{0, 0, 0}, {2, -1, 1}, {3, 0, 0}, {5, -1, 1}}, a);
  }
  return std::nullopt;
}

// Frame 1 is the crouch, frame 3 the peak and frame 5 the landing, in line with the events at 1
// and 5. At amplitude 2 the default row gives dy of 4, -8 and 2 there. The legs crouch less and
// are back at 0 on landing.
std::optional<MotionTrack::Keys> jumpKeys(BodyPart part, int a) {
  switch (part) {
    case BodyPart::legs: return scaled({{0, 0, 0}, {1, 0, 1}, {2, 0, -3}, {3, 0, -4}, {4, 0, -2}, {5, 0, 0}}, a);
    case BodyPart::accessory:
      return scaled({{0, 0, 0}, {1, 0, 3}, {2, 0, -2}, {3, 0, -4}, {4, 0, -3}, {5, 0, 2}}, a);
    default: return scaled({{0, 0, 0}, {1, 0, 2}, {2, 0, -3}, {3, 0, -4}, {4, 0, -2}, {5, 0, 1}}, a);
  }
}

std::optional<MotionTrack::Keys> attackKeys(BodyPart part, int a) {
  switch (part) {
    // The weapon draws back at frame 1 and strikes at 2. Its equal keys at 2 and 4 match the
    // frames where events() switches the hitbox on and off, so moving one means moving the other.
    case BodyPart::weapon: return scaled({{0, 0, 0}, {1, -2, -2}, {2, 3, 1}, {4, 3, 1}, {5, 0, 0}}, a);
    case BodyPart::arms: return scaled({{0, 0, 0}, {1, -1, -1}, {2, 2, 0}, {4, 1, 0}, {5, 0, 0}}, a);
    case BodyPart::body:
    case BodyPart::head: return scaled({{0, 0, 0}, {1, -1, 0}, {2, 1, 0}, {5, 0, 0}}, a);
    case BodyPart::accessory: return scaled({{0, 0, 0}, {2, -1, 0}, {3, 1, 0}, {5, 0, 0}}, a);
    case BodyPart::legs: return std::nullopt;
  }
  return std::nullopt;
}

// Every part takes the same recoil except the head, which is thrown further: at amplitude 2 its dx
// at frame 1 is -6 against -4. Legs move too, unlike in idle and attack.
std::optional<MotionTrack::Keys> hurtKeys(BodyPart part, int a) {
  if (part == BodyPart::head) return scaled({{0, 0, 0}, {1, -3, -1}, {2, -1, 0}, {3, 0, 0}}, a);
  return scaled({{0, 0, 0}, {1, -2, 0}, {2, -1, 0}, {3, 0, 0}}, a);
}

// Past the int range offsets saturate, as offsetAt's do; the document clamps them to the canvas anyway.
int saturatedSum(int a, int b) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

void checkFrame(const PixelDocument& document, int frame) {
  const auto count = static_cast<std::int64_t>(document.frameCount());
  if (frame < 0 || frame >= count) throw RangeError::index(frame, count, "frame");
}

}  // namespace

// ---- Body parts

std::optional<BodyPart> BodyParts::of(std::string_view layerName) {
  // Names that are not valid UTF-8 match no part and are turned away before the lower-casing.
  if (!unicode::isValidUtf8(layerName)) return std::nullopt;
  const std::string name = unicode::toLower(layerName);
  const auto contains = [&](std::string_view part) { return name.find(part) != std::string::npos; };
  // The order of the tests decides names that fit several parts: "Tay cầm kiếm" is a weapon
  // although it starts with "tay". Arms, body and legs must stand at the start of the name, so
  // "Cánh tay" matches nothing.
  if (contains("kiếm") || contains("vũ khí")) return BodyPart::weapon;
  if (contains("chùm lông") || contains("phụ kiện")) return BodyPart::accessory;
  if (contains("đầu")) return BodyPart::head;
  if (name.starts_with("tay")) return BodyPart::arms;
  if (name.starts_with("thân")) return BodyPart::body;
  if (name.starts_with("chân")) return BodyPart::legs;
  return std::nullopt;
}

bool BodyParts::isBack(std::string_view layerName) {
  if (!unicode::isValidUtf8(layerName)) return false;
  // The leading space makes it a separate last word: "Tay sau" counts as back, the bare name "Sau"
  // does not.
  return unicode::toLower(layerName).ends_with(" sau");
}

// ---- Presets

std::string_view MotionPresets::label(MotionPreset preset) { return kPresetTable.label(preset); }
int MotionPresets::frameCount(MotionPreset preset) { return kPresetTable.extra(preset).frames; }
Easing MotionPresets::easing(MotionPreset preset) { return kPresetTable.extra(preset).easing; }

// Keys are frame indices from 0. applyPreset looks up just the frames below the preset's count, so
// an event at a later frame would be dropped silently.
std::map<int, std::vector<FrameEvent>> MotionPresets::events(MotionPreset preset) {
  using K = EventKind;
  switch (preset) {
    case MotionPreset::idle: return {};
    case MotionPreset::walk: return {{2, {{K::sound, "Bước chân trái"}}}, {6, {{K::sound, "Bước chân phải"}}}};
    case MotionPreset::run:
      return {{1, {{K::sound, "Bước chạy"}, {K::effect, "Bụi chân"}}}, {4, {{K::sound, "Bước chạy"}}}};
    case MotionPreset::jump:
      return {{1, {{K::sound, "Lấy đà"}}}, {5, {{K::effect, "Bụi tiếp đất"}, {K::shake, "Rung nhẹ"}}}};
    case MotionPreset::attack:
      return {{2, {{K::sound, "Tiếng chém"}, {K::hitboxOn, "Hitbox kiếm"}}}, {4, {{K::hitboxOff, "Tắt hitbox kiếm"}}}};
    case MotionPreset::hurt: return {{1, {{K::shake, "Rung khi trúng đòn"}, {K::effect, "Nháy trắng"}}}};
  }
  return {};
}

std::optional<MotionTrack::Keys> MotionPresets::keysFor(MotionPreset preset, BodyPart part, int amplitude) {
  checkAmplitude(amplitude);
  switch (preset) {
    case MotionPreset::idle: return idleKeys(part, amplitude);
    case MotionPreset::walk: return walkKeys(part, amplitude);
    case MotionPreset::run: return runKeys(part, amplitude);
    case MotionPreset::jump: return jumpKeys(part, amplitude);
    case MotionPreset::attack: return attackKeys(part, amplitude);
    case MotionPreset::hurt: return hurtKeys(part, amplitude);
  }
  return std::nullopt;
}

std::optional<MotionTrack> MotionPresets::trackFor(MotionPreset preset, std::string_view layerName, int amplitude) {
  checkAmplitude(amplitude);
  const std::optional<BodyPart> part = BodyParts::of(layerName);
  if (!part) return std::nullopt;
  std::optional<MotionTrack::Keys> keys = keysFor(preset, *part, amplitude);
  // A known part without keys still gets an empty track, which replaces the layer's earlier motion
  // in applyPreset. An absent track, for an unknown name, leaves that motion alone.
  if (!keys) return MotionTrack({}, easing(preset));
  const bool mirrors = preset == MotionPreset::walk || preset == MotionPreset::run;
  if (mirrors && (*part == BodyPart::arms || *part == BodyPart::legs) && BodyParts::isBack(layerName)) {
    // The back limb swings against the front one. For walk at amplitude 2 the legs' dx is -2 at
    // frame 0 and 2 at frame 4; "Chân sau" gets 2 and -2.
    for (auto& [frame, offset] : *keys) offset.dx = -offset.dx;
  }
  return MotionTrack(std::move(*keys), easing(preset));
}

// ---- Edits

bool Motion::applyPreset(PixelDocument& document, History& history, MotionPreset preset, int amplitude) {
  checkAmplitude(amplitude);
  const std::string label = "Mẫu: " + std::string(MotionPresets::label(preset));
  return history.editStructure(document, label, [&] {
    const int n = MotionPresets::frameCount(preset);
    while (document.frameCount() > n) document.removeFrame(document.frameCount() - 1);
    while (document.frameCount() < n) {
      // An added frame takes the last frame's duration and has its cels linked to frame 0 in every
      // layer. Going from 2 frames to 8 adds six such frames, while frame 1 keeps its own cels.
      const int at = document.addFrame(document.frames.back()->durationMs);
      for (int leaf = 0; leaf < document.layerCount(); ++leaf) document.linkCels(leaf, 0, {at});
    }
    for (int leaf = 0; leaf < document.layerCount(); ++leaf) {
      const LayerPtr& layer = document.layers()[static_cast<std::size_t>(leaf)];
      std::optional<MotionTrack> track = MotionPresets::trackFor(preset, layer->name, amplitude);
      // Locked layers and those whose name matches no part keep the track they had.
      if (!track || document.isLayerLocked(leaf)) continue;
      layer->motion = std::move(track);
    }
    const std::map<int, std::vector<FrameEvent>> events = MotionPresets::events(preset);
    for (int f = 0; f < n; ++f) {
      auto it = events.find(f);
      // Every frame's events are replaced, so a frame without preset events ends up with none.
      document.frames[static_cast<std::size_t>(f)]->events = it == events.end() ? std::vector<FrameEvent>{} : it->second;
    }
    // Has to come last, because bake reads the tracks and the frame count set above.
    bake(document);
  });
}

void Motion::bake(PixelDocument& document, const std::optional<std::vector<int>>& layers) {
  std::vector<int> leaves;
  if (layers) {
    leaves = *layers;
    const auto count = static_cast<std::int64_t>(document.layerCount());
    // All indices are checked before the first cel changes, so one bad index leaves every layer as
    // it was.
    for (int leaf : leaves) {
      if (leaf < 0 || leaf >= count) throw RangeError::index(leaf, count, "layers");
    }
  } else {
    for (int leaf = 0; leaf < document.layerCount(); ++leaf) leaves.push_back(leaf);
  }
  const int n = document.frameCount();
  for (int leaf : leaves) {
    const std::optional<MotionTrack>& track = document.layers()[static_cast<std::size_t>(leaf)]->motion;
    if (!track) continue;
    // Linking comes before the offsets, so the loop below has the last word on where each cel
    // sits. With fewer than two frames there is nothing to link.
    if (track->linked() && n >= 2) {
      std::vector<int> rest;
      for (int f = 1; f < n; ++f) rest.push_back(f);
      document.linkCels(leaf, 0, rest);
    }
    for (int f = 0; f < n; ++f) {
      const MotionOffset o = track->offsetAt(f, n);
      // Limits the offset to one canvas side either way: on a canvas 32 wide an offset of 40
      // becomes 32. The track itself keeps the unclamped value.
      const int dx = std::clamp(o.dx, -document.width, document.width);
      const int dy = std::clamp(o.dy, -document.height, document.height);
      // A cel already in place stays the same object, so an edit that moves nothing records no step.
      const CelPtr& cel = document.cel(f, leaf);
      if (cel->dx() != dx || cel->dy() != dy) document.setCelOffset(f, leaf, dx, dy);
    }
  }
}

bool Motion::editTrack(PixelDocument& document, History& history, int layer, const std::string& label,
                       const std::function<MotionTrack(const MotionTrack&)>& change) {
  if (document.isLayerLocked(layer)) throw LayerLockedException(layer);
  return history.editStructure(document, label, [&] {
    const LayerPtr& node = document.layers()[static_cast<std::size_t>(layer)];
    // A layer without a track starts from the empty one, so change always receives a track to work
    // on.
    node->motion = change(node->motion ? *node->motion : MotionTrack::empty());
    // Baking just this layer inside the same edit keeps its track and its cel offsets together in
    // one undo step.
    bake(document, std::vector<int>{layer});
  });
}

bool Motion::setKey(PixelDocument& document, History& history, int layer, int frame,
                    std::optional<MotionOffset> offset) {
  // The frame is checked here, before editTrack looks at the lock, so a bad frame is reported
  // first.
  checkFrame(document, frame);
  return editTrack(document, history, layer, offset ? "Đặt khoá" : "Bỏ khoá",
                   [&](const MotionTrack& track) { return track.withKey(frame, offset); });
}

bool Motion::nudgeKey(PixelDocument& document, History& history, int layer, int frame, int dx, int dy) {
  checkFrame(document, frame);
  const int count = document.frameCount();
  return editTrack(document, history, layer, "Dịch khoá", [&](const MotionTrack& track) {
    // Starts from the offset the track gives at this frame, whether or not a key stands there.
    // Nudging between keys therefore sets a new key: an offset of 4 moved by 1 becomes a key at 5.
    const MotionOffset o = track.offsetAt(frame, count);
    return track.withKey(frame, MotionOffset{saturatedSum(o.dx, dx), saturatedSum(o.dy, dy)});
  });
}

bool Motion::addEvent(PixelDocument& document, History& history, int frame, const FrameEvent& event) {
  checkFrame(document, frame);
  return history.editMeta(document, "Thêm sự kiện", [&] {
    Frame& target = *document.frames[static_cast<std::size_t>(frame)];
    std::vector<FrameEvent> events = target.events;
    events.push_back(event);
    target.events = std::move(events);
  });
}

bool Motion::removeEvent(PixelDocument& document, History& history, int frame, int eventIndex) {
  checkFrame(document, frame);
  Frame& target = *document.frames[static_cast<std::size_t>(frame)];
  const auto count = static_cast<std::int64_t>(target.events.size());
  // Checked before the edit, because erasing at an iterator outside the list would be undefined
  // behaviour.
  if (eventIndex < 0 || eventIndex >= count) throw RangeError::index(eventIndex, count);
  return history.editMeta(document, "Xoá sự kiện", [&] {
    std::vector<FrameEvent> events = target.events;
    events.erase(events.begin() + eventIndex);
    target.events = std::move(events);
  });
}

}  // namespace quorvel
