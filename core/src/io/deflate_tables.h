#pragma once
// The length and distance code tables of RFC 1951 section 3.2.5, shared by the writer and the inflater.

#include <array>
#include <cstdint>

namespace quorvel::detail {

// Length codes 257..285 by index 0..28: the smallest length of each code and its extra-bit count.
inline constexpr std::array<std::uint16_t, 29> kLengthBase = {
    3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
inline constexpr std::array<std::uint8_t, 29> kLengthExtra = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// Distance codes 0..29: the smallest distance of each code and its extra-bit count.
inline constexpr std::array<std::uint16_t, 30> kDistBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
inline constexpr std::array<std::uint8_t, 30> kDistExtra = {
    0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The low n bits of v in reverse order, n at most 16: Huffman codes enter the stream most significant
// bit first. Swaps of halves, bytes, nibbles, pairs and bits rather than a loop over the bits: the
// inflater reverses two codes per symbol for every block's table.
constexpr std::uint32_t reverseBits(std::uint32_t v, unsigned n) {
  v &= 0xFFFF;
  v = ((v >> 8) | (v << 8)) & 0xFFFF;
  v = ((v >> 4) & 0x0F0F) | ((v & 0x0F0F) << 4);
  v = ((v >> 2) & 0x3333) | ((v & 0x3333) << 2);
  v = ((v >> 1) & 0x5555) | ((v & 0x5555) << 1);
  return v >> (16 - n);
}

}  // namespace quorvel::detail
