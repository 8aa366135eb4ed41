#pragma once
// GIF89a writing: animations and stills with one global colour table built from the colours the frames use.

#include <cstdint>
#include <vector>

#include "core/src/io/bytes.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// The frames of one GIF and the display time of each, in milliseconds.
struct GifAnimation {
  std::vector<PixelBufferPtr> frames;   // non-empty, all of one size, in display order
  std::vector<std::int64_t> durations;  // one per frame

  // The first frame's sides; StateError "No element" when there is no frame.
  int width() const;
  int height() const;
};

class Gif {
 public:
  Gif() = delete;

  // The largest side a GIF can describe (its sides are 16-bit fields).
  static constexpr int kMaxSide = 65535;
  // The longest delay a GIF can hold, in hundredths of a second; longer durations are clamped to it.
  static constexpr std::int64_t kMaxDelay = 65535;
  // Palette slots for colours; index 0 is the transparent slot.
  static constexpr int kMaxColors = 255;

  // The GIF file: every frame full-size, disposal "restore to background", looping forever when there is
  // more than one frame. Pixels with alpha below 0x80 are transparent; past 255 colours, the rarer ones
  // are drawn with their nearest kept colour (redmean). ArgumentError when frames differ in size, a side
  // is 65,536 or more, or a frame lacks its duration; nothing is written then.
  static Bytes encode(const GifAnimation& animation);
};

namespace detail {
// The GIF LZW code stream of indices (each below 2^minCodeSize, minCodeSize 2..8), packed least
// significant bit first, without sub-block framing. A clear code follows the assignment of code 4095.
Bytes gifLzwEncode(const std::vector<std::uint8_t>& indices, int minCodeSize);
}  // namespace detail

}  // namespace quorvel
