#pragma once
// The values of a texture atlas: the frames handed to the packer, its options, the kept part of every
// frame, and the pages it filled. All are plain immutable values; a page renders its own image.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// One sprite frame. Its name keys the frame in every metadata format and, with ".png", names its file.
struct AtlasFrame {
  std::string name;
  std::shared_ptr<const PixelBuffer> image;  // the packer refuses a null one
  // Whether the packer may cut away the frame's transparent border.
  bool trimmable = true;
};

// Packing options; the defaults are the atlas tool's starting values.
struct AtlasOptions {
  // The fields to replace in copyWith; a missing one is kept. The page limit never changes.
  struct Changes {
    std::optional<int> maxSize = std::nullopt;
    std::optional<int> padding = std::nullopt;
    std::optional<bool> pot = std::nullopt;
    std::optional<bool> trim = std::nullopt;
  };

  // The page limit of every packing.
  static constexpr int maxPages = 6;

  // The widest page tried and the height limit of every page, in pixels. With pot the height limit is
  // the largest power of two not above it, so that rounding a page up never passes maxSize.
  int maxSize = 256;
  // Empty pixels between placed frames and between frames and the page edges; at least 0.
  int padding = 1;
  // Page sides are powers of two.
  bool pot = true;
  // Trimmable frames lose their transparent border.
  bool trim = true;

  AtlasOptions copyWith(const Changes& changes) const;
  friend bool operator==(const AtlasOptions&, const AtlasOptions&) = default;
};

// The kept area of one frame: (offsetX, offsetY) is its top-left corner inside the frame's image.
struct AtlasRect {
  int index = 0;  // the frame's position in the packer's input
  AtlasFrame frame;
  int offsetX = 0;
  int offsetY = 0;
  int width = 0;
  int height = 0;

  int sourceWidth() const { return frame.image->width(); }
  int sourceHeight() const { return frame.image->height(); }
  // True when the kept area is not the whole image.
  bool trimmed() const;
};

// A kept area placed on a page, (x, y) being its top-left corner there.
struct AtlasPlacement {
  AtlasRect rect;
  int x = 0;
  int y = 0;
};

struct AtlasPage {
  // Rendering refuses pages with more pixels than this (8192 x 8192) at the asked scale, before allocating.
  static constexpr std::int64_t kMaxRenderPixels = 67'108'864;

  int width = 0;
  int height = 0;
  std::vector<AtlasPlacement> placements;  // in placement order

  // A new (width x scale) by (height x scale) buffer, transparent but for the opaque pixels of every
  // placement drawn as scale x scale blocks; parts outside the page are left out. RangeError ("scale")
  // for a scale below 1 or an image above kMaxRenderPixels, raised before allocating.
  PixelBufferPtr render(int scale = 1) const;
};

// The result of a packing: at most AtlasOptions::maxPages pages, and every frame's rect in input order,
// placed or not.
struct AtlasLayout {
  std::vector<AtlasPage> pages;
  std::vector<AtlasRect> rects;

  // The rects' total area over the pages' total area, unplaced rects included; 0 without page area.
  double fillRatio() const;
  // The bytes of the RGBA page images at every scale of the set. RangeError ("scale") for a scale below 1
  // or a sum beyond 64 bits.
  std::int64_t gpuBytes(const std::set<int>& scales) const;
};

namespace detail {
// RangeError ("scale") for a scale below 1: every atlas image and text is drawn at a whole scale of 1 or more.
void checkAtlasScale(int scale);
}  // namespace detail

}  // namespace quorvel
