#pragma once
// The engine's own deflate (RFC 1951) and zlib (RFC 1950) codec. The writer's output bytes are part of
// the contract: one fixed-Huffman block from a greedy LZ77 matcher.

#include <cstdint>

#include "core/src/io/bytes.h"

namespace quorvel {

class Deflate {
 public:
  Deflate() = delete;

  // A raw deflate stream (ZIP entries).
  static Bytes compress(ByteView data);
  // A zlib stream: header, deflate data, Adler-32 (PNG image data).
  static Bytes zlibCompress(ByteView data);
  // The bytes of a zlib stream; more than limit output bytes, or any malformed input:
  // FormatDecodeException tagged "zlib" or "deflate". The answer is built in reuse's storage: a caller
  // inflating many streams hands back the previous answer and allocates nothing more.
  static Bytes zlibDecompress(ByteView data, std::int64_t limit, Bytes reuse = {});
};

}  // namespace quorvel
