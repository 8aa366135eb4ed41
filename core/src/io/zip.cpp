#include "core/src/io/zip.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "core/src/io/deflate.h"
#include "core/src/io/zip_format.h"
#include "core/src/io/zip_reader.h"
#include "core/src/util/unicode.h"

namespace quorvel {

namespace {

using namespace detail::zip;

constexpr std::uint32_t kVersion = 20;
// Every entry carries 1980-01-01 00:00:00: archives depend on their content only.
constexpr std::uint32_t kDosTime = 0;
constexpr std::uint32_t kDosDate = 0x0021;

ByteView asBytes(std::string_view text) {
  return ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// The fields that local and central headers share, from "version needed" to the name length.
void writeCommonFields(ByteWriter& out, std::uint32_t method, std::uint32_t crc, std::uint64_t compressedSize,
                       std::uint64_t size, std::uint64_t nameLength) {
  out.u16le(kVersion).u16le(kFlagUtf8).u16le(method).u16le(kDosTime).u16le(kDosDate);
  out.u32le(crc).u32le(compressedSize).u32le(size).u16le(static_cast<std::uint32_t>(nameLength));
}

}  // namespace

namespace detail {
void requireZipField(std::uint64_t value, std::uint64_t max, const std::string& what) {
  if (value > max) {
    throw ArgumentError(what + " does not fit a ZIP archive (" + std::to_string(value) + " > " + std::to_string(max) +
                        ")");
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
    central.u16le(kHostUnix << 8 | kVersion);  // made by: version 2.0 on Unix
    writeCommonFields(central, method, crc, data.size(), entry.bytes.size(), entry.name.size());
    central.u32le(0).u32le(0);  // extra and comment lengths, disk number start, internal attributes
    central.u32le(kRegularFileAttributes);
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
  const ZipReader reader(bytes);
  std::vector<ZipEntry> entries;
  entries.reserve(reader.entries().size());
  for (const ZipReader::Entry& entry : reader.entries())
    entries.push_back(ZipEntry{entry.name, reader.read(entry), true});
  return entries;
}

bool Zip::isZip(ByteView bytes) {
  return bytes.size() >= 4 && bytes[0] == 0x50 && bytes[1] == 0x4B && bytes[2] == 0x03 && bytes[3] == 0x04;
}

}  // namespace quorvel
