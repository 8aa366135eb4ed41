#pragma once
// A mask of the canvas pixels that an operation may touch, one byte per pixel. A plain mutable value
// owned by its caller; the editor keeps the current one and records its changes itself.

#include <cstdint>
#include <vector>

#include "core/src/model/pixel_buffer.h"
#include "core/src/model/points.h"

namespace quorvel {

class Selection {
 public:
  // Every byte 0. A negative side: RangeError naming "width" or "height".
  Selection(int width, int height);
  // Built around an existing mask, which must hold width x height bytes (ArgumentError otherwise).
  Selection(int width, int height, std::vector<std::uint8_t> mask);

  // The rectangle with opposite corners (x0, y0) and (x1, y1), both included, in any order, clamped to
  // the canvas; nothing when it lies wholly off one side.
  static Selection rect(int width, int height, int x0, int y0, int x1, int y1);
  static Selection all(int width, int height);
  // The 4-connected pixels of exactly the colour at (x, y); empty for a point outside the buffer.
  static Selection magicWand(const PixelBuffer& buffer, int x, int y);

  int width() const { return width_; }
  int height() const { return height_; }
  // Row-major, entry y * width + x; non-zero means selected, operations here write 1. The length is
  // fixed: write entries, never resize the array.
  const std::vector<std::uint8_t>& mask() const { return mask_; }
  std::vector<std::uint8_t>& mask() { return mask_; }

  void selectAll();
  // Union in place. Another size: ArgumentError "Selection size mismatch", nothing changed.
  void combine(const Selection& other);
  bool isEmpty() const;
  std::int64_t count() const;
  // The smallest rectangle holding every selected pixel; nothing for an empty selection.
  OptionalBounds bounds() const;
  Selection copy() const { return *this; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> mask_;
};

// Returns when the selection covers exactly the buffer's size; otherwise ArgumentError
// "Selection WxH does not match canvas WxH". Every operation that clips to a selection calls it first.
void checkSelectionSize(const Selection& selection, const PixelBuffer& buffer);

}  // namespace quorvel
