#include "app/src/data/stored_json.h"

#include "app/src/async/regular_file.h"
#include "core/src/util/json.h"
#include "core/src/util/json_depth.h"

namespace quorvel {

std::optional<Json> StoredJson::read(const QString& path, qint64 maxBytes) {
  try {
    return parse(RegularFile::read(path, maxBytes));
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<Json> StoredJson::parse(ByteView bytes) {
  try {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (jsonNestingDepth(text) > kMaxDepth) return std::nullopt;
    return parseJson(text);
  } catch (...) {
    return std::nullopt;
  }
}

std::string StoredJson::compact(const Json& value) {
  const Json leaves = value.flatten();
  for (const auto& leaf : leaves) {
    if (leaf.is_number_float()) throw std::logic_error("Stored JSON holds a real");
  }
  return value.dump();
}

}  // namespace quorvel
