/*
 * Draws text from small bitmap glyphs, composing an accented letter from a base glyph and mark
 * bitmaps when the font has no whole glyph for it. Text is split at blanks into words and words
 * into clusters, and each cluster is resolved to a glyph and its marks. Measuring and drawing
 * resolve clusters the same way, and their advances must stay equal or words would overlap or
 * leave gaps. Both render methods and the font export draw through drawChar, whose result moves
 * the pen.
 */
#include "core/src/game/font/pixel_font.h"

#include <algorithm>
#include <set>

#include "core/src/base/errors.h"
#include "core/src/util/unicode.h"

namespace quorvel {
namespace {

// Serves both as the rows kept free for marks above a glyph and as the glyph height from which the
// dot below is placed.
constexpr int kGlyphRows = 7;
constexpr int kLineHeight = 17;  // 7 rows for stacked marks above, the glyph, the dot below
constexpr int kMarginX = 6;
constexpr int kWordGap = 3;
// Matches the five columns that drawMissingBox fills.
constexpr int kMissingAdvance = 5;
constexpr Color kLineColor = 0xFFF4F4F4;
constexpr Color kSheetColor = 0xFFFFFFFF;
// Marks above a letter stack upwards in this order; the dot goes below and the horn to the right.
constexpr std::array<VnMark, 6> kStackOrder = {VnMark::circumflex, VnMark::breve, VnMark::acute,
                                               VnMark::grave,      VnMark::hook,  VnMark::tilde};

bool has(const std::vector<VnMark>& marks, VnMark mark) {
  return std::find(marks.begin(), marks.end(), mark) != marks.end();
}

// The text split at every blank; consecutive blanks give empty words, and "" gives one empty word.
std::vector<std::string_view> words(std::string_view text) {
  // The views point into the caller's text, which must outlive them. "a  b" gives "a", "" and "b".
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t blank = text.find(' ', start);
    if (blank == std::string_view::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, blank - start));
    start = blank + 1;
  }
}

void drawBitmap(PixelBuffer& buffer, const GlyphBitmap& glyph, int x, int y, Color color) {
  for (int row = 0; row < glyph.height(); ++row) {
    for (int column = 0; column < glyph.width(); ++column) {
      if (glyph.get(column, row)) buffer.set(x + column, y + row, color);
    }
  }
}

void drawMissingBox(PixelBuffer& buffer, int x, int y, Color color) {
  for (int i = 0; i < 5; ++i) {
    buffer.set(x + i, y, color);
    buffer.set(x + i, y + 6, color);
  }
  for (int row = 1; row <= 5; ++row) {
    buffer.set(x, y + row, color);
    buffer.set(x + 4, y + row, color);
  }
}

std::u32string codePoints(std::string_view text) {
  auto points = unicode::decodeUtf8(text);
  if (!points) throw FormatError("Invalid UTF-8", std::string(text));
  return std::move(*points);
}

}  // namespace

PixelFont::PixelFont(std::vector<GlyphEntry> glyphs, std::map<VnMark, GlyphBitmap> markBitmaps)
    : glyphs_(std::move(glyphs)), marks_(std::move(markBitmaps)) {}

// The pointer leads into the font's own list, so don't keep it across setGlyph(): adding a key can
// move the entries.
const GlyphBitmap* PixelFont::glyph(std::string_view key) const {
  for (const auto& [k, g] : glyphs_) {
    if (k == key) return &g;
  }
  return nullptr;
}

// Replacing keeps the entry's place and a new key goes to the end, so charset() and the exported
// sheet keep their order. The key is stored as given, but resolve() looks clusters up in
// upper-case NFC form, so a key in another form is not found when drawing.
void PixelFont::setGlyph(const std::string& key, GlyphBitmap glyph) {
  for (auto& [k, g] : glyphs_) {
    if (k == key) {
      g = std::move(glyph);
      return;
    }
  }
  glyphs_.emplace_back(key, std::move(glyph));
}

int PixelFont::maxGlyphWidth() const {
  int widest = 0;
  for (const auto& entry : glyphs_) widest = std::max(widest, entry.second.width());
  return widest;
}

std::vector<std::string> PixelFont::charset() const {
  std::vector<std::string> out;
  for (const auto& entry : glyphs_) out.push_back(entry.first);
  // Letters without a glyph of their own are still listed, because drawChar can compose them from
  // base and marks.
  for (const std::string& letter : VietText::upperAccented()) {
    if (glyph(letter) == nullptr) out.push_back(letter);
  }
  return out;
}

PixelFont::Resolved PixelFont::resolve(std::string_view cluster) const {
  const std::string upper = unicode::toUpper(VietText::nfc(cluster));
  // A whole glyph wins and returns no marks; otherwise its accents would be drawn a second time.
  if (const GlyphBitmap* whole = glyph(upper)) return {whole, {}};
  VnDecomposition parts = VietText::split(upper);
  return {glyph(parts.base), std::move(parts.marks)};
}

// A mark wider than its letter widens the body: a glyph 3 wide under a mark 5 wide gives 5. The
// horn is left out because it hangs to the right of the body.
int PixelFont::bodyWidth(const GlyphBitmap& glyph, const std::vector<VnMark>& marks) const {
  int body = glyph.width();
  for (VnMark mark : marks) {
    if (mark == VnMark::horn) continue;
    const auto bitmap = marks_.find(mark);
    if (bitmap != marks_.end()) body = std::max(body, bitmap->second.width());
  }
  return body;
}

int PixelFont::advance(std::string_view cluster) const {
  const Resolved r = resolve(cluster);
  if (r.glyph == nullptr) return kMissingAdvance;
  // The horn's extra column counts even when the font has no horn bitmap, just as drawChar returns
  // it.
  return bodyWidth(*r.glyph, r.marks) + (has(r.marks, VnMark::horn) ? 1 : 0);
}

int PixelFont::drawChar(PixelBuffer& buffer, std::string_view cluster, int x, int y, Color color) const {
  const Resolved r = resolve(cluster);
  if (r.glyph == nullptr) {
    drawMissingBox(buffer, x, y, color);
    return kMissingAdvance;
  }
  const int body = bodyWidth(*r.glyph, r.marks);
  // The body is at least as wide as the glyph, so the shift is never negative. A glyph 3 wide in a
  // body of 5 starts one column in.
  drawBitmap(buffer, *r.glyph, x + (body - r.glyph->width()) / 2, y, color);
  // The first mark above ends one row above the glyph; later marks sit directly on top of it.
  int cursor = y - 1;
  for (VnMark mark : kStackOrder) {
    const auto bitmap = marks_.find(mark);
    if (!has(r.marks, mark) || bitmap == marks_.end()) continue;
    // Moving up before drawing makes the cursor the mark's top row. With two marks 2 rows high,
    // the first fills y - 3 and y - 2, the second y - 5 and y - 4, and row y - 1 stays clear.
    cursor -= bitmap->second.height();
    drawBitmap(buffer, bitmap->second, x + (body - bitmap->second.width()) / 2, cursor, color);
  }
  if (has(r.marks, VnMark::dotBelow)) {
    if (const auto dot = marks_.find(VnMark::dotBelow); dot != marks_.end()) {
      // One clear row separates the dot from a seven-row glyph. The position depends on
      // kGlyphRows, not on the height of the glyph drawn.
      drawBitmap(buffer, dot->second, x + (body - dot->second.width()) / 2, y + kGlyphRows + 1, color);
    }
  }
  if (has(r.marks, VnMark::horn)) {
    if (const auto horn = marks_.find(VnMark::horn); horn != marks_.end()) {
      drawBitmap(buffer, horn->second, x + body, y - 1, color);
    }
    return body + 1;
  }
  return body;
}

// Spacing is added after each cluster, the last included, as render() does when it moves the pen.
int PixelFont::wordWidth(std::string_view word, int letterSpacing) const {
  int width = 0;
  for (const std::string& cluster : VietText::clusters(word)) width += advance(cluster) + letterSpacing;
  return width;
}

FontLayout PixelFont::layout(std::string_view text, int width, int letterSpacing) const {
  FontLayout result;
  int line = 0;
  int x = kMarginX;
  for (std::string_view word : words(text)) {
    const int w = wordWidth(word, letterSpacing);
    // The second test keeps a word that already starts at the margin where it is, so one wider
    // than the line overflows instead of leaving an empty line. At width 40, words 12 and 20 wide
    // start at 6 and 21; since 21 + 20 exceeds 34, the second moves to the next line at 6.
    if (x + w > width - kMarginX && x > kMarginX) {
      ++line;
      x = kMarginX;
    }
    result.words.push_back({line, std::string(word), x});
    x += w + kWordGap;
  }
  result.lineCount = line + 1;
  return result;
}

int PixelFont::measure(std::string_view text) const {
  const auto all = words(text);
  // words() gives at least one entry, so the subtraction cannot wrap below zero. Margins and
  // letter spacing are not counted.
  int width = kWordGap * static_cast<int>(all.size() - 1);
  for (std::string_view word : all) width += wordWidth(word, 0);
  return width;
}

PixelBufferPtr PixelFont::render(std::string_view text, Color color, int height, std::optional<Color> shadow,
                                 int letterSpacing, int width) const {
  // Both sides are checked before the buffer is allocated.
  if (width < 1 || width > kMaxRenderSide) throw RangeError::range(width, 1, kMaxRenderSide, "width");
  if (height < 1 || height > kMaxRenderSide) throw RangeError::range(height, 1, kMaxRenderSide, "height");
  auto buffer = std::make_shared<PixelBuffer>(width, height);
  const FontLayout placed = layout(text, width, letterSpacing);
  // Centres the lines vertically but never above the margin: two lines in a height of 64 start at
  // 15, while one line in a height of 20 starts at 6 rather than 1.
  const int blockTop = std::max(kMarginX, (height - kLineHeight * placed.lineCount) / 2);
  auto pass = [&](Color ink, int offset) {
    for (const FontWord& word : placed.words) {
      int x = word.x + offset;
      const int top = blockTop + kLineHeight * word.line + kGlyphRows + offset;
      for (const std::string& cluster : VietText::clusters(word.text)) {
        x += drawChar(*buffer, cluster, x, top, ink) + letterSpacing;
      }
    }
  };
  // The shadow goes first, one pixel right and down, so the text is painted over it.
  if (shadow) pass(*shadow, 1);
  pass(color, 0);
  return buffer;
}

PixelBufferPtr PixelFont::renderLine(std::string_view text) const {
  // Empty text measures 0, which is raised to 1 to give the buffer a column.
  const int width = std::max(1, measure(text));
  if (width > kMaxRenderSide) throw RangeError::range(width, 1, kMaxRenderSide, "width");
  // Sixteen rows hold 7 for marks, 7 for the glyph, a clear row and one row for the dot.
  auto buffer = std::make_shared<PixelBuffer>(width, 16);
  int x = 0;
  for (std::string_view word : words(text)) {
    for (const std::string& cluster : VietText::clusters(word)) x += drawChar(*buffer, cluster, x, kGlyphRows, kLineColor);
    x += kWordGap;
  }
  return buffer;
}

BmFontExport PixelFont::exportBmFont() const {
  const std::vector<std::string> chars = charset();
  // Glyphs edited to any width must not ask for a sheet no buffer can hold: sizes in 64 bits first.
  const std::int64_t cell = static_cast<std::int64_t>(maxGlyphWidth()) + 2;
  // Rounds up to whole rows of 16 cells: 16 characters need one row, 17 need two.
  const std::int64_t rows = (static_cast<std::int64_t>(chars.size()) + 15) / 16;
  if (16 * cell > kMaxRenderSide) throw RangeError::range(16 * cell, 1, kMaxRenderSide, "width");
  if (kLineHeight * rows > kMaxRenderSide) throw RangeError::range(kLineHeight * rows, 1, kMaxRenderSide, "height");
  const int sheetWidth = static_cast<int>(16 * cell);
  const int sheetHeight = static_cast<int>(kLineHeight * rows);
  auto sheet = std::make_shared<PixelBuffer>(sheetWidth, sheetHeight);
  std::string lines;
  int count = 0;
  std::set<char32_t> emitted;
  auto addLine = [&](char32_t id, int x, int y, int width, int height, int xadvance) {
    lines += "char id=" + std::to_string(static_cast<std::uint32_t>(id)) + " x=" + std::to_string(x) +
             " y=" + std::to_string(y) + " width=" + std::to_string(width) + " height=" + std::to_string(height) +
             " xoffset=0 yoffset=0 xadvance=" + std::to_string(xadvance) + " page=0 chnl=15\n";
    ++count;
  };
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const int x = static_cast<int>(cell) * static_cast<int>(i % 16);
    const int y = kLineHeight * static_cast<int>(i / 16);
    // The returned advance becomes the width of the character's rectangle, whose height is the
    // full line so that marks and dot are included.
    const int a = drawChar(*sheet, chars[i], x, y + kGlyphRows, kSheetColor);
    const std::u32string upper = codePoints(chars[i]);
    const std::u32string lower = codePoints(unicode::toLower(chars[i]));
    for (const std::u32string* form : {&upper, &lower}) {
      // Both cases point at the same picture. An id already written is skipped, so a digit, whose
      // two forms are equal, gets one line.
      if (form->empty() || !emitted.insert(form->front()).second) continue;
      addLine(form->front(), x, y, a, kLineHeight, a + 1);
    }
  }
  // The space has no picture, only an advance.
  addLine(U' ', 0, 0, 0, 0, 4);
  // The header is put together last because the number of character lines is known only now. Its
  // size and lineHeight of 17 repeat kLineHeight, and base 14 is the 7 rows above plus the 7 glyph
  // rows, so these literals must change along with the constants.
  std::string text = "info face=\"ui_font\" size=17 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=0 "
                     "aa=1 padding=0,0,0,0 spacing=0,0\n";
  text += "common lineHeight=17 base=14 scaleW=" + std::to_string(sheetWidth) +
          " scaleH=" + std::to_string(sheetHeight) + " pages=1 packed=0\n";
  text += "page id=0 file=\"ui_font.png\"\n";
  text += "chars count=" + std::to_string(count) + "\n";
  text += lines;
  return {std::move(text), std::move(sheet)};
}

}  // namespace quorvel
