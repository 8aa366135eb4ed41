/*
 * Appends to a growable byte vector, reads integers and slices from a borrowed view, and computes
 * checksums over byte ranges. Writes make room through ensure and grow before they append. Reads
 * pass need before the cursor moves, so a failed check throws with the cursor still in place. The
 * checksum functions handle start values, range checks and packing, and leave the summing to the
 * detail kernels.
 */
#include "core/src/io/bytes.h"

#include "core/src/io/adler32.h"
#include "core/src/io/crc32.h"

#include <array>
#include <cstring>

namespace quorvel {

// ---- ByteWriter ---------------------------------------------------------------------------------

ByteWriter::ByteWriter(std::int64_t initialCapacity) {
  // At least 1, even for a zero or negative request: grow doubles the capacity, and doubling 0
  // would loop forever.
  storage_.reserve(static_cast<std::size_t>(initialCapacity > 1 ? initialCapacity : 1));
}

void ByteWriter::grow(std::int64_t n) {
  const std::int64_t need = length() + n;
  // With capacity 4, length 3 and n = 10, need is 13 and the capacity goes 8, then 16.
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
  // Restores the nonzero capacity that grow's doubling relies on.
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
  // A separate statement fixes the order: both calls move the cursor, and the operands of | may be
  // evaluated in either order. With 2 or 3 bytes left, the first half is consumed before the
  // second throws.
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
  // The register is kept inverted, so ~crc undoes the final inversion of an earlier result and
  // lets the next piece continue it; the default 0 starts from all ones.
  const std::uint32_t c = detail::crcUpdate(~crc, bytes.data() + start, static_cast<std::size_t>(end - start));
  return ~c;
}

// ---- Adler-32 -----------------------------------------------------------------------------------

std::uint32_t adler32(ByteView bytes) {
  // Empty input therefore gives 1. Both sums come back below 65521, so each fits its 16-bit half.
  std::uint32_t s1 = 1, s2 = 0;
  detail::adlerUpdate(s1, s2, bytes.data(), bytes.size());
  return (s2 << 16) | s1;
}

}  // namespace quorvel
