#pragma once
// One editable glyph of a pixel font: width x height on/off pixels, row-major (index x + y * width).

#include <cstddef>
#include <string>
#include <vector>

namespace quorvel {

class GlyphBitmap {
 public:
  // The widest a glyph may be made by resized().
  static constexpr int kMaxWidth = 7;

  // All clear. Negative sides: ArgumentError.
  GlyphBitmap(int width, int height);
  // Rows top to bottom, "#" set and any other character clear; the width is the first row's length and
  // columns past the end of a shorter row are clear.
  static GlyphBitmap parse(const std::vector<std::string>& rows);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<bool>& pixels() const { return pixels_; }
  // False outside the glyph.
  bool get(int x, int y) const;
  // Ignored outside the glyph.
  void set(int x, int y, bool value);
  // A glyph of width n clamped to 1..kMaxWidth and the same height; the left columns are kept and new
  // columns are clear.
  GlyphBitmap resized(int n) const;
  GlyphBitmap copy() const { return *this; }

  bool operator==(const GlyphBitmap&) const = default;
  std::size_t hash() const;

 private:
  int width_;
  int height_;
  std::vector<bool> pixels_;
};

}  // namespace quorvel
