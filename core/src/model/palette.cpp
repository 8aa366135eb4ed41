/*
 * Builds, edits and serialises the immutable palettes and swatches. An edit copies the current
 * lists, changes the copy and wraps it in a new shared value, so holders of the old pointer see no
 * change. Colours cross into JSON as hex text through two helpers that both classes share. The
 * Swatches constructor enforces the custom colour limit, and the methods that add colours rely on
 * it when they work out the free slots.
 */
#include "core/src/model/palette.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

Json hexList(const std::vector<Color>& colors) {
  Json list = Json::array();
  for (Color c : colors) list.push_back(Rgba::toHex(c));
  return list;
}

std::vector<Color> readHexList(const Json& value) {
  std::vector<Color> colors;
  for (const Json& text : json::asArray(value)) colors.push_back(Rgba::parseHex(json::asString(text)));
  return colors;
}

}  // namespace

Palette::Palette(std::string name, std::vector<Color> colors) : name_(std::move(name)), colors_(std::move(colors)) {}

PalettePtr Palette::fromHex(std::string name, const std::vector<std::string>& texts) {
  std::vector<Color> colors;
  colors.reserve(texts.size());
  for (const std::string& text : texts) colors.push_back(Rgba::parseHex(text));
  return std::make_shared<const Palette>(std::move(name), std::move(colors));
}

PalettePtr Palette::fromJson(const Json& object) {
  std::string name = json::asString(json::member(object, "name"));
  return std::make_shared<const Palette>(std::move(name), readHexList(json::member(object, "colors")));
}

PalettePtr Palette::withAdded(const std::vector<Color>& colors) const {
  std::vector<Color> joined = colors_;
  joined.insert(joined.end(), colors.begin(), colors.end());
  return std::make_shared<const Palette>(name_, std::move(joined));
}

// The index stays signed until it has been checked, so a negative one is reported as it was given
// instead of turning into a huge unsigned position.
PalettePtr Palette::withColor(std::int64_t index, Color color) const {
  auto length = static_cast<std::int64_t>(colors_.size());
  if (index < 0 || index >= length) throw RangeError::index(index, length);
  std::vector<Color> changed = colors_;
  changed[static_cast<std::size_t>(index)] = color;
  return std::make_shared<const Palette>(name_, std::move(changed));
}

PalettePtr Palette::renamed(std::string name) const { return std::make_shared<const Palette>(std::move(name), colors_); }

int Palette::indexOf(Color color) const {
  auto found = std::find(colors_.begin(), colors_.end(), color);
  return found == colors_.end() ? -1 : static_cast<int>(found - colors_.begin());
}

Json Palette::toJson() const {
  Json object = Json::object();
  object["name"] = name_;
  object["colors"] = hexList(colors_);
  return object;
}

// Multiplying before each addition makes the result depend on the order of the colours, in line
// with equality, which compares them in order.
std::size_t Palette::hash() const {
  std::size_t h = std::hash<std::string>{}(name_);
  for (Color c : colors_) h = h * 31 + std::hash<Color>{}(c);
  return h;
}

const PalettePtr& Palettes::sweetie16() {
  static const PalettePtr palette = Palette::fromHex(
      "Sweetie 16", {"#1a1c2c", "#5d275d", "#b13e53", "#ef7d57", "#ffcd75", "#a7f070", "#38b764", "#257179",
                     "#29366f", "#3b5dc9", "#41a6f6", "#73eff7", "#f4f4f4", "#94b0c2", "#566c86", "#333c57"});
  return palette;
}

const PalettePtr& Palettes::pico8() {
  static const PalettePtr palette = Palette::fromHex(
      "PICO-8", {"#000000", "#1d2b53", "#7e2553", "#008751", "#ab5236", "#5f574f", "#c2c3c7", "#fff1e8",
                 "#ff004d", "#ffa300", "#ffec27", "#00e436", "#29adff", "#83769c", "#ff77a8", "#ffccaa"});
  return palette;
}

const PalettePtr& Palettes::gameBoy4() {
  static const PalettePtr palette = Palette::fromHex("Game Boy 4", {"#0f380f", "#306230", "#8bac0f", "#9bbc0f"});
  return palette;
}

// Holds the same pointers that the single accessors return, so a built-in palette can be
// recognised by address whichever way it was obtained.
const std::vector<PalettePtr>& Palettes::builtIn() {
  static const std::vector<PalettePtr> all{sweetie16(), pico8(), gameBoy4()};
  return all;
}

Swatches::Swatches(std::vector<Color> custom, std::vector<ColorRamp> ramps)
    : custom_(std::move(custom)), ramps_(std::move(ramps)) {
  // Reads the member, since the parameter of nearly the same name has already been moved from.
  if (custom_.size() > kMaxCustom) {
    throw RangeError::range(static_cast<std::int64_t>(custom_.size()), 0, kMaxCustom, "custom");
  }
}

const SwatchesPtr& Swatches::empty() {
  static const SwatchesPtr value = std::make_shared<const Swatches>();
  return value;
}

SwatchesPtr Swatches::fromJson(const Json& object) {
  // Called only for its check: anything but an object is refused before the keys are looked up.
  json::asObject(object);
  std::vector<Color> custom;
  if (json::has(object, "custom")) custom = readHexList(json::member(object, "custom"));
  std::vector<ColorRamp> ramps;
  if (json::has(object, "ramps")) {
    for (const Json& ramp : json::asArray(json::member(object, "ramps"))) ramps.push_back(readHexList(ramp));
  }
  return std::make_shared<const Swatches>(std::move(custom), std::move(ramps));
}

Swatches::Added Swatches::withAdded(const std::vector<Color>& colors, bool asRamp) const {
  // Cannot wrap below zero, because the constructor admits no more than kMaxCustom colours. With
  // 14 custom colours and 5 offered, free is 2, the first 2 are taken and the other 3 are dropped.
  std::size_t free = kMaxCustom - custom_.size();
  std::size_t taken = std::min(free, colors.size());
  std::vector<Color> custom = custom_;
  custom.insert(custom.end(), colors.begin(), colors.begin() + static_cast<std::ptrdiff_t>(taken));
  std::vector<ColorRamp> ramps = ramps_;
  // The ramp is cut to the taken colours too, so it never holds a colour that found no slot.
  if (asRamp && taken > 2) ramps.emplace_back(colors.begin(), colors.begin() + static_cast<std::ptrdiff_t>(taken));
  return {std::make_shared<const Swatches>(std::move(custom), std::move(ramps)), static_cast<int>(taken)};
}

SwatchesPtr Swatches::withRamp(const ColorRamp& ramp) const {
  // For 5 colours the middle is index 2, leaving 4 to add; for 4 colours it is also index 2, the
  // third one, leaving 3. An empty ramp or one of a single colour adds no custom colours but is
  // still saved as a ramp.
  std::size_t middle = ramp.size() / 2;
  std::vector<Color> toAdd;
  for (std::size_t i = 0; i < ramp.size(); ++i) {
    if (i != middle) toAdd.push_back(ramp[i]);
  }
  // All or nothing, unlike withAdded: a ramp of 5 needs 4 free slots, so it fits beside 12 custom
  // colours but gives null beside 13.
  if (toAdd.size() > kMaxCustom - custom_.size()) return nullptr;
  std::vector<Color> custom = custom_;
  custom.insert(custom.end(), toAdd.begin(), toAdd.end());
  std::vector<ColorRamp> ramps = ramps_;
  ramps.push_back(ramp);
  return std::make_shared<const Swatches>(std::move(custom), std::move(ramps));
}

// Empty lists are left out, and fromJson reads a missing key as an empty list, so the value
// survives the round trip.
Json Swatches::toJson() const {
  Json object = Json::object();
  if (!custom_.empty()) object["custom"] = hexList(custom_);
  if (!ramps_.empty()) {
    Json ramps = Json::array();
    for (const ColorRamp& ramp : ramps_) ramps.push_back(hexList(ramp));
    object["ramps"] = std::move(ramps);
  }
  return object;
}

}  // namespace quorvel
