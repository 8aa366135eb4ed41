#pragma once
// Small value records shared across the engine: a canvas cell, a rectangle of cells and a displacement.

#include <optional>

namespace quorvel {

// A cell of the canvas; compared by value.
struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A rectangle of cells with w and h at least 1. The lack of a rectangle is std::nullopt.
struct PixelBounds {
  int x = 0;
  int y = 0;
  int w = 1;
  int h = 1;
  friend bool operator==(const PixelBounds&, const PixelBounds&) = default;
};
using OptionalBounds = std::optional<PixelBounds>;

// A displacement in pixels, x to the right and y downwards; compared by value.
struct MotionOffset {
  int dx = 0;
  int dy = 0;
  friend bool operator==(const MotionOffset&, const MotionOffset&) = default;
};

}  // namespace quorvel
