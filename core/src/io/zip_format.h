#pragma once
// The fixed numbers of the plain 32-bit ZIP format, shared by the writer and the reader.

#include <cstdint>

namespace quorvel::detail::zip {

constexpr std::uint32_t kLocalSignature = 0x04034B50;    // 50 4B 03 04
constexpr std::uint32_t kCentralSignature = 0x02014B50;  // 50 4B 01 02
constexpr std::uint32_t kEndSignature = 0x06054B50;      // 50 4B 05 06
constexpr std::int64_t kEndRecordSize = 22;
constexpr std::uint64_t kLocalHeaderSize = 30;
constexpr std::uint64_t kCentralHeaderSize = 46;
constexpr std::int64_t kMaxCommentSize = 65535;
constexpr std::uint32_t kFlagEncrypted = 0x0001;
constexpr std::uint32_t kFlagUtf8 = 0x0800;
constexpr std::uint32_t kMethodStored = 0;
constexpr std::uint32_t kMethodDeflated = 8;
// "Version made by": the high byte names the host system whose attributes and name encoding the entry
// carries. Unix (3), because Info-ZIP's unzip honours the UTF-8 flag only for hosts other than MS-DOS:
// under host 0 it reads every name as an old DOS code page.
constexpr std::uint32_t kHostUnix = 3;
// External attributes of a Unix host: st_mode in the high 16 bits, here a regular file (S_IFREG)
// readable by all and writable by its owner (0644).
constexpr std::uint32_t kRegularFileAttributes = (0100000u | 0644u) << 16;

}  // namespace quorvel::detail::zip
