#pragma once
// The byte-level ground of every codec: a growable writer, a bounds-checked reader, CRC-32 and Adler-32.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/base/errors.h"

namespace quorvel {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// A thread's working buffer for one codec step that runs image after image (the filtered or inflated
// rows of a PNG). The caller owns a thread_local slot; this object takes the slot's bytes and gives
// them back when it ends, so the memory is allocated (and zeroed by the system) once per thread, not
// once per image. The buffer of a big image is released instead of kept.
class ScratchBytes {
 public:
  static constexpr std::size_t kMaxKeptBytes = 8u << 20;

  explicit ScratchBytes(Bytes& slot) : slot_(slot), bytes_(std::move(slot)) {}
  ~ScratchBytes() {
    if (bytes_.capacity() <= kMaxKeptBytes) slot_ = std::move(bytes_);
  }
  ScratchBytes(const ScratchBytes&) = delete;
  ScratchBytes& operator=(const ScratchBytes&) = delete;

  // Any size and content, as the last user left it.
  Bytes& bytes() { return bytes_; }

 private:
  Bytes& slot_;
  Bytes bytes_;
};

// A growable output buffer with big- and little-endian integer writes. Capacity doubles until it fits.
class ByteWriter {
 public:
  explicit ByteWriter(std::int64_t initialCapacity);

  void byte(std::uint32_t v) {
    ensure(1);
    storage_.push_back(static_cast<std::uint8_t>(v));
  }
  // Integer writes are inline: codecs call them once per few bytes of output.
  ByteWriter& u16be(std::uint32_t v) {
    ensure(2);
    storage_.push_back(static_cast<std::uint8_t>(v >> 8));
    storage_.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  ByteWriter& u32be(std::uint64_t v) {  // the low 32 bits, most significant first
    u16be(static_cast<std::uint32_t>(v >> 16));
    return u16be(static_cast<std::uint32_t>(v));
  }
  ByteWriter& u16le(std::uint32_t v) {
    ensure(2);
    storage_.push_back(static_cast<std::uint8_t>(v));
    storage_.push_back(static_cast<std::uint8_t>(v >> 8));
    return *this;
  }
  ByteWriter& u32le(std::uint64_t v) {
    u16le(static_cast<std::uint32_t>(v));
    return u16le(static_cast<std::uint32_t>(v >> 16));
  }
  void bytes(ByteView data);
  // ASCII text; a character above 127 is an ArgumentError raised before anything is appended.
  void ascii(std::string_view text);
  // Makes room for n more bytes: doubles the capacity until length + n fits.
  void ensure(std::int64_t n) {
    if (n > capacity() - length()) grow(n);
  }

  std::int64_t length() const { return static_cast<std::int64_t>(storage_.size()); }
  std::int64_t capacity() const { return static_cast<std::int64_t>(storage_.capacity()); }
  // The written bytes, without a copy. The writer is finished: nothing writes to it afterwards.
  Bytes takeBytes();
  // The written bytes so far, without finishing.
  ByteView view() const { return ByteView(storage_.data(), storage_.size()); }

 private:
  void grow(std::int64_t n);

  // The written bytes; its capacity is the writer's (reserved exactly, never below 1), so appends
  // neither reallocate nor zero-fill free space.
  Bytes storage_;
};

// A cursor over input bytes that tests every read against the end. Running out of data is a
// FormatDecodeException with the reader's format tag and "Unexpected end of data".
class ByteReader {
 public:
  ByteReader(ByteView bytes, std::string format, std::int64_t position = 0);

  // Succeeds when 0 <= n and position + n <= length; never moves the position.
  void need(std::int64_t n) const;
  std::uint32_t u8();
  std::uint32_t u16be();
  std::uint32_t u32be();
  std::uint32_t u16le();
  std::uint32_t u32le();
  // The next n bytes as a view of the input (no copy).
  ByteView bytes(std::int64_t n);
  void skip(std::int64_t n);

  std::int64_t position() const { return position_; }
  void setPosition(std::int64_t position) { position_ = position; }
  std::int64_t length() const { return static_cast<std::int64_t>(bytes_.size()); }
  std::int64_t remaining() const { return length() - position_; }
  const std::string& format() const { return format_; }
  ByteView input() const { return bytes_; }

 private:
  ByteView bytes_;
  std::string format_;
  std::int64_t position_;
};

// CRC-32 (reflected polynomial EDB88320) of bytes[start, end), continuing from crc.
// end < 0 means the end of the bytes. The CRC of b continued from the CRC of a is the CRC of a+b.
std::uint32_t crc32(ByteView bytes, std::uint32_t crc = 0, std::int64_t start = 0, std::int64_t end = -1);
// Adler-32 of RFC 1950 over the whole input.
std::uint32_t adler32(ByteView bytes);
// The CRC-32 table, built once (thread-safe static); shared with decoders that run the loop inline.
const std::uint32_t* crcTable();

}  // namespace quorvel
