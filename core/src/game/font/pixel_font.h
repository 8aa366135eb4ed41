#pragma once
// A small upper-case bitmap font for Vietnamese interface text: 5 x 7 capitals (and Đ), digits and a few
// punctuation marks, with the eight diacritic marks kept as separate bitmaps and stacked onto the base
// letters when drawn. Lays out and renders text into new buffers and exports the font as BMFont text
// with its glyph sheet. Lower-case text is drawn with the capitals.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/src/game/font/glyph_bitmap.h"
#include "core/src/game/font/viet_text.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// One word placed by PixelFont::layout.
struct FontWord {
  int line = 0;
  std::string text;
  int x = 0;
  bool operator==(const FontWord&) const = default;
};

struct FontLayout {
  std::vector<FontWord> words;  // in text order
  int lineCount = 1;
};

// The ".fnt" text and the glyph sheet it names as "ui_font.png".
struct BmFontExport {
  std::string text;
  PixelBufferPtr sheet;
};

class PixelFont {
 public:
  using GlyphEntry = std::pair<std::string, GlyphBitmap>;
  // A cluster's glyph (null when the font has none) and the marks to stack on it.
  struct Resolved {
    const GlyphBitmap* glyph = nullptr;
    std::vector<VnMark> marks;
  };

  // The built-in glyphs and marks; every call builds new bitmaps.
  static PixelFont standard();
  PixelFont(std::vector<GlyphEntry> glyphs, std::map<VnMark, GlyphBitmap> markBitmaps);

  // Keys are one upper-case letter each, in insertion order.
  const std::vector<GlyphEntry>& glyphs() const { return glyphs_; }
  const GlyphBitmap* glyph(std::string_view key) const;
  // Replaces the glyph of the key in its place, or appends it.
  void setGlyph(const std::string& key, GlyphBitmap glyph);
  const std::map<VnMark, GlyphBitmap>& markBitmaps() const { return marks_; }
  void setMarkBitmap(VnMark mark, GlyphBitmap bitmap) { marks_.insert_or_assign(mark, std::move(bitmap)); }

  // The text laid out in a width x height buffer, transparent elsewhere; with a shadow colour a shadow
  // pass one pixel right and down is drawn first. Sides outside 1..kMaxRenderSide: RangeError.
  PixelBufferPtr render(std::string_view text, Color color, int height, std::optional<Color> shadow,
                        int letterSpacing, int width) const;
  // One line in opaque #f4f4f4, as wide as measure() (at least 1) and 16 high.
  PixelBufferPtr renderLine(std::string_view text) const;
  // The width of the text on one line without letter spacing: the clusters' advances plus 3 between words.
  int measure(std::string_view text) const;
  // Words (split at every blank) placed left to right from x 6 and wrapped before the right margin of 6;
  // a word too wide for an empty line stays on it unsplit.
  FontLayout layout(std::string_view text, int width, int letterSpacing) const;
  int maxGlyphWidth() const;
  // The glyph keys in order, then every accented capital that is not a key.
  std::vector<std::string> charset() const;
  BmFontExport exportBmFont() const;

  Resolved resolve(std::string_view cluster) const;
  // Draws one cluster with the glyph's top-left at (x, y); returns its advance. Pixels outside the buffer
  // are skipped.
  int drawChar(PixelBuffer& buffer, std::string_view cluster, int x, int y, Color color) const;

  static constexpr int kMaxRenderSide = 4096;

 private:
  int bodyWidth(const GlyphBitmap& glyph, const std::vector<VnMark>& marks) const;
  int advance(std::string_view cluster) const;
  int wordWidth(std::string_view word, int letterSpacing) const;

  std::vector<GlyphEntry> glyphs_;
  std::map<VnMark, GlyphBitmap> marks_;
};

}  // namespace quorvel
