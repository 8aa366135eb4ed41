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

}  // namespace quorvel::detail::zip
