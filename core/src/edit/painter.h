#pragma once
// Paints one operation (a stroke, a shape or a fill) into a buffer with a square brush, symmetry, a
// selection clip, dither and an ink. Every ink reads the pixel from a copy of the buffer taken when the
// painter was made, and a pixel is painted only when its cover count rises from 0: going over a pixel
// again never changes it further.

#include <cstdint>
#include <vector>

#include "core/src/model/pixel_buffer.h"
#include "core/src/model/pixel_memory.h"
#include "core/src/model/points.h"
#include "core/src/edit/paint_options.h"

namespace quorvel {

class Painter {
 public:
  // The target must outlive the painter. A selection of another size than the target: the ArgumentError
  // of checkSelectionSize, before anything is copied or painted.
  Painter(PixelBuffer& target, PaintOptions options);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  PixelBuffer& target() const { return target_; }
  const PaintOptions& options() const { return options_; }
  // The target as it was when the painter was made.
  const PixelBuffer& source() const { return source_; }
  // How many current dabs cover each pixel, row-major.
  const PooledVector<std::uint16_t>& counts() const { return counts_; }
  // The number of pixels whose count is not 0.
  std::int64_t painted() const { return painted_; }

  // The in-bounds points a dab at (x, y) covers, mirrors included, each once: rows top to bottom, each
  // row left to right, every brush point followed by its mirror images. Even sizes extend right and down.
  std::vector<PixelPoint> footprint(int x, int y);
  void dab(int x, int y);
  // Takes one cover back from each footprint pixel; a pixel no longer covered returns to its source value.
  void undab(int x, int y);
  // Covers each point and its mirror images once, without the brush size.
  void paintPixels(const std::vector<PixelPoint>& points);
  // Covers every uncovered pixel whose mask byte is not 0, without brush size or symmetry. A mask of
  // another length than the target's pixel count: ArgumentError, nothing painted.
  void paintMask(const std::vector<std::uint8_t>& mask);

  // The painter writes the target's pixels directly and leaves its revision alone: the caller touches the
  // buffer (or the history does when it records the change).

 private:
  template <typename Visit>
  void forEachFootprintPoint(int x, int y, Visit&& visit);
  void hit(int x, int y, int delta);
  void paint(int x, int y, std::size_t index);
  const std::uint8_t* clipMask();

  PixelBuffer& target_;
  PaintOptions options_;
  // Shares the target's array until the first write gives the target its own; read only through const
  // access (get), so the copy falls to the target, happens at most once, and a blank source stays blank.
  PixelBuffer source_;
  PooledVector<std::uint16_t> counts_;
  std::int64_t painted_ = 0;
  // The clip, worked out on first use: null when there is no selection or its mask is empty.
  bool clipKnown_ = false;
  const std::uint8_t* clip_ = nullptr;
  // Marks the pixels a footprint has already taken: a pixel is taken when its stamp equals the current
  // footprint's generation, so no per-dab clearing is needed.
  PooledVector<std::uint32_t> stamps_;
  std::uint32_t generation_ = 0;
};

}  // namespace quorvel
