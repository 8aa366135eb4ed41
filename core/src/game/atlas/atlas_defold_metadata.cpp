// The Defold writer: one animation per frame group, each image pointing at the frame's own PNG.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/src/game/atlas/atlas_metadata_writers.h"
#include "core/src/game/export/engine_text.h"

namespace quorvel::detail {

namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Line terminators that "." of the group pattern does not cross: \n, \r, U+2028 and U+2029.
bool hasLineBreak(std::string_view text) {
  return text.find_first_of("\n\r") != std::string_view::npos ||
         text.find("\xE2\x80\xA8") != std::string_view::npos || text.find("\xE2\x80\xA9") != std::string_view::npos;
}

}  // namespace

std::string defoldGroup(const std::string& name) {
  // Digits run to the end and "_" is no digit, so only the last underscore can start the ending.
  const std::size_t underscore = name.rfind('_');
  if (underscore == std::string::npos || underscore + 1 == name.size()) return name;
  for (std::size_t i = underscore + 1; i < name.size(); ++i) {
    if (!isAsciiDigit(name[i])) return name;
  }
  const std::string_view prefix = std::string_view(name).substr(0, underscore);
  if (hasLineBreak(prefix)) return name;
  return std::string(prefix);
}

std::vector<AtlasTextFile> DefoldAtlasWriter::files(const AtlasLayout& layout, int scale) const {
  return {{"atlas.atlas", text(layout, scale)}};
}

std::string DefoldAtlasWriter::text(const AtlasLayout& layout, int scale) const {
  checkAtlasScale(scale);
  // Groups in order of first appearance over every rect, placed or not; frames keep input order.
  std::vector<std::pair<std::string, std::vector<const AtlasRect*>>> groups;
  std::unordered_map<std::string, std::size_t> groupIndex;
  for (const AtlasRect& rect : layout.rects) {
    std::string group = defoldGroup(rect.frame.name);
    const auto [at, added] = groupIndex.try_emplace(group, groups.size());
    if (added) groups.emplace_back(std::move(group), std::vector<const AtlasRect*>{});
    groups[at->second].second.push_back(&rect);
  }
  std::string out;
  for (const auto& [group, rects] : groups) {
    out += "animations {\n";
    out += "  id: \"" + protoTextQuoted(group) + "\"\n";
    for (const AtlasRect* rect : rects) {
      out += "  images { image: \"/atlas/frames/" + protoTextQuoted(rect->frame.name) +
             ".png\" sprite_trim_mode: SPRITE_TRIM_MODE_8 }\n";
    }
    out += "  playback: PLAYBACK_LOOP_FORWARD\n";
    out += "  fps: 10\n";
    out += "}\n";
  }
  out += "margin: 0\n";
  out += "extrude_borders: 1\n";
  return out;
}

}  // namespace quorvel::detail
