#pragma once
// PNG images: written as 8-bit RGBA, read in every standard colour type, bit depth and interlace.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/src/io/bytes.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class Png {
 public:
  Png() = delete;

  // Decoding refuses images with more pixels than this (8192 x 8192), before inflating anything.
  static constexpr std::int64_t kMaxPixels = 67'108'864;

  // The PNG file of the buffer: 8-bit RGBA, not interlaced, one IDAT, each row's filter chosen by the
  // minimum sum of absolute differences. Pixels keep their colour bits whatever their alpha.
  static Bytes encode(const PixelBuffer& buffer);

  // True when the bytes start with the 8-byte PNG signature.
  static bool isPng(ByteView bytes);

  struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
  };
  // The size the IHDR chunk declares, read without inflating anything, so a caller can refuse an image
  // before decoding it; nothing when the bytes do not begin with a signature and an IHDR chunk.
  static std::optional<Size> declaredSize(ByteView bytes);

  // A new buffer (revision 0) of the image's 0xAARRGGBB pixels; 16-bit samples keep their high byte.
  // Any failure is a FormatDecodeException (tag "png", or the inflater's "zlib"/"deflate").
  static PixelBufferPtr decode(ByteView bytes);

 private:
  static void chunk(ByteWriter& out, std::string_view type, ByteView data);
};

namespace detail {
// The Paeth predictor of the PNG filters from the left byte a, the byte above b and the byte above-left c.
inline std::uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = p > a ? p - a : a - p;
  const int pb = p > b ? p - b : b - p;
  const int pc = p > c ? p - c : c - p;
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  if (pb <= pc) return static_cast<std::uint8_t>(b);
  return static_cast<std::uint8_t>(c);
}
}  // namespace detail

}  // namespace quorvel
