#pragma once
// What can still be read of a stored JSON object its reader refused: one cut off (a write torn by a
// crash, a copy that stopped short), damaged part way, or larger than the reader takes, of which only
// the start is read. The text goes through the reader's own JSON parser, event by event, so that up
// to the first byte the reader refuses both see the same values.

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

class JsonPrefix {
 public:
  JsonPrefix() = delete;

  // The text of the object's top-level member key as the reader would hold it where the text ends or
  // stops being JSON: of a key given twice, the later. Nothing when the member is not reached, is cut
  // off or is not a text. On a whole text the reader takes, the reader's own member. Nesting deeper
  // than StoredJson::kMaxDepth stops the reading there, as it stops the reader. Never throws.
  static std::optional<std::string> textMember(std::string_view text, std::string_view key);
};

}  // namespace quorvel
