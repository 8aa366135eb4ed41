// "palettes.json" on hostile bytes: every palette or none, never a crash; what is read is written and
// read back the same.
#include <cstdint>

#include "app/src/data/palettes/palette_file.h"
#include "app/src/data/stored_json.h"
#include "core/src/util/json.h"
#include "fuzz/app_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  const std::optional<Json> stored = StoredJson::parse(ByteView(data, size));
  if (!stored) return 0;
  std::vector<PalettePtr> palettes;
  try {
    palettes = PaletteFile::decode(*stored);
  } catch (const EngineError&) {
    return 0;
  }
  const Json written = PaletteFile::encode(palettes);
  const std::optional<Json> again = StoredJson::parse(fuzz::bytesOf(StoredJson::compact(written)));
  fuzz::require(again.has_value());
  fuzz::require(PaletteFile::encode(PaletteFile::decode(*again)) == written);
  return 0;
}
