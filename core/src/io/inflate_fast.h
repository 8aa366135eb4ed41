#pragma once
// The inflater's fast loop: Huffman symbols decoded and matches copied with the bounds proven once per
// iteration instead of per read or write. It runs only while enough real input and output room remain
// (the constants below); the careful one-symbol path of the inflater takes everything near the ends.

#include <cstdint>

#include "core/src/io/inflate_table.h"

namespace quorvel::detail {

// What one fast iteration may write: a few literals, then a match.
inline constexpr std::uint64_t kFastLiterals = 10;
inline constexpr std::uint64_t kFastMaxMatch = 258;
inline constexpr std::uint64_t kFastOutput = kFastLiterals + kFastMaxMatch;
// A match copy writes whole steps of up to 64 bytes, at least one, so up to 63 bytes past its end.
inline constexpr std::uint64_t kCopyOverrun = 64;
// Real input bytes that must remain from the next byte to load: an iteration refills at most three
// times, each load reading 8 bytes and moving on by at most 7.
inline constexpr std::uint64_t kFastInput = 32;

// The decoder's position, handed to the loop and back.
struct FastCursor {
  const std::uint8_t* in;  // next input byte to load
  std::uint8_t* out;       // next output byte to write
  std::uint64_t buffer;    // next bit in bit 0; bits above `count` are 0 or input ahead of `in`
  unsigned count;          // valid bits in `buffer`, 0-63
};

struct FastBounds {
  const std::uint8_t* inEnd;  // the loop starts an iteration only while in <= inEnd
  std::uint8_t* outStart;     // matches may reach back to here
  std::uint8_t* outEnd;       // ... and out <= outEnd; kFastOutput + kCopyOverrun bytes of room lie past it
};

// Decodes symbols of one block while the bounds allow. Returns true after the end-of-block code, false
// when the careful path must take the next symbol. Errors: FormatDecodeException("deflate", …), the
// same ones the careful path raises for the same symbol.
bool inflateFast(FastCursor& cursor, const FastBounds& bounds, const HuffmanTable& literals,
                 const HuffmanTable& distances);

// Copies a match of `length` bytes from `distance` bytes back (0 < distance <= what is written before
// dst), as if byte by byte, the way the fast loop does: for the careful path where kCopyOverrun bytes
// of room lie past the match, which this may overwrite.
void copyMatchWithOverrun(std::uint8_t* dst, std::size_t distance, std::uint32_t length);

// Makes every decode in the process take the baseline build of the loop even where the CPU has the
// faster one: for tests, so that both builds are checked on one machine.
void usePortableFastLoop(bool portable);

}  // namespace quorvel::detail
