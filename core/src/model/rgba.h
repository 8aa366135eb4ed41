#pragma once
// Colour values: one packed 32-bit integer 0xAARRGGBB with straight (not premultiplied) channels.
// Lists and buffers hold plain integers; Rgba only groups the operations on them.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

using Color = std::uint32_t;

class Rgba {
 public:
  Rgba() = delete;

  static constexpr std::uint32_t alpha(Color c) { return c >> 24; }
  static constexpr std::uint32_t red(Color c) { return (c >> 16) & 0xFF; }
  static constexpr std::uint32_t green(Color c) { return (c >> 8) & 0xFF; }
  static constexpr std::uint32_t blue(Color c) { return c & 0xFF; }
  // True when alpha is 0. Every "is a pixel present" test in the engine is alpha != 0.
  static constexpr bool isTransparent(Color c) { return (c >> 24) == 0; }

  // Each channel clamped into 0..255 first.
  static Color fromChannels(std::int64_t r, std::int64_t g, std::int64_t b, std::int64_t a = 255);
  // "#RRGGBB" (alpha 255) or "#AARRGGBB", one optional leading "#", either case.
  // Anything else: FormatError "Invalid hex color" carrying the whole input.
  static Color parseHex(std::string_view text);
  // Lower case: "#rrggbb" when alpha is 255, else "#aarrggbb".
  static std::string toHex(Color c);
};

}  // namespace quorvel
