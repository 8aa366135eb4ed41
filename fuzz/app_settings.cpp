// "settings.json" on hostile bytes: settings, never a crash; what is read is written and read back the same.
#include <cstdint>

#include "app/src/data/settings/app_settings.h"
#include "app/src/data/stored_json.h"
#include "core/src/util/json.h"
#include "fuzz/app_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  const std::optional<Json> stored = StoredJson::parse(ByteView(data, size));
  if (!stored || !stored->is_object()) return 0;
  const Json written = AppSettings::fromJson(*stored).toJson();
  const std::optional<Json> again = StoredJson::parse(fuzz::bytesOf(StoredJson::compact(written)));
  fuzz::require(again && AppSettings::fromJson(*again).toJson() == written);
  return 0;
}
