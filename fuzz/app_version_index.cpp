// A version folder's "index.json" on hostile bytes: each entry a version or left out, never a crash. A
// version read has an id that may name a file, and its JSON reads back as the same version.
#include <cstdint>

#include "app/src/data/stored_json.h"
#include "app/src/data/versions/version_store.h"
#include "core/src/util/json.h"
#include "fuzz/app_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  const std::optional<Json> stored = StoredJson::parse(ByteView(data, size));
  if (!stored || !stored->is_array()) return 0;
  for (const Json& entry : *stored) {
    DocVersion version;
    try {
      version = DocVersion::fromJson(entry);
    } catch (const EngineError&) {
      continue;
    }
    fuzz::require(DocVersion::isValidId(version.id));
    const DocVersion back = DocVersion::fromJson(version.toJson());
    fuzz::require(back.toJson() == version.toJson());
  }
  return 0;
}
