// The Godot writer: a text resource of AtlasTexture sub-resources, one per placement, and a dictionary
// of them keyed by frame name.
#include <cstdint>
#include <string>

#include "core/src/game/atlas/atlas_metadata_writers.h"
#include "core/src/game/atlas/atlas_packer.h"
#include "core/src/game/export/engine_text.h"

namespace quorvel::detail {

namespace {

std::string rect2(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  return "Rect2(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) + ", " +
         std::to_string(h) + ")";
}

}  // namespace

// Walks the placements twice in the same order, first to define the sub-resources and then to list
// them in the dictionary. Frames that were not placed on a page do not appear.
std::string GodotAtlasWriter::text(const AtlasLayout& layout, int scale) const {
  checkAtlasScale(scale);
  // Widened so that the coordinate products below are computed in 64 bits.
  const std::int64_t s = scale;
  const int pageCount = static_cast<int>(layout.pages.size());
  std::size_t placementCount = 0;
  for (const AtlasPage& page : layout.pages) placementCount += page.placements.size();

  // Counts the page textures, the sub-resources and the main resource itself: 2 pages holding 5
  // placements give 8.
  std::string out = "[gd_resource type=\"Resource\" load_steps=" +
                    std::to_string(layout.pages.size() + placementCount + 1) + " format=3]\n\n";
  for (int i = 0; i < pageCount; ++i) {
    // Ids start at 1, and the atlas reference of each placement below must use the same i + 1 to
    // reach its page.
    out += "[ext_resource type=\"Texture2D\" path=\"" + AtlasPacker::pageName(i, pageCount, scale) + "\" id=\"" +
           std::to_string(i + 1) + "\"]\n";
  }
  for (int i = 0; i < pageCount; ++i) {
    for (const AtlasPlacement& placement : layout.pages[static_cast<std::size_t>(i)].placements) {
      const AtlasRect& rect = placement.rect;
      // The quoted name serves as the sub-resource id and later as the dictionary key and
      // reference, so both loops must quote it the same way.
      const std::string name = godotQuoted(rect.frame.name);
      out += "\n[sub_resource type=\"AtlasTexture\" id=\"" + name + "\"]\n";
      out += "atlas = ExtResource(\"" + std::to_string(i + 1) + "\")\n";
      out += "region = " + rect2(placement.x * s, placement.y * s, rect.width * s, rect.height * s) + "\n";
      // Gives back the trimmed border: the position is the offset of the kept area, the size is
      // the total width and height cut away. A 16 x 16 frame kept as 10 x 12 at (3, 2) gives
      // Rect2(6, 4, 12, 8) at scale 2.
      out += "margin = " + rect2(rect.offsetX * s, rect.offsetY * s,
                                 (std::int64_t{rect.sourceWidth()} - rect.width) * s,
                                 (std::int64_t{rect.sourceHeight()} - rect.height) * s) + "\n";
    }
  }
  out += "\n[resource]\nmetadata/frames = {\n";
  std::size_t written = 0;
  for (const AtlasPage& page : layout.pages) {
    for (const AtlasPlacement& placement : page.placements) {
      const std::string name = godotQuoted(placement.rect.frame.name);
      out += "\"" + name + "\": SubResource(\"" + name + "\")";
      // The count runs across pages, so only the very last entry of the whole dictionary goes
      // without a comma.
      out += ++written < placementCount ? ",\n" : "\n";
    }
  }
  out += "}\n";
  return out;
}

}  // namespace quorvel::detail
