#include "core/src/io/zip.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "core/src/io/deflate.h"
#include "core/src/io/inflate.h"
#include "core/src/util/unicode.h"

namespace quorvel {

namespace {

constexpr std::uint32_t kLocalSignature = 0x04034B50;    // 50 4B 03 04
constexpr std::uint32_t kCentralSignature = 0x02014B50;  // 50 4B 01 02
constexpr std::uint32_t kEndSignature = 0x06054B50;      // 50 4B 05 06
constexpr std::int64_t kEndRecordSize = 22;
constexpr std::uint64_t kLocalHeaderSize = 30;
constexpr std::uint64_t kCentralHeaderSize = 46;
constexpr std::int64_t kMaxCommentSize = 65535;
constexpr std::uint32_t kVersion = 20;
constexpr std::uint32_t kFlagEncrypted = 0x0001;
constexpr std::uint32_t kFlagUtf8 = 0x0800;
constexpr std::uint32_t kMethodStored = 0;
constexpr std::uint32_t kMethodDeflated = 8;
// Every entry carries 1980-01-01 00:00:00: archives depend on their content only.
constexpr std::uint32_t kDosTime = 0;
constexpr std::uint32_t kDosDate = 0x0021;

[[noreturn]] void fail(const std::string& message) { throw FormatDecodeException("zip", message); }

ByteView asBytes(std::string_view text) {
  return ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// The fields that local and central headers share, from "version needed" to the name length.
void writeCommonFields(ByteWriter& out, std::uint32_t method, std::uint32_t crc, std::uint64_t compressedSize,
                       std::uint64_t size, std::uint64_t nameLength) {
  out.u16le(kVersion).u16le(kFlagUtf8).u16le(method).u16le(kDosTime).u16le(kDosDate);
  out.u32le(crc).u32le(compressedSize).u32le(size).u16le(static_cast<std::uint32_t>(nameLength));
}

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

std::int64_t findEndRecord(ByteView bytes) {
  const auto length = static_cast<std::int64_t>(bytes.size());
  const std::int64_t lowest = std::max<std::int64_t>(0, length - kEndRecordSize - kMaxCommentSize);
  for (std::int64_t p = length - kEndRecordSize; p >= lowest; --p) {
    if (bytes[p] == 0x50 && bytes[p + 1] == 0x4B && bytes[p + 2] == 0x05 && bytes[p + 3] == 0x06) return p;
  }
  return -1;
}

}  // namespace

namespace detail {
void requireZipField(std::uint64_t value, std::uint64_t max, const std::string& what) {
  if (value > max) {
    throw ArgumentError(what + " does not fit a ZIP archive (" + std::to_string(value) + " > " +
                        std::to_string(max) + ")");
  }
}
}  // namespace detail

Bytes Zip::encode(const std::vector<ZipEntry>& entries) {
  detail::requireZipField(entries.size(), kMaxEntries, "Entry count");
  // Room for the whole archive from the start (an entry is never stored larger than its content):
  // growing a large archive step by step would copy it and map fresh memory at every step.
  std::uint64_t bound = kEndRecordSize;
  std::uint64_t centralBound = 0;
  for (const ZipEntry& entry : entries) {
    bound += kLocalHeaderSize + kCentralHeaderSize + 2 * entry.name.size() + entry.bytes.size();
    centralBound += kCentralHeaderSize + entry.name.size();
  }
  ByteWriter archive(static_cast<std::int64_t>(std::min<std::uint64_t>(bound, kMaxField32)));
  ByteWriter central(static_cast<std::int64_t>(std::min<std::uint64_t>(centralBound, kMaxField32)));
  std::set<std::string, std::less<>> names;
  for (const ZipEntry& entry : entries) {
    if (!names.insert(entry.name).second) throw ArgumentError("Duplicate entry " + entry.name);
    // The UTF-8 flag is set on every entry: a name that is not UTF-8 would make an unreadable archive.
    if (!unicode::isValidUtf8(entry.name)) throw ArgumentError("Invalid UTF-8 entry name " + entry.name);
    detail::requireZipField(entry.name.size(), kMaxNameBytes, "Name length of " + entry.name);
    detail::requireZipField(entry.bytes.size(), kMaxField32, "Size of " + entry.name);

    const std::uint32_t crc = crc32(entry.bytes);
    ByteView data = entry.bytes;
    std::uint32_t method = kMethodStored;
    Bytes deflated;
    if (entry.compress) {
      deflated = Deflate::compress(entry.bytes);
      if (deflated.size() < entry.bytes.size()) {
        data = deflated;
        method = kMethodDeflated;
      }
    }
    const auto offset = static_cast<std::uint64_t>(archive.length());
    detail::requireZipField(offset, kMaxField32, "Offset of " + entry.name);

    archive.u32le(kLocalSignature);
    writeCommonFields(archive, method, crc, data.size(), entry.bytes.size(), entry.name.size());
    archive.u16le(0);  // extra field length
    archive.bytes(asBytes(entry.name));
    archive.bytes(data);

    central.u32le(kCentralSignature);
    central.u16le(kVersion);  // made by: version 2.0, host 0
    writeCommonFields(central, method, crc, data.size(), entry.bytes.size(), entry.name.size());
    central.u32le(0).u32le(0);  // extra and comment lengths, disk number start, internal attributes
    central.u32le(0);           // external attributes
    central.u32le(offset);
    central.bytes(asBytes(entry.name));
  }
  const auto centralOffset = static_cast<std::uint64_t>(archive.length());
  const auto centralSize = static_cast<std::uint64_t>(central.length());
  detail::requireZipField(centralOffset, kMaxField32, "Central directory offset");
  detail::requireZipField(centralSize, kMaxField32, "Central directory size");
  archive.bytes(central.view());

  archive.u32le(kEndSignature);
  archive.u16le(0).u16le(0);  // this disk, the central directory's disk
  archive.u16le(static_cast<std::uint32_t>(entries.size())).u16le(static_cast<std::uint32_t>(entries.size()));
  archive.u32le(centralSize).u32le(centralOffset);
  archive.u16le(0);  // comment length
  return archive.takeBytes();
}

std::vector<ZipEntry> Zip::decode(ByteView bytes) {
  const std::int64_t end = findEndRecord(bytes);
  if (end < 0) fail("No central directory");
  ByteReader reader(bytes, "zip", end + 10);
  const std::uint32_t count = reader.u16le();
  reader.skip(4);  // the central directory's size: the headers are walked instead
  const std::uint32_t centralOffset = reader.u32le();
  if (count == 0xFFFF || centralOffset == 0xFFFF'FFFFu) fail("ZIP64 unsupported");

  reader.setPosition(centralOffset);
  std::vector<ZipEntry> entries;
  std::uint64_t total = 0;
  for (std::uint32_t k = 0; k < count; ++k) {
    if (reader.u32le() != kCentralSignature) fail("Bad central header");
    reader.skip(4);  // version made by, version needed
    const std::uint32_t flags = reader.u16le();
    const std::uint32_t method = reader.u16le();
    reader.skip(4);  // time, date
    const std::uint32_t crc = reader.u32le();
    const std::uint32_t compressedSize = reader.u32le();
    const std::uint32_t size = reader.u32le();
    const std::uint32_t nameLength = reader.u16le();
    const std::uint32_t extraLength = reader.u16le();
    const std::uint32_t commentLength = reader.u16le();
    reader.skip(8);  // disk number start, internal and external attributes
    const std::uint32_t localOffset = reader.u32le();
    const ByteView nameBytes = reader.bytes(nameLength);
    reader.skip(extraLength);
    reader.skip(commentLength);

    std::string name;
    if (flags & kFlagUtf8) {
      name.assign(nameBytes.begin(), nameBytes.end());
      if (!unicode::isValidUtf8(name)) fail("Invalid UTF-8 entry name");
    } else {
      name = latin1ToUtf8(nameBytes);
    }
    if (flags & kFlagEncrypted) fail("Encrypted entry " + name);
    if (isUnsafePath(name)) fail("Unsafe path " + name);
    // Declared sizes only, before any data is read: a bomb is refused before it is inflated.
    total += size;
    if (total > kMaxTotalSize) fail("Archive too large");
    if (name.ends_with('/')) continue;

    ByteReader local(bytes, "zip", localOffset);
    if (local.u32le() != kLocalSignature) fail("Bad local header for " + name);
    local.skip(22);
    const std::uint32_t localNameLength = local.u16le();
    const std::uint32_t localExtraLength = local.u16le();
    local.skip(localNameLength);
    local.skip(localExtraLength);
    const ByteView data = local.bytes(compressedSize);

    Bytes content;
    if (method == kMethodStored) {
      content.assign(data.begin(), data.end());
    } else if (method == kMethodDeflated) {
      content = detail::inflateRaw(data, 0, size).output;
    } else {
      fail("Method " + std::to_string(method) + " unsupported");
    }
    if (content.size() != size || crc32(content) != crc) fail("CRC/size mismatch in " + name);
    entries.push_back(ZipEntry{std::move(name), std::move(content), true});
  }
  return entries;
}

bool Zip::isZip(ByteView bytes) {
  return bytes.size() >= 4 && bytes[0] == 0x50 && bytes[1] == 0x4B && bytes[2] == 0x03 && bytes[3] == 0x04;
}

}  // namespace quorvel
