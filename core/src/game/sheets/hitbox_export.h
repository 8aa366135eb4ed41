#pragma once
// Hit-box data for game engines: the whole animation as JSON, a Unity-shaped JSON, a GDScript constant,
// and a compact preview of one frame for the editor.

#include <optional>
#include <string>
#include <vector>

#include "core/src/model/animation.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

class HitboxExport {
 public:
  HitboxExport() = delete;

  // Pretty JSON and a line feed. RangeError ("tags") when tags has fewer entries than there are frames.
  static std::string documentJson(const std::string& sprite, int width, int height,
                                  const std::vector<FrameBoxes>& frames,
                                  const std::optional<std::vector<std::optional<std::string>>>& tags = std::nullopt);
  // {"frame": index + 1, "pivot"?, "anchor_<name>"..., "hurt", "hit"}
  static Json frameJson(int index, const FrameBoxes& boxes);
  // The frame object with one box per line, no final line feed.
  static std::string framePreview(int index, const FrameBoxes& boxes);
  static std::string unity(const std::string& sprite, const std::vector<FrameBoxes>& frames);
  static std::string godot(const std::string& sprite, const std::vector<FrameBoxes>& frames);
};

namespace detail {
// The text with line breaks and every other control character turned into a blank, so that a name put
// into a script comment or string can never start a line of code.
std::string singleLine(const std::string& text);
}  // namespace detail

}  // namespace quorvel
