// The ZIP reader on hostile bytes: entries or a FormatDecodeException, never a crash. What it returns
// has safe names and sizes within the cap, and survives a write and a second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/src/io/zip.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

bool safeName(std::string_view name) {
  if (name.starts_with('/') || name.find('\\') != std::string_view::npos || name.ends_with('/')) return false;
  std::size_t from = 0;
  for (;;) {
    const std::size_t slash = name.find('/', from);
    if (name.substr(from, slash == name.npos ? name.npos : slash - from) == "..") return false;
    if (slash == name.npos) return true;
    from = slash + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  std::vector<ZipEntry> entries;
  try {
    entries = Zip::decode(quorvel::ByteView(data, size));
  } catch (const FormatDecodeException&) {
    return 0;
  }
  std::uint64_t total = 0;
  for (const ZipEntry& e : entries) {
    require(safeName(e.name));
    total += e.bytes.size();
  }
  require(total <= Zip::kMaxTotalSize);

  Bytes again;
  try {
    again = Zip::encode(entries);
  } catch (const ArgumentError&) {
    return 0;  // names read twice cannot be written twice
  }
  const std::vector<ZipEntry> back = Zip::decode(again);
  require(back.size() == entries.size());
  for (std::size_t k = 0; k < back.size(); ++k) {
    require(back[k].name == entries[k].name && back[k].bytes == entries[k].bytes);
  }
  return 0;
}
