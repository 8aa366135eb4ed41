/*
 * Stores a glyph as a flat list of bits and guards each access by its coordinates. Reads outside
 * the glyph give false and writes there do nothing, which lets resizing copy columns without
 * checking bounds itself.
 */
#include "core/src/game/font/glyph_bitmap.h"

#include <algorithm>
#include <functional>

#include "core/src/base/errors.h"

namespace quorvel {

GlyphBitmap::GlyphBitmap(int width, int height) : width_(width), height_(height) {
  if (width < 0 || height < 0) {
    throw ArgumentError("Invalid glyph size: " + std::to_string(width) + "x" + std::to_string(height));
  }
  // Both sides are widened before multiplying, so the product is not computed in int. The sign
  // check above must come first, since a negative side would turn into a huge count.
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
}

GlyphBitmap GlyphBitmap::parse(const std::vector<std::string>& rows) {
  const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  GlyphBitmap glyph(width, static_cast<int>(rows.size()));
  for (int y = 0; y < glyph.height_; ++y) {
    const std::string& row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < width && x < static_cast<int>(row.size()); ++x) {
      glyph.set(x, y, row[static_cast<std::size_t>(x)] == '#');
    }
  }
  return glyph;
}

bool GlyphBitmap::get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return pixels_[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)];
}

void GlyphBitmap::set(int x, int y, bool value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)] = value;
}

GlyphBitmap GlyphBitmap::resized(int n) const {
  // Columns past the old width read as clear through get(), so widening needs no separate fill.
  GlyphBitmap out(std::clamp(n, 1, kMaxWidth), height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < out.width_; ++x) out.set(x, y, get(x, y));
  }
  return out;
}

// Mixing in both sides tells apart shapes with equal bits, such as blank 2x3 and 3x2 glyphs. It
// uses the same fields as operator==, so equal glyphs hash equally.
std::size_t GlyphBitmap::hash() const {
  std::size_t h = std::hash<int>{}(width_);
  h = h * 31 + std::hash<int>{}(height_);
  return h * 31 + std::hash<std::vector<bool>>{}(pixels_);
}

}  // namespace quorvel
