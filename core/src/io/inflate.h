#pragma once
// The raw inflater behind Deflate::zlibDecompress, also run directly by the ZIP reader over an
// entry's data. Not for other callers: they go through Deflate.

#include <cstdint>

#include "core/src/io/bytes.h"

namespace quorvel::detail {

struct InflateResult {
  Bytes output;
  // The index of the first input byte after the deflate data; whole bytes read ahead are given back.
  std::int64_t end = 0;
  // The output's Adler-32 when inflateRaw was asked for it, else 0.
  std::uint32_t adler32 = 0;
};

// Decodes a raw deflate stream (RFC 1951) from input[start]. More than limit output bytes, or any
// malformed input: FormatDecodeException tagged "deflate". Input bits past the end read as zero until
// one of them is actually used ("Truncated stream"). The output is written into reuse's storage. With
// withAdler32 the output's Adler-32 comes back too (stored blocks summed in the pass that copies them).
InflateResult inflateRaw(ByteView input, std::int64_t start, std::int64_t limit, Bytes reuse = {},
                         bool withAdler32 = false);

}  // namespace quorvel::detail
