/*
 * Reads a ZIP archive held in memory by finding the end record near its tail, following the offset
 * there to the central directory and turning each central header into an Entry. The constructor
 * throws at the first header it refuses, so a finished reader holds only entries that passed its
 * checks. read() later goes from an entry to its local header and data. Sizes, method and CRC come
 * from the central directory; the local header only shows where the data starts.
 */
#include "core/src/io/zip_reader.h"

#include <algorithm>

#include "core/src/io/inflate.h"
#include "core/src/io/zip.h"
#include "core/src/io/zip_format.h"
#include "core/src/util/unicode.h"

namespace quorvel {

namespace {

using namespace detail::zip;

[[noreturn]] void fail(const std::string& message) { throw FormatDecodeException("zip", message); }

// Each Latin-1 byte is its own code point, so bytes from 0x80 up become two UTF-8 bytes: 0xE9
// gives 0xC3 0xA9.
std::string latin1ToUtf8(ByteView bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::uint8_t b : bytes) {
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
    } else {
      out.push_back(static_cast<char>(0xC0 | (b >> 6)));
      out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
    }
  }
  return out;
}

// Compares whole segments between slashes, so "a/../b" is refused while "a..b" passes.
bool isUnsafePath(std::string_view name) {
  if (name.starts_with('/') || name.find('\\') != std::string_view::npos) return true;
  std::size_t from = 0;
  for (;;) {
    const std::size_t slash = name.find('/', from);
    const std::string_view part = name.substr(from, slash == std::string_view::npos ? name.npos : slash - from);
    if (part == "..") return true;
    if (slash == std::string_view::npos) return false;
    from = slash + 1;
  }
}

// Scans backwards because a comment of unknown length may follow the record; without one, a
// 100-byte archive matches at 78. Input shorter than 22 bytes starts below zero, so the loop never
// runs and the result is -1.
std::int64_t findEndRecord(ByteView bytes) {
  const auto length = static_cast<std::int64_t>(bytes.size());
  const std::int64_t lowest = std::max<std::int64_t>(0, length - kEndRecordSize - kMaxCommentSize);
  for (std::int64_t p = length - kEndRecordSize; p >= lowest; --p) {
    if (bytes[p] == 0x50 && bytes[p + 1] == 0x4B && bytes[p + 2] == 0x05 && bytes[p + 3] == 0x06) return p;
  }
  return -1;
}

}  // namespace

ZipReader::ZipReader(ByteView archive, std::uint64_t maxTotal) : archive_(archive) {
  const std::int64_t end = findEndRecord(archive);
  if (end < 0) fail("No central directory");
  // Offset 10 passes the signature, both disk numbers and this disk's entry count, landing on the
  // total entry count.
  ByteReader reader(archive, "zip", end + 10);
  const std::uint32_t count = reader.u16le();
  reader.skip(4);  // the central directory's size: the headers are walked instead
  const std::uint32_t centralOffset = reader.u32le();
  if (count == 0xFFFF || centralOffset == 0xFFFF'FFFFu) fail("ZIP64 unsupported");

  reader.setPosition(centralOffset);
  std::uint64_t total = 0;
  for (std::uint32_t k = 0; k < count; ++k) {
    if (reader.u32le() != kCentralSignature) fail("Bad central header");
    reader.skip(4);  // version made by, version needed
    const std::uint32_t flags = reader.u16le();
    Entry entry;
    entry.method = reader.u16le();
    reader.skip(4);  // time, date
    entry.crc = reader.u32le();
    entry.compressedSize = reader.u32le();
    entry.size = reader.u32le();
    const std::uint32_t nameLength = reader.u16le();
    const std::uint32_t extraLength = reader.u16le();
    const std::uint32_t commentLength = reader.u16le();
    reader.skip(8);  // disk number start, internal and external attributes
    entry.localOffset = reader.u32le();
    const ByteView nameBytes = reader.bytes(nameLength);
    reader.skip(extraLength);
    // The unused extra field and comment must still be consumed, or the next pass would not start
    // on a header.
    reader.skip(commentLength);

    if (flags & kFlagUtf8) {
      entry.name.assign(nameBytes.begin(), nameBytes.end());
      if (!unicode::isValidUtf8(entry.name)) fail("Invalid UTF-8 entry name");
    } else {
      entry.name = latin1ToUtf8(nameBytes);
    }
    if (flags & kFlagEncrypted) fail("Encrypted entry " + entry.name);
    if (isUnsafePath(entry.name)) fail("Unsafe path " + entry.name);
    // Declared sizes of the whole directory, summed before any entry is inflated.
    total += entry.size;
    // The 64-bit sum cannot wrap: at most 65,534 entries add less than 4 GiB each. Folder entries
    // count too, since they are dropped only afterwards.
    if (total > maxTotal) fail("Archive too large");
    if (!entry.name.ends_with('/')) entries_.push_back(std::move(entry));
  }
}

// The pointer refers into entries_, so it must not outlive the reader.
const ZipReader::Entry* ZipReader::find(std::string_view name) const {
  const auto found = std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& e) { return e.name == name; });
  return found == entries_.rend() ? nullptr : &*found;
}

Bytes ZipReader::read(const Entry& entry) const {
  ByteReader local(archive_, "zip", entry.localOffset);
  if (local.u32le() != kLocalSignature) fail("Bad local header for " + entry.name);
  // With the 4 signature bytes this reaches offset 26, the name length. The local lengths are read
  // afresh because the extra field may differ from the central one.
  local.skip(22);
  const std::uint32_t localNameLength = local.u16le();
  const std::uint32_t localExtraLength = local.u16le();
  local.skip(localNameLength);
  local.skip(localExtraLength);
  const ByteView data = local.bytes(entry.compressedSize);

  Bytes content;
  if (entry.method == kMethodStored) {
    content.assign(data.begin(), data.end());
  } else if (entry.method == kMethodDeflated) {
    content = detail::inflateRaw(data, 0, entry.size).output;
  } else {
    fail("Method " + std::to_string(entry.method) + " unsupported");
  }
  // The size test also catches a stored entry whose two declared sizes disagree.
  if (content.size() != entry.size || crc32(content) != entry.crc) fail("CRC/size mismatch in " + entry.name);
  return content;
}

}  // namespace quorvel
