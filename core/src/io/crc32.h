#pragma once
// CRC-32 of the reflected polynomial EDB88320 (PNG, ZIP, zlib) by the widest means this processor has:
// carry-less multiplication over 512-bit or 128-bit registers where present, chosen once at run time,
// and sixteen tables everywhere else. Every path gives the same values; crc32() in bytes.h is the
// public face, these are for it and for tests that check each path.

#include <cstddef>
#include <cstdint>

namespace quorvel::detail {

// The ways to compute the CRC, narrowest first.
enum class CrcPath { table, clmul128, clmul512 };

// True when this processor can run the path; the table always.
bool crcPathSupported(CrcPath path);
// The widest supported path, chosen at the first call.
CrcPath fastestCrcPath();
// Continues the CRC register c (kept inverted, as the table loop keeps it) over n bytes. The path must
// be supported; lengths too short for its registers are finished by the table loop.
std::uint32_t crcUpdate(CrcPath path, std::uint32_t c, const std::uint8_t* p, std::size_t n);
// The same by the fastest path.
std::uint32_t crcUpdate(std::uint32_t c, const std::uint8_t* p, std::size_t n);
// The classic 256-entry byte table (constant data, safe from any thread).
const std::uint32_t* crcByteTable();

}  // namespace quorvel::detail
