/*
 * Works out what a finished packing yields: page images, the share of page area in use and the
 * memory its images take. Rendering reads each placement's kept area from the frame's own image
 * and enlarges it into the page buffer, so frame images must be present. Sizes are computed in 64
 * bits and limits are tested before an image is allocated. Nothing here alters the layout.
 */
#include "core/src/game/atlas/atlas_layout.h"

#include <limits>

#include "core/src/base/errors.h"

namespace quorvel {

namespace {

// The parameters are 64-bit so that int sides are widened before the product, not after it.
std::int64_t area(std::int64_t width, std::int64_t height) { return width * height; }

}  // namespace

void detail::checkAtlasScale(int scale) {
  if (scale < 1) throw RangeError::value(scale, "scale");
}

AtlasOptions AtlasOptions::copyWith(const Changes& changes) const {
  AtlasOptions out = *this;
  out.maxSize = changes.maxSize.value_or(maxSize);
  out.padding = changes.padding.value_or(padding);
  out.pot = changes.pot.value_or(pot);
  out.trim = changes.trim.value_or(trim);
  return out;
}

bool AtlasRect::trimmed() const {
  // An offset alone is enough, as is a smaller side: cutting only the right or bottom border
  // leaves both offsets at 0.
  return offsetX != 0 || offsetY != 0 || width != sourceWidth() || height != sourceHeight();
}

PixelBufferPtr AtlasPage::render(int scale) const {
  detail::checkAtlasScale(scale);
  const std::int64_t outWidth = std::int64_t{width} * scale;
  const std::int64_t outHeight = std::int64_t{height} * scale;
  // Each side is checked alone first, so the product cannot overflow.
  if (outWidth > kMaxRenderPixels || outHeight > kMaxRenderPixels ||
      outWidth * outHeight > kMaxRenderPixels) {
    throw RangeError::value(scale, "scale", "Page image too large");
  }
  auto image = std::make_shared<PixelBuffer>(static_cast<int>(outWidth), static_cast<int>(outHeight));
  if (outWidth == 0 || outHeight == 0) return image;
  Color* out = image->data();
  for (const AtlasPlacement& placement : placements) {
    const AtlasRect& rect = placement.rect;
    const PixelBuffer& source = *rect.frame.image;
    for (int row = 0; row < rect.height; ++row) {
      // Each source pixel becomes a square block. At scale 3, column 1 of a placement at x = 2
      // starts at 9 and fills output columns 9 to 11.
      const std::int64_t top = (std::int64_t{placement.y} + row) * scale;
      if (top < 0 || top >= outHeight) continue;
      for (int column = 0; column < rect.width; ++column) {
        // get() answers 0 outside the source, so a kept area reaching past its image draws nothing there.
        const Color color = source.get(rect.offsetX + column, rect.offsetY + row);
        // Transparent pixels are skipped rather than written, so they cannot erase what an earlier
        // placement drew. Others replace the colour outright, without blending.
        if ((color >> 24) == 0) continue;
        const std::int64_t left = (std::int64_t{placement.x} + column) * scale;
        if (left < 0 || left >= outWidth) continue;
        for (std::int64_t dy = 0; dy < scale && top + dy < outHeight; ++dy) {
          Color* line = out + (top + dy) * outWidth;
          for (std::int64_t dx = 0; dx < scale && left + dx < outWidth; ++dx) line[left + dx] = color;
        }
      }
    }
  }
  // The pixels were written through the raw pointer, so the buffer is marked as changed once
  // drawing is done.
  image->touch();
  return image;
}

double AtlasLayout::fillRatio() const {
  std::int64_t pageArea = 0;
  for (const AtlasPage& page : pages) pageArea += area(page.width, page.height);
  // Avoids dividing by zero when there are no pages or only empty ones.
  if (pageArea == 0) return 0;
  std::int64_t rectArea = 0;
  // Unplaced rects add area here but none to the pages, so the ratio can exceed 1.
  for (const AtlasRect& rect : rects) rectArea += area(rect.width, rect.height);
  return static_cast<double>(rectArea) / static_cast<double>(pageArea);
}

std::int64_t AtlasLayout::gpuBytes(const std::set<int>& scales) const {
  std::int64_t total = 0;
  for (int scale : scales) {
    // Checked outside the page loop, so a bad scale throws even for a layout without pages.
    detail::checkAtlasScale(scale);
    for (const AtlasPage& page : pages) {
      // Starts at four bytes per pixel and multiplies in one scaled side at a time, testing each
      // step for overflow. A 256 x 128 page at scale 2 takes 4 x 512 x 256 = 524288 bytes.
      std::int64_t bytes = 4;
      for (std::int64_t factor : {std::int64_t{page.width} * scale, std::int64_t{page.height} * scale}) {
        if (__builtin_mul_overflow(bytes, factor, &bytes)) throw RangeError::value(scale, "scale", "Too many bytes");
      }
      if (__builtin_add_overflow(total, bytes, &total)) throw RangeError::value(scale, "scale", "Too many bytes");
    }
  }
  return total;
}

}  // namespace quorvel
