#include "core/src/io/bytes.h"

#include "core/src/io/adler32_simd.h"
#include "core/src/io/crc32.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {

// ---- ByteWriter ---------------------------------------------------------------------------------

ByteWriter::ByteWriter(std::int64_t initialCapacity) {
  storage_.reserve(static_cast<std::size_t>(initialCapacity > 1 ? initialCapacity : 1));
}

void ByteWriter::grow(std::int64_t n) {
  const std::int64_t need = length() + n;
  std::int64_t capacity = this->capacity() * 2;
  while (capacity < need) capacity *= 2;
  storage_.reserve(static_cast<std::size_t>(capacity));
}

void ByteWriter::bytes(ByteView data) {
  ensure(static_cast<std::int64_t>(data.size()));
  storage_.insert(storage_.end(), data.begin(), data.end());
}

void ByteWriter::ascii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) > 127) throw ArgumentError("Contains invalid characters.");
  }
  bytes(ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Bytes ByteWriter::takeBytes() {
  Bytes out = std::move(storage_);
  storage_ = Bytes();
  storage_.reserve(1);
  return out;
}

// ---- ByteReader ---------------------------------------------------------------------------------

ByteReader::ByteReader(ByteView bytes, std::string format, std::int64_t position)
    : bytes_(bytes), format_(std::move(format)), position_(position) {}

void ByteReader::need(std::int64_t n) const {
  // Written so that no sum can overflow, whatever n and position are.
  if (n < 0 || position_ < 0 || position_ > length() || n > length() - position_) {
    throw FormatDecodeException(format_, "Unexpected end of data");
  }
}

std::uint32_t ByteReader::u8() {
  need(1);
  return bytes_[static_cast<std::size_t>(position_++)];
}

std::uint32_t ByteReader::u16be() {
  need(2);
  const std::uint8_t* p = bytes_.data() + position_;
  position_ += 2;
  return (std::uint32_t{p[0]} << 8) | p[1];
}

std::uint32_t ByteReader::u32be() {
  const std::uint32_t high = u16be();
  return (high << 16) | u16be();
}

std::uint32_t ByteReader::u16le() {
  need(2);
  const std::uint8_t* p = bytes_.data() + position_;
  position_ += 2;
  return p[0] | (std::uint32_t{p[1]} << 8);
}

std::uint32_t ByteReader::u32le() {
  const std::uint32_t low = u16le();
  return low | (u16le() << 16);
}

ByteView ByteReader::bytes(std::int64_t n) {
  need(n);
  ByteView out = bytes_.subspan(static_cast<std::size_t>(position_), static_cast<std::size_t>(n));
  position_ += n;
  return out;
}

void ByteReader::skip(std::int64_t n) {
  need(n);
  position_ += n;
}

// ---- CRC-32 -------------------------------------------------------------------------------------

const std::uint32_t* crcTable() { return detail::crcByteTable(); }

std::uint32_t crc32(ByteView bytes, std::uint32_t crc, std::int64_t start, std::int64_t end) {
  const auto length = static_cast<std::int64_t>(bytes.size());
  if (end < 0) end = length;
  if (end > length) throw RangeError::range(end, 0, length, "end");
  if (start < 0 || start > end) throw RangeError::range(start, 0, end, "start");
  const std::uint32_t c = detail::crcUpdate(~crc, bytes.data() + start, static_cast<std::size_t>(end - start));
  return ~c;
}

// ---- Adler-32 -----------------------------------------------------------------------------------

namespace {

constexpr std::uint32_t kAdlerBase = 65521;
// The longest run whose sums cannot overflow 32 bits before the modulo (the classic bound is 5552);
// any run length gives the same checksum, only the reduction points move.
constexpr std::size_t kAdlerRun = 5552;

void adlerScalar(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    s1 += p[i];
    s2 += s1;
  }
}

#if defined(__SSE2__)
// One run of n bytes (n a multiple of 16, at most kAdlerRun): s1 gains the byte sum, s2 gains n × s1
// plus each byte weighted by its distance from the run's end.
void adlerSse2(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i weightsLow = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
  const __m128i weightsHigh = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
  __m128i byteSums = zero;     // running byte sums (two 64-bit lanes used as 32-bit)
  __m128i prefixSums = zero;   // sum over blocks of the byte sums before that block
  __m128i weighted = zero;     // in-block weighted sums
  for (std::size_t i = 0; i < n; i += 16) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    prefixSums = _mm_add_epi32(prefixSums, byteSums);
    byteSums = _mm_add_epi32(byteSums, _mm_sad_epu8(d, zero));
    weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(d, zero), weightsLow));
    weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(d, zero), weightsHigh));
  }
  alignas(16) std::uint32_t a[4], b[4], c[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(a), byteSums);
  _mm_store_si128(reinterpret_cast<__m128i*>(b), prefixSums);
  _mm_store_si128(reinterpret_cast<__m128i*>(c), weighted);
  const std::uint64_t sum = std::uint64_t{a[0]} + a[2];
  const std::uint64_t prefix = std::uint64_t{b[0]} + b[2];
  const std::uint64_t inBlock = std::uint64_t{c[0]} + c[1] + c[2] + c[3];
  const std::uint64_t s2Wide = s2 + std::uint64_t{n} * s1 + 16 * prefix + inBlock;
  s1 = static_cast<std::uint32_t>((s1 + sum) % kAdlerBase);
  s2 = static_cast<std::uint32_t>(s2Wide % kAdlerBase);
}
#endif

}  // namespace

std::uint32_t adler32(ByteView bytes) {
  std::uint32_t s1 = 1, s2 = 0;
  const std::uint8_t* p = bytes.data();
  std::size_t n = bytes.size();
  if (n >= 64 && detail::haveAdlerAvx2()) {
    if (detail::haveAdlerAvx512()) {
      detail::adler32Avx512(s1, s2, p, n);
    } else {
      detail::adler32Avx2(s1, s2, p, n);
    }
    return (s2 << 16) | s1;
  }
  while (n > 0) {
    std::size_t run = n < kAdlerRun ? n : kAdlerRun;
#if defined(__SSE2__)
    const std::size_t vector = run & ~std::size_t{15};
    if (vector > 0) adlerSse2(s1, s2, p, vector);
    adlerScalar(s1, s2, p + vector, run - vector);
#else
    adlerScalar(s1, s2, p, run);
#endif
    s1 %= kAdlerBase;
    s2 %= kAdlerBase;
    p += run;
    n -= run;
  }
  return (s2 << 16) | s1;
}

}  // namespace quorvel
