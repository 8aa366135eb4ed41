/*
 * Implements the geometry, comparison, JSON form and hashing of the gameplay data attached to
 * frames. Reading runs from FrameBoxes::fromJson through the list helpers to Box::fromList and
 * pointFromList, which throw on malformed values, so a partly read result never reaches the
 * caller. Box coordinates may lie far outside any canvas, so mirroring wraps, spans saturate and
 * clipping works in 128 bits. Enum names and labels come from the tables in the header, and both
 * hash functions at the end share combineHash.
 */
#include "core/src/model/animation.h"

#include <algorithm>
#include <limits>

#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// Boxes read from files can hold any 64-bit value. Mirroring is done modulo 2^64 so that it never
// overflows and flipping twice still gives the box back exactly.
std::int64_t wrappingSub(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// The cell span between two corners, both included; saturates instead of overflowing so w and h stay >= 1.
std::int64_t spanOf(std::int64_t a, std::int64_t b) {
  // Subtracting the smaller from the larger as unsigned gives the true distance even between the
  // lowest and highest 64-bit values, where signed subtraction would overflow.
  std::uint64_t distance = a < b ? static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a)
                                 : static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b);
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // The limit is tested before the 1 is added, because a distance equal to the maximum would no
  // longer fit afterwards. Corners 3 and 7 give distance 4 and span 5.
  return distance >= kMax ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(distance + 1);
}

// Canvas limits are far inside 64 bits, but a box's far edge (x + w) may not be: compute it in 128 bits.
__int128 clampEdge(__int128 value, std::int64_t limit) {
  if (value < 0) return 0;
  return value > limit ? limit : value;
}

// A cell mirrored on a canvas of the given width, modulo 2^32 (the point's own width), so mirroring twice
// gives the cell back even for coordinates far outside the canvas.
int mirrorCell(int x, std::int64_t width) {
  // Going through int64_t sign-extends a negative x before the unsigned arithmetic. On width 16,
  // cell 2 goes to 13 and cell -1 goes to 16.
  auto mirrored = static_cast<std::uint64_t>(width) - 1u - static_cast<std::uint64_t>(static_cast<std::int64_t>(x));
  return static_cast<int>(static_cast<std::uint32_t>(mirrored));
}

// The range is checked while the value still has 64 bits; narrowing first would quietly turn a
// huge coordinate into a different one.
int pointCoordinate(const Json& value, const char* name) {
  std::int64_t v = json::asInt(value);
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    throw RangeError::range(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), name);
  }
  return static_cast<int>(v);
}

PixelPoint pointFromList(const Json& value) {
  const Json& list = json::asArray(value);
  if (list.size() != 2) throw FormatError("Point needs 2 numbers");
  return PixelPoint{pointCoordinate(list[0], "x"), pointCoordinate(list[1], "y")};
}

Json pointToJson(PixelPoint point) { return Json::array({point.x, point.y}); }

// An absent key gives an empty list, which mirrors FrameBoxes::toJson leaving empty lists out.
std::vector<Box> boxesFromJson(const Json& map, std::string_view key) {
  std::vector<Box> boxes;
  if (!json::has(map, key)) return boxes;
  const Json& list = json::asArray(map.find(key).value());
  boxes.reserve(list.size());
  for (const Json& element : list) boxes.push_back(Box::fromList(element));
  return boxes;
}

Json boxesToJson(const std::vector<Box>& boxes) {
  Json list = Json::array();
  for (const Box& box : boxes) list.push_back(box.toJson());
  return list;
}

// The shifted seed takes part in the mix, so the order of the parts matters: boxes with x and y
// swapped generally hash differently.
std::size_t combineHash(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

}  // namespace

// ---- Box ----

Box Box::fromList(const Json& value) {
  const Json& list = json::asArray(value);
  if (list.size() != 4) throw FormatError("Box needs 4 numbers");
  Box box{json::asInt(list[0]), json::asInt(list[1]), json::asInt(list[2]), json::asInt(list[3])};
  if (box.w <= 0 || box.h <= 0) throw FormatError("Empty box");
  return box;
}

// Corners (7,2) and (3,5) give x 3, y 2, w 5 and h 4: the smaller coordinates become the origin
// and both corner cells are counted.
Box Box::fromCorners(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return Box{std::min(x0, x1), std::min(y0, y1), spanOf(x0, x1), spanOf(y0, y1)};
}

// Clamps all four edges to the canvas, then rebuilds the size from what is left. With x -3 and w
// 10 on width 16, the edges -3 and 7 become 0 and 7, so the width is 7. A box wholly off one side
// has both edges clamped to the same value and is caught by the emptiness test, as is a canvas of
// zero width or height.
std::optional<Box> Box::clip(std::int64_t width, std::int64_t height) const {
  __int128 left = clampEdge(x, width);
  __int128 top = clampEdge(y, height);
  __int128 right = clampEdge(static_cast<__int128>(x) + w, width);
  __int128 bottom = clampEdge(static_cast<__int128>(y) + h, height);
  if (left >= right || top >= bottom) return std::nullopt;
  // Every value lies in 0..width or 0..height here, so it fits back into 64 bits.
  return Box{static_cast<std::int64_t>(left), static_cast<std::int64_t>(top), static_cast<std::int64_t>(right - left),
             static_cast<std::int64_t>(bottom - top)};
}

Json Box::toJson() const { return Json::array({x, y, w, h}); }

std::string Box::toString() const {
  return "Box(" + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h) +
         ")";
}

std::string_view boxKindKey(BoxKind kind) { return kBoxKindTable.name(kind); }

std::string_view boxKindLabel(BoxKind kind) { return kBoxKindTable.label(kind); }

// ---- AnchorMap ----

AnchorMap::AnchorMap(std::initializer_list<Entry> entries) {
  // Going through set keeps names unique even here: a repeated name keeps its first position and
  // takes the last point.
  for (const Entry& entry : entries) set(entry.first, entry.second);
}

// A linear search keeps names unique, which sameAs relies on. Overwriting in place matters because
// operator== compares the order of entries as well.
void AnchorMap::set(const std::string& name, PixelPoint point) {
  for (Entry& entry : entries_) {
    if (entry.first == name) {
      entry.second = point;
      return;
    }
  }
  entries_.emplace_back(name, point);
}

bool AnchorMap::remove(std::string_view name) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == name; });
  if (found == entries_.end()) return false;
  entries_.erase(found);
  return true;
}

std::optional<PixelPoint> AnchorMap::get(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.first == name) return entry.second;
  }
  return std::nullopt;
}

// ---- FrameBoxes ----

bool FrameBoxes::sameAs(const FrameBoxes& other) const {
  if (hurt != other.hurt || hit != other.hit || pivot != other.pivot) return false;
  // Equal sizes and unique names make a one-way check enough: if each anchor here is found in the
  // other map, that map has no room for an extra one.
  if (anchors.size() != other.anchors.size()) return false;
  for (const auto& [name, point] : anchors) {
    // A missing name yields an empty optional, which never equals a point, so it counts as a
    // difference.
    if (other.anchors.get(name) != point) return false;
  }
  return true;
}

// A box is stored by its left edge, so its new x is width - x - w; a point names a cell, so it
// becomes width - 1 - x. On width 16, a box with x 2 and w 5 covers cells 2 to 6 and moves to x 9,
// covering 9 to 13, just where its cells mirror one by one. Rows and sizes stay as they are, and
// so does the order of boxes and anchors.
FrameBoxes FrameBoxes::flipped(std::int64_t width) const {
  auto mirrorBox = [width](const Box& box) {
    return Box{wrappingSub(wrappingSub(width, box.x), box.w), box.y, box.w, box.h};
  };
  auto mirrorPoint = [width](PixelPoint point) { return PixelPoint{mirrorCell(point.x, width), point.y}; };

  FrameBoxes result;
  result.hurt.reserve(hurt.size());
  for (const Box& box : hurt) result.hurt.push_back(mirrorBox(box));
  result.hit.reserve(hit.size());
  for (const Box& box : hit) result.hit.push_back(mirrorBox(box));
  if (pivot) result.pivot = mirrorPoint(*pivot);
  for (const auto& [name, point] : anchors) result.anchors.set(name, mirrorPoint(point));
  return result;
}

bool FrameBoxes::isEmpty() const { return hurt.empty() && hit.empty() && !pivot && anchors.empty(); }

Json FrameBoxes::toJson() const {
  Json map = Json::object();
  if (pivot) map["pivot"] = pointToJson(*pivot);
  if (!anchors.empty()) {
    Json named = Json::object();
    for (const auto& [name, point] : anchors) named[name] = pointToJson(point);
    map["anchors"] = std::move(named);
  }
  if (!hurt.empty()) map["hurt"] = boxesToJson(hurt);
  if (!hit.empty()) map["hit"] = boxesToJson(hit);
  return map;
}

FrameBoxes FrameBoxes::fromJson(const Json& value) {
  const Json& map = json::asObject(value);
  FrameBoxes boxes;
  boxes.hurt = boxesFromJson(map, "hurt");
  boxes.hit = boxesFromJson(map, "hit");
  if (json::has(map, "pivot")) boxes.pivot = pointFromList(map.find("pivot").value());
  if (json::has(map, "anchors")) {
    // Anchors are inserted in the order the JSON object yields them, which may differ from the
    // order before saving; sameAs ignores that, while AnchorMap's operator== does not.
    for (const auto& [name, point] : json::asObject(map.find("anchors").value()).items()) {
      boxes.anchors.set(name, pointFromList(point));
    }
  }
  return boxes;
}

// ---- Events and playback ----

std::string_view eventKindName(EventKind kind) { return kEventKindTable.name(kind); }

std::string_view eventKindLabel(EventKind kind) { return kEventKindTable.label(kind); }

EventKind eventKindFromName(std::string_view name) { return kEventKindTable.valueNamed(name); }

Json FrameEvent::toJson() const {
  Json map = Json::object();
  // Stored by name, so saved data does not depend on the numeric values of the enumerators.
  map["kind"] = std::string(eventKindName(kind));
  if (!label.empty()) map["label"] = label;
  return map;
}

FrameEvent FrameEvent::fromJson(const Json& map) {
  // The kind is resolved first, so an unknown name throws before the label is looked at. The empty
  // default for the label restores what toJson leaves out.
  EventKind kind = eventKindFromName(json::asString(json::member(map, "kind")));
  return FrameEvent{kind, json::optString(map, "label", "")};
}

std::string_view playbackModeName(PlaybackMode mode) { return kPlaybackModeTable.name(mode); }

std::string_view playbackModeLabel(PlaybackMode mode) { return kPlaybackModeTable.label(mode); }

PlaybackMode playbackModeFromName(std::string_view name) { return kPlaybackModeTable.valueNamed(name); }

}  // namespace quorvel

// Folds in the same four fields that operator== compares, so equal boxes hash equally, as
// unordered containers require.
std::size_t std::hash<quorvel::Box>::operator()(const quorvel::Box& box) const noexcept {
  std::hash<std::int64_t> h;
  std::size_t seed = h(box.x);
  for (std::int64_t part : {box.y, box.w, box.h}) seed = quorvel::combineHash(seed, h(part));
  return seed;
}

// Uses both compared fields, the kind as seed and the label mixed in. std::hash results may differ
// between standard libraries, so the value suits lookups in memory, not storage.
std::size_t std::hash<quorvel::FrameEvent>::operator()(const quorvel::FrameEvent& event) const noexcept {
  return quorvel::combineHash(static_cast<std::size_t>(event.kind), std::hash<std::string>()(event.label));
}
