#include "core/src/model/motion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// Interpolated offsets can leave the int range only for offsets near its ends; they stop at its ends.
int roundSaturated(double value) {
  double rounded = std::round(value);  // halves away from zero
  if (!(rounded > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (rounded >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(rounded);
}

int offsetComponent(const Json& value, const char* name) {
  std::int64_t v = json::asInt(value);
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    throw RangeError::range(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), name);
  }
  return static_cast<int>(v);
}

// Element i of a key entry [frame, dx, dy]; entries may carry more elements, which are ignored.
const Json& keyElement(const Json& entry, std::size_t i) {
  if (i >= entry.size()) {
    throw RangeError::index(static_cast<std::int64_t>(i), static_cast<std::int64_t>(entry.size()));
  }
  return entry[i];
}

}  // namespace

std::string_view easingName(Easing easing) { return kEasingTable.name(easing); }

std::string_view easingLabel(Easing easing) { return kEasingTable.label(easing); }

Easing easingFromName(std::string_view name) { return kEasingTable.valueNamed(name); }

// Each curve is evaluated in exactly this order of operations (core builds without fused multiply-add),
// so offsets rounded from it agree everywhere the track is baked or exported.
double applyEasing(Easing easing, double t) {
  switch (easing) {
    case Easing::linear: return t;
    case Easing::easeIn: return t * t;
    case Easing::easeOut: return 1 - (1 - t) * (1 - t);
    case Easing::easeInOut: {
      if (t < 0.5) return 2 * t * t;
      double a = t * -2 + 2;
      return 1 - (a * a) / 2;
    }
    case Easing::hold: return t < 1 ? 0.0 : 1.0;
    case Easing::overshoot: {
      double u = t - 1;
      return (u * u * u * 2.70158 + 1) + u * u * 1.70158;
    }
  }
  return t;
}

MotionTrack::MotionTrack(Keys keys, Easing easing, bool linked)
    : keys_(std::move(keys)), easing_(easing), linked_(linked) {
  // Keys are sorted, so only the first can be negative.
  if (!keys_.empty() && keys_.begin()->first < 0) throw RangeError::value(keys_.begin()->first, "frame");
}

const MotionTrack& MotionTrack::empty() {
  static const MotionTrack track;
  return track;
}

MotionTrack MotionTrack::withKey(std::int64_t frame, std::optional<MotionOffset> offset) const {
  Keys keys = keys_;
  if (offset) {
    keys[frame] = *offset;
  } else {
    keys.erase(frame);
  }
  return MotionTrack(std::move(keys), easing_, false);
}

MotionTrack MotionTrack::copyWith(std::optional<Easing> easing, std::optional<bool> linked) const {
  return MotionTrack(keys_, easing.value_or(easing_), linked.value_or(linked_));
}

bool MotionTrack::sameAs(const MotionTrack& other) const {
  return easing_ == other.easing_ && linked_ == other.linked_ && keys_ == other.keys_;
}

bool MotionTrack::sameAs(const std::optional<MotionTrack>& other) const { return other && sameAs(*other); }

MotionOffset MotionTrack::offsetAt(int frame, int frameCount) const {
  if (linked_) return {};
  // Keys at or beyond the frame count do not take part; keys_ is ascending, so they are a suffix.
  std::vector<std::pair<std::int64_t, MotionOffset>> active(keys_.begin(), keys_.lower_bound(frameCount));
  if (active.empty()) return {};

  auto atOrAfter = std::lower_bound(active.begin(), active.end(), static_cast<std::int64_t>(frame),
                                    [](const auto& key, std::int64_t f) { return key.first < f; });
  if (atOrAfter != active.end() && atOrAfter->first == frame) return atOrAfter->second;

  // The track loops: before the first key comes the last one, frameCount frames earlier; after the last
  // key comes the first one, frameCount frames later.
  std::int64_t previousAt;
  MotionOffset previous;
  if (atOrAfter == active.begin()) {
    previousAt = active.back().first - frameCount;
    previous = active.back().second;
  } else {
    previousAt = std::prev(atOrAfter)->first;
    previous = std::prev(atOrAfter)->second;
  }
  std::int64_t nextAt;
  MotionOffset next;
  if (atOrAfter == active.end()) {
    nextAt = active.front().first + frameCount;
    next = active.front().second;
  } else {
    nextAt = atOrAfter->first;
    next = atOrAfter->second;
  }

  double t = static_cast<double>(frame - previousAt) / static_cast<double>(nextAt - previousAt);
  double e = applyEasing(easing_, t);
  auto component = [e](int from, int to) {
    double change = static_cast<double>(static_cast<std::int64_t>(to) - from);
    return roundSaturated(static_cast<double>(from) + change * e);
  };
  return MotionOffset{component(previous.dx, next.dx), component(previous.dy, next.dy)};
}

Json MotionTrack::toJson() const {
  Json map = Json::object();
  if (easing_ != Easing::linear) map["easing"] = std::string(easingName(easing_));
  if (linked_) map["linked"] = true;
  Json keys = Json::array();
  for (const auto& [frame, offset] : keys_) keys.push_back(Json::array({frame, offset.dx, offset.dy}));
  map["keys"] = std::move(keys);
  return map;
}

MotionTrack MotionTrack::fromJson(const Json& value) {
  const Json& map = json::asObject(value);
  Keys keys;
  if (json::has(map, "keys")) {
    for (const Json& element : json::asArray(map.find("keys").value())) {
      const Json& entry = json::asArray(element);
      std::int64_t frame = json::asInt(keyElement(entry, 0));
      int dx = offsetComponent(keyElement(entry, 1), "dx");
      int dy = offsetComponent(keyElement(entry, 2), "dy");
      keys[frame] = MotionOffset{dx, dy};  // a frame listed twice keeps its last entry
    }
  }
  Easing easing = easingFromName(json::optString(map, "easing", "linear"));
  bool linked = json::optBool(map, "linked", false);
  return MotionTrack(std::move(keys), easing, linked);
}

}  // namespace quorvel
