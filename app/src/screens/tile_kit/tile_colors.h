#pragma once
// The colour texts of the tile editors' procedural pictures, each parsed once: pictures are drawn again
// on every visit and name the same few palette texts thousands of times.

#include <cstddef>
#include <string_view>

#include "core/src/model/rgba.h"

namespace quorvel {

class TileColors {
 public:
  TileColors() = delete;

  // The colour of a "#rrggbb" or "#aarrggbb" text, parsed with Rgba::parseHex on its first use and
  // kept for the life of the process. A malformed text raises that parser's FormatError ("Invalid hex
  // color") and is not kept. Safe from any thread.
  static Color hex(std::string_view text);
  // How many texts are kept.
  static std::size_t cachedCount();
};

}  // namespace quorvel
