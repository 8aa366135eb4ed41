#pragma once
// The thumbnails of the kind chooser: one 140 × 80 picture per kind of tileset, drawn from filled
// rectangles so they stay crisp at any whole scale.

#include <cstdint>
#include <string_view>

#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class TileKindArt {
 public:
  TileKindArt() = delete;

  static constexpr int kWidth = 140;
  static constexpr int kHeight = 80;

  // The thumbnails' own noise: ((151i + 73j + salt) × 0x9E3779B1, low 32 bits) mod 97 for row i and
  // column j. Its weights differ from the tile art's tileHash and the forest tiles' noise on purpose:
  // each picture is defined by its own sum.
  static constexpr int noise(int i, int j, int salt) {
    const std::uint32_t sum =
        151u * static_cast<std::uint32_t>(i) + 73u * static_cast<std::uint32_t>(j) + static_cast<std::uint32_t>(salt);
    return static_cast<int>((sum * 0x9E3779B1u) % 97u);
  }

  // A new picture of the kind ("square", "auto", "iso", "hex", "platform", "slice"); the dark backing
  // alone for any other id.
  static PixelBufferPtr draw(std::string_view id);
  // The picture of the kind, drawn once per process and shared; never changed.
  static PixelBufferPtr preview(std::string_view id);
};

}  // namespace quorvel
