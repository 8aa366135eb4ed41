#pragma once
// Palettes (a named, ordered list of colours) and swatches (the artist's custom colours and saved ramps).
// Both are immutable values shared by std::shared_ptr<const T>: every change makes a new value, so the
// history can keep the before and after values by reference.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/src/model/rgba.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

class Palette;
using PalettePtr = std::shared_ptr<const Palette>;

class Palette {
 public:
  // Any number of colours, duplicates allowed; the list is copied.
  Palette(std::string name, std::vector<Color> colors);

  // Each text read with Rgba::parseHex; a bad one raises its FormatError and no palette is made.
  static PalettePtr fromHex(std::string name, const std::vector<std::string>& texts);
  // The object {"name", "colors"}; both keys required (TypeError), colours read with Rgba::parseHex.
  static PalettePtr fromJson(const Json& object);

  const std::string& name() const { return name_; }
  const std::vector<Color>& colors() const { return colors_; }

  PalettePtr withAdded(const std::vector<Color>& colors) const;
  // RangeError (index) when index is outside 0..length-1.
  PalettePtr withColor(std::int64_t index, Color color) const;
  PalettePtr renamed(std::string name) const;
  // The first index holding exactly this value (alpha included), or -1.
  int indexOf(Color color) const;

  // {"name": ..., "colors": ["#rrggbb" or "#aarrggbb", ...]}.
  Json toJson() const;

  // Equal palettes (same name, same colours in the same order) hash equally.
  std::size_t hash() const;
  friend bool operator==(const Palette& a, const Palette& b) {
    return a.name_ == b.name_ && a.colors_ == b.colors_;
  }

 private:
  std::string name_;
  std::vector<Color> colors_;
};

// The built-in palettes, created once on first use and shared by every caller.
class Palettes {
 public:
  Palettes() = delete;
  static const PalettePtr& sweetie16();
  static const PalettePtr& pico8();
  static const PalettePtr& gameBoy4();
  // sweetie16, pico8, gameBoy4; the first is the palette of every new document.
  static const std::vector<PalettePtr>& builtIn();
};

class Swatches;
using SwatchesPtr = std::shared_ptr<const Swatches>;
using ColorRamp = std::vector<Color>;

class Swatches {
 public:
  static constexpr std::size_t kMaxCustom = 16;

  // More than kMaxCustom custom colours: RangeError (custom) for the count, range 0..16.
  explicit Swatches(std::vector<Color> custom = {}, std::vector<ColorRamp> ramps = {});

  // The one shared value with no custom colours and no ramps.
  static const SwatchesPtr& empty();
  // Missing or null "custom"/"ramps" give empty lists; a value of the wrong JSON kind is a TypeError,
  // a bad colour text a FormatError "Invalid hex color".
  static SwatchesPtr fromJson(const Json& object);

  const std::vector<Color>& custom() const { return custom_; }
  const std::vector<ColorRamp>& ramps() const { return ramps_; }
  bool isEmpty() const { return custom_.empty() && ramps_.empty(); }

  struct Added {
    SwatchesPtr swatches;
    int taken;
  };
  // Appends as many of the colours as fit in the free custom slots; with asRamp and more than 2 taken,
  // the taken colours also become one ramp. Taking nothing still answers a new, equal value and 0.
  Added withAdded(const std::vector<Color>& colors, bool asRamp) const;
  // Adds the ramp's colours except its middle one (index size / 2) to the custom colours and keeps the
  // whole ramp. Returns null, changing nothing, when those colours do not all fit.
  SwatchesPtr withRamp(const ColorRamp& ramp) const;

  // "custom" only when there are custom colours, "ramps" only when there are ramps: {} when empty.
  Json toJson() const;

 private:
  std::vector<Color> custom_;
  std::vector<ColorRamp> ramps_;
};

}  // namespace quorvel
