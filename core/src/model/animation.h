#pragma once
// The gameplay data a frame carries beside its pixels (hurt and hit boxes, pivot, named anchors, events),
// the playback mode of a document, and the grouping of frame tags into ranges.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/src/model/points.h"
#include "core/src/util/enum_table.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

// A rectangle of canvas cells covering x..x+w-1 by y..y+h-1. The plain constructor checks nothing;
// fromList and fromCorners only produce boxes with w and h of at least 1.
struct Box {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t w = 0;
  std::int64_t h = 0;

  // A box from the JSON list [x, y, w, h]. Not 4 elements: FormatError "Box needs 4 numbers";
  // a non-integer element: TypeError; w or h below 1: FormatError "Empty box".
  static Box fromList(const Json& list);
  // The box spanning two corner cells given in any order, both included.
  static Box fromCorners(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

  // The part of the box inside [0, width) by [0, height), or nothing when none of it is inside.
  std::optional<Box> clip(std::int64_t width, std::int64_t height) const;
  // [x, y, w, h]
  Json toJson() const;
  // "Box(4,2 9x14)"
  std::string toString() const;

  friend bool operator==(const Box&, const Box&) = default;
};

enum class BoxKind { hurt, hit };
inline constexpr EnumRow<BoxKind> kBoxKindRows[] = {
    {BoxKind::hurt, "hurt", "Nhận đòn"},
    {BoxKind::hit, "hit", "Gây sát thương"},
};
inline constexpr EnumTable kBoxKindTable{"BoxKind", kBoxKindRows};
static_assert(kBoxKindTable.inOrder());
inline constexpr std::array<BoxKind, 2> kBoxKinds = kBoxKindTable.values();
// The JSON key of the kind: "hurt", "hit".
std::string_view boxKindKey(BoxKind kind);
// The Vietnamese display label: "Nhận đòn", "Gây sát thương".
std::string_view boxKindLabel(BoxKind kind);

// Anchor points by name, kept in insertion order. Setting an existing name replaces its point in place.
class AnchorMap {
 public:
  using Entry = std::pair<std::string, PixelPoint>;

  AnchorMap() = default;
  AnchorMap(std::initializer_list<Entry> entries);

  void set(const std::string& name, PixelPoint point);
  // Returns false when no anchor has that name.
  bool remove(std::string_view name);
  // The point under name, or nothing.
  std::optional<PixelPoint> get(std::string_view name) const;
  bool contains(std::string_view name) const { return get(name).has_value(); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  // Same entries in the same order.
  friend bool operator==(const AnchorMap&, const AnchorMap&) = default;

 private:
  std::vector<Entry> entries_;
};

// The boxes and points of one frame; the editor changes them in place. Built with designated
// initializers for the fields it sets: FrameBoxes{.hurt = {...}, .pivot = PixelPoint{8, 15}}.
struct FrameBoxes {
  // Every field has an initializer so that designated initializers may leave any of them out.
  std::vector<Box> hurt{};
  std::vector<Box> hit{};
  std::optional<PixelPoint> pivot{};
  AnchorMap anchors{};

  // An independent copy: changing its lists or anchors leaves this one untouched.
  FrameBoxes copy() const { return *this; }
  // Same boxes in the same order, same pivot, and the same anchors in any order.
  bool sameAs(const FrameBoxes& other) const;
  // Mirrored for a canvas of the given width: boxes by their edges, points by their cells.
  FrameBoxes flipped(std::int64_t width) const;
  // True when there is no box, no pivot and no anchor.
  bool isEmpty() const;

  // {"pivot", "anchors", "hurt", "hit"}, each only when there is something to write.
  Json toJson() const;
  // Reads the form toJson writes; unknown keys are ignored. A point that is not a list of exactly two
  // numbers: FormatError "Point needs 2 numbers"; a box error from Box::fromList; a value of the wrong
  // kind: TypeError; a point coordinate outside the int range: RangeError naming "x" or "y".
  static FrameBoxes fromJson(const Json& map);
};

enum class EventKind { sound, hitboxOn, hitboxOff, effect, shake };
inline constexpr EnumRow<EventKind> kEventKindRows[] = {
    {EventKind::sound, "sound", "Âm thanh"},
    {EventKind::hitboxOn, "hitboxOn", "Bật hitbox"},
    {EventKind::hitboxOff, "hitboxOff", "Tắt hitbox"},
    {EventKind::effect, "effect", "Hiệu ứng"},
    {EventKind::shake, "shake", "Rung màn hình"},
};
inline constexpr EnumTable kEventKindTable{"EventKind", kEventKindRows};
static_assert(kEventKindTable.inOrder());
inline constexpr std::array<EventKind, 5> kEventKinds = kEventKindTable.values();
// The name stored in JSON: "sound", "hitboxOn", ...
std::string_view eventKindName(EventKind kind);
std::string_view eventKindLabel(EventKind kind);
// The kind of that name; any other name: ArgumentError naming the value.
EventKind eventKindFromName(std::string_view name);

// Something that happens when a frame shows (play a sound, switch a hit box, shake the screen).
struct FrameEvent {
  EventKind kind = EventKind::sound;
  std::string label{};

  // {"kind": name} plus "label" when the label is not empty.
  Json toJson() const;
  // "kind" is required (TypeError when missing, ArgumentError for an unknown name); a missing or null
  // "label" gives the empty text.
  static FrameEvent fromJson(const Json& map);

  friend bool operator==(const FrameEvent&, const FrameEvent&) = default;
};

// How the timeline plays the frames. A new document has loop.
enum class PlaybackMode { loop, pingPong, once };
inline constexpr EnumRow<PlaybackMode> kPlaybackModeRows[] = {
    {PlaybackMode::loop, "loop", "Lặp"},
    {PlaybackMode::pingPong, "pingPong", "Ping-pong"},
    {PlaybackMode::once, "once", "1 lần"},
};
inline constexpr EnumTable kPlaybackModeTable{"PlaybackMode", kPlaybackModeRows};
static_assert(kPlaybackModeTable.inOrder());
inline constexpr std::array<PlaybackMode, 3> kPlaybackModes = kPlaybackModeTable.values();
// The name stored in JSON: "loop", "pingPong", "once".
std::string_view playbackModeName(PlaybackMode mode);
std::string_view playbackModeLabel(PlaybackMode mode);
// The mode of that name; any other name: ArgumentError naming the value.
PlaybackMode playbackModeFromName(std::string_view name);

// A run of consecutive frames sharing one tag; end is inclusive.
struct TagRange {
  int start = 0;
  int end = 0;
  std::string tag{};
  friend bool operator==(const TagRange&, const TagRange&) = default;
};

class AnimationTags {
 public:
  AnimationTags() = delete;

  // One range per run of equal tags, in frame order; untagged frames (nothing) break runs.
  static std::vector<TagRange> ranges(const std::vector<std::optional<std::string>>& tags);
  // True for 1 to 24 code points, each a Unicode letter, a Unicode number, "_" or "-".
  // Text that is not valid UTF-8 is never a valid name.
  static bool isValid(std::string_view name);
};

}  // namespace quorvel

template <>
struct std::hash<quorvel::Box> {
  std::size_t operator()(const quorvel::Box& box) const noexcept;
};

template <>
struct std::hash<quorvel::FrameEvent> {
  std::size_t operator()(const quorvel::FrameEvent& event) const noexcept;
};
