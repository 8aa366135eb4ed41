#pragma once
// The content of "palettes.json": a list of {"name", "colors"} objects, colours as "#rrggbb" or, below
// full alpha, "#aarrggbb".

#include <vector>

#include "core/src/model/palette.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

class PaletteFile {
 public:
  PaletteFile() = delete;

  // Every palette of the list, or an error (TypeError, FormatError, ArgumentError) at the first wrong
  // type, missing key or colour that does not parse: the file is read whole or not at all.
  static std::vector<PalettePtr> decode(const Json& list);
  static Json encode(const std::vector<PalettePtr>& palettes);
};

}  // namespace quorvel
