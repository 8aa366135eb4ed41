#include "core/src/io/crc32.h"

#include <array>

#include "core/src/io/crc32_clmul.h"

namespace quorvel::detail {
namespace {

// Sixteen tables for slicing by sixteen: table 0 is the classic byte table of the reflected polynomial
// EDB88320; table k advances a byte that sits k positions further from the end of a 16-byte step.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 16>;

constexpr CrcTables makeCrcTables() {
  CrcTables t{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][n] = c;
  }
  for (std::uint32_t n = 0; n < 256; ++n) {
    for (int k = 1; k < 16; ++k) t[k][n] = t[0][t[k - 1][n] & 0xFF] ^ (t[k - 1][n] >> 8);
  }
  return t;
}

constexpr CrcTables kCrcTables = makeCrcTables();

inline std::uint32_t load32le(const std::uint8_t* p) {
  return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

std::uint32_t tableUpdate(std::uint32_t c, const std::uint8_t* p, std::size_t n) {
  const auto& t = kCrcTables;
  while (n >= 16) {
    const std::uint32_t a = c ^ load32le(p);
    const std::uint32_t b = load32le(p + 4);
    const std::uint32_t d = load32le(p + 8);
    const std::uint32_t e = load32le(p + 12);
    c = t[15][a & 0xFF] ^ t[14][(a >> 8) & 0xFF] ^ t[13][(a >> 16) & 0xFF] ^ t[12][a >> 24] ^ t[11][b & 0xFF] ^
        t[10][(b >> 8) & 0xFF] ^ t[9][(b >> 16) & 0xFF] ^ t[8][b >> 24] ^ t[7][d & 0xFF] ^ t[6][(d >> 8) & 0xFF] ^
        t[5][(d >> 16) & 0xFF] ^ t[4][d >> 24] ^ t[3][e & 0xFF] ^ t[2][(e >> 8) & 0xFF] ^ t[1][(e >> 16) & 0xFF] ^
        t[0][e >> 24];
    p += 16;
    n -= 16;
  }
  while (n-- > 0) c = t[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
  return c;
}

// Below these lengths a path's set-up costs more than its registers save; the next narrower path
// takes the bytes.
constexpr std::size_t kClmul128MinBytes = 128;
constexpr std::size_t kClmul512MinBytes = 256;

}  // namespace

bool crcPathSupported(CrcPath path) {
  switch (path) {
    case CrcPath::table: return true;
    case CrcPath::clmul128: return haveClmul128();
    case CrcPath::clmul512: return haveClmul512();
  }
  return false;
}

CrcPath fastestCrcPath() {
  static const CrcPath path = haveClmul512() ? CrcPath::clmul512 : haveClmul128() ? CrcPath::clmul128 : CrcPath::table;
  return path;
}

std::uint32_t crcUpdate(CrcPath path, std::uint32_t c, const std::uint8_t* p, std::size_t n) {
  // The kernels take whole 16-byte blocks; the table loop finishes the rest.
  if (path == CrcPath::clmul512 && n >= kClmul512MinBytes) {
    const std::size_t folded = n & ~std::size_t{15};
    c = crc32Clmul512(c, p, folded);
    p += folded;
    n -= folded;
  } else if (path != CrcPath::table && n >= kClmul128MinBytes) {
    const std::size_t folded = n & ~std::size_t{15};
    c = crc32Clmul128(c, p, folded);
    p += folded;
    n -= folded;
  }
  return tableUpdate(c, p, n);
}

std::uint32_t crcUpdate(std::uint32_t c, const std::uint8_t* p, std::size_t n) {
  return crcUpdate(fastestCrcPath(), c, p, n);
}

const std::uint32_t* crcByteTable() { return kCrcTables[0].data(); }

}  // namespace quorvel::detail
