#pragma once
// What can still be read of a stored JSON object its reader refused: one cut off (a write torn by a
// crash, a copy that stopped short) or larger than the reader takes, of which only the start is read.
// The object's members are walked from its start; each key and the value asked for are decoded by the
// JSON parser itself, so escapes and UTF-8 are held to the same rules as in a whole file.

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

class JsonPrefix {
 public:
  JsonPrefix() = delete;

  // The text of the object's top-level member key, when the whole of it stands before the text ends
  // or stops being JSON; nothing when the member is not reached, is cut off or is not a text. Members
  // nest at most StoredJson::kMaxDepth levels. Never throws.
  static std::optional<std::string> textMember(std::string_view text, std::string_view key);
};

}  // namespace quorvel
