#pragma once
// Reading a ZIP archive in two steps: the central directory first, checked whole (names, sizes, the
// declared total) before a single byte is inflated, then only the entries a caller asks for.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/io/bytes.h"
#include "core/src/io/zip.h"

namespace quorvel {

class ZipReader {
 public:
  // One member as the central directory declares it.
  struct Entry {
    std::string name;  // UTF-8, "/" between folders; checked safe
    std::uint32_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t size = 0;
    std::uint32_t localOffset = 0;
  };

  // Reads the central directory of the archive, which must outlive the reader. FormatDecodeException
  // tagged "zip" for a damaged directory, an encrypted or unsafe entry, or declared sizes that add up to
  // more than maxTotal ("Archive too large"): a bomb is refused before anything is inflated. A format
  // built on ZIP passes the total its own largest legal file declares.
  explicit ZipReader(ByteView archive, std::uint64_t maxTotal = Zip::kMaxTotalSize);

  // The entries in central directory order, folders left out.
  const std::vector<Entry>& entries() const { return entries_; }
  // The last entry of that name (a later duplicate wins), or null.
  const Entry* find(std::string_view name) const;
  // The entry's content, inflated and checked against its declared size and CRC. FormatDecodeException
  // tagged "zip", or "deflate" from damaged deflated data.
  Bytes read(const Entry& entry) const;

 private:
  ByteView archive_;
  std::vector<Entry> entries_;
};

}  // namespace quorvel
