#pragma once
// The colour a cel shows most, as a layer's dot shows it. Counted by sorting the colours rather than in
// a hash table: a cel of 512 x 512 colours all different takes about 7 ms here, not tens. Touches nothing
// but the buffer it is given, so a worker may count a copy.

#include <optional>

#include "core/src/model/pixel_buffer.h"
#include "core/src/model/rgba.h"

namespace quorvel {

class DominantColor {
 public:
  DominantColor() = delete;

  // The dark outline colour sprites are drawn with: it counts one eighth, so a filled shape wins over
  // its own outline.
  static constexpr Color kOutlineColor = 0xFF1A1C2Cu;

  // The most pixels with alpha by exact value (the outline colour's count divided by 8, rounded down),
  // the one met first in row-major order on a tie; none when no colour counts at least 1.
  static std::optional<Color> of(const PixelBuffer& buffer);
};

}  // namespace quorvel
