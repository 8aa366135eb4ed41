#pragma once
// A named colour swap (old colour -> new colour) from the document's list of palette-swap variants.

#include <string>
#include <utility>

#include "core/src/model/color_map.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

class ColorVariant {
 public:
  // The variant keeps its own copy of the map.
  ColorVariant(std::string name, ColorMap map) : name_(std::move(name)), map_(std::move(map)) {}

  const std::string& name() const { return name_; }
  const ColorMap& map() const { return map_; }

  // {"name": ..., "map": {"#old": "#new", ...}} with colours as Rgba::toHex texts, in map order.
  Json toJson() const;
  // TypeError for a missing or non-text "name", a missing or non-object "map" or a non-text colour;
  // FormatError "Invalid hex color" for a colour text parseHex refuses.
  static ColorVariant fromJson(const Json& json);

  ColorVariant copy() const { return *this; }
  ColorVariant renamed(std::string name) const { return ColorVariant(std::move(name), map_); }
  // Equal names and the same entries, whatever their order.
  bool sameAs(const ColorVariant& other) const { return name_ == other.name_ && map_.sameEntries(other.map_); }

 private:
  std::string name_;
  ColorMap map_;
};

}  // namespace quorvel
