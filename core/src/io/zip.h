#pragma once
// ZIP archives in memory: the project file and every multi-file export. Plain 32-bit ZIP with stored and
// deflated entries; no ZIP64, no encryption.

#include <cstdint>
#include <string>
#include <vector>

#include "core/src/io/bytes.h"

namespace quorvel {

// One member of an archive. `compress` asks the writer to deflate (it stores the bytes anyway when
// deflating does not make them smaller); entries read back always have it set.
struct ZipEntry {
  std::string name;  // UTF-8, "/" between folders
  Bytes bytes;       // uncompressed content
  bool compress = true;
};

class Zip {
 public:
  Zip() = delete;

  // The counts and sizes the plain ZIP format can hold. 65,535 entries are written, but that count is
  // also the ZIP64 marker, so such an archive does not read back.
  static constexpr std::uint64_t kMaxEntries = 65535;
  static constexpr std::uint64_t kMaxField32 = 0xFFFF'FFFFull;
  static constexpr std::uint64_t kMaxNameBytes = 65535;
  // The reader refuses archives whose declared uncompressed sizes add up to more than this.
  static constexpr std::uint64_t kMaxTotalSize = 1ull << 30;

  // The archive bytes. ArgumentError for a duplicate name, an invalid UTF-8 name, more entries than the
  // format counts, or a name, size or offset its fields cannot hold: nothing corrupt is ever returned.
  static Bytes encode(const std::vector<ZipEntry>& entries);
  // The entries in central directory order, folders left out. Names are returned as names, never
  // resolved against a folder; unsafe ones (absolute, "..", backslash) are refused. Failures:
  // FormatDecodeException tagged "zip", or "deflate" from a damaged deflated entry.
  static std::vector<ZipEntry> decode(ByteView bytes);
  // True when the bytes start with a local file header.
  static bool isZip(ByteView bytes);
};

namespace detail {
// ArgumentError "<what> does not fit a ZIP archive (<value> > <max>)" when value > max.
void requireZipField(std::uint64_t value, std::uint64_t max, const std::string& what);
}  // namespace detail

}  // namespace quorvel
