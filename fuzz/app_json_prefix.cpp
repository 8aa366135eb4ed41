// The name salvaged from the start of a refused summary, on hostile bytes: an answer or nothing, never a
// crash; on a text the stores' reader takes, the reader's own member.
#include <cstdint>
#include <string_view>

#include "app/src/data/json_prefix.h"
#include "app/src/data/stored_json.h"
#include "core/src/util/json.h"
#include "fuzz/app_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> answer = JsonPrefix::textMember(text, "name");
  const std::optional<Json> stored = StoredJson::parse(ByteView(data, size));
  if (!stored) return 0;
  std::optional<std::string> readers;
  if (stored->is_object()) {
    const auto member = stored->find("name");
    if (member != stored->end() && member->is_string()) readers = member->get<std::string>();
  }
  fuzz::require(answer == readers);
  return 0;
}
