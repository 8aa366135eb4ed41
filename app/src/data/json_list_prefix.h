#pragma once
// What can still be read of a stored JSON list its reader refused: one cut off (a write torn by a crash,
// a copy that stopped short), damaged part way, or larger than the reader takes, of which only the start
// is read. The list's objects are decoded by the JSON parser itself, up to the first byte that stops
// being JSON, so escapes and UTF-8 are held to the same rules as in a whole file.

#include <string_view>
#include <vector>

#include "core/src/util/json.h"

namespace quorvel {

class JsonListPrefix {
 public:
  JsonListPrefix() = delete;

  // The objects of the top-level list that stand whole before the text ends or stops being JSON, in
  // order; nothing when the text is no list. Objects nested deeper than StoredJson::kMaxDepth are
  // left out. Never throws but for lack of memory.
  static std::vector<Json> wholeObjects(std::string_view text);
};

}  // namespace quorvel
