// The pixel font: glyph bitmaps, marks stacked onto letters, layout, rendering and the BMFont export,
// with the export read back by a real BMFont parser.
#include "core/src/game/font/pixel_font.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/src/io/png.h"
#include "core/src/base/errors.h"
#include "core/tests/support/command_runner.h"
#include "core/tests/support/export_checks.h"

namespace quorvel {
namespace pixel_font_test {

using enum VnMark;

// The buffer as rows of "#" (any opaque pixel) and "." for comparing with literal grids.
std::vector<std::string> rowsOf(const PixelBuffer& b) {
  std::vector<std::string> rows;
  for (int y = 0; y < b.height(); ++y) {
    std::string row;
    for (int x = 0; x < b.width(); ++x) row += Rgba::isTransparent(b.get(x, y)) ? '.' : '#';
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> drawn(const PixelFont& font, const std::string& cluster, int width, int* advance = nullptr) {
  PixelBuffer b(width, 16);
  const int a = font.drawChar(b, cluster, 0, 7, 0xFFFFFFFF);
  if (advance) *advance = a;
  return rowsOf(b);
}

TEST(GlyphBitmap, ParsesGetsSetsAndResizes) {
  GlyphBitmap g = GlyphBitmap::parse({"#.#", "#", "..#."});
  EXPECT_EQ(g.width(), 3);  // the first row's length
  EXPECT_EQ(g.height(), 3);
  EXPECT_TRUE(g.get(0, 1));
  EXPECT_FALSE(g.get(1, 1));  // past the end of a shorter row: clear
  EXPECT_TRUE(g.get(2, 2));
  EXPECT_FALSE(g.get(-1, 0));
  EXPECT_FALSE(g.get(3, 0));
  g.set(5, 5, true);  // ignored
  g.set(1, 1, true);
  EXPECT_TRUE(g.get(1, 1));

  struct Case {
    int n;
    int width;
  };
  for (const auto& c : std::vector<Case>{{0, 1}, {1, 1}, {2, 2}, {5, 5}, {9, 7}}) {
    EXPECT_EQ(g.resized(c.n).width(), c.width) << c.n;
  }
  const GlyphBitmap wider = g.resized(5);
  EXPECT_TRUE(wider.get(2, 0));
  EXPECT_FALSE(wider.get(3, 0));
  EXPECT_FALSE(g.resized(1).get(1, 1));

  GlyphBitmap copy = g.copy();
  EXPECT_EQ(copy, g);
  EXPECT_EQ(copy.hash(), g.hash());
  copy.set(0, 0, false);
  EXPECT_TRUE(g.get(0, 0));
  EXPECT_NE(copy, g);
  EXPECT_THROW(GlyphBitmap(-1, 3), ArgumentError);
}

TEST(PixelFont, ResolvesAnySpellingOfALetterToItsGlyphAndMarks) {
  const PixelFont font = PixelFont::standard();
  for (const std::string spelling : {"ấ", "Ấ", "a\u0302\u0301", "a\u0301\u0302"}) {
    const auto r = font.resolve(spelling);
    EXPECT_EQ(r.glyph, font.glyph("A")) << spelling;
    EXPECT_EQ(r.marks, (std::vector<VnMark>{circumflex, acute})) << spelling;
  }
  EXPECT_EQ(font.resolve("đ").glyph, font.glyph("Đ"));
  EXPECT_TRUE(font.resolve("đ").marks.empty());
  EXPECT_EQ(font.resolve("+").glyph, nullptr);
}

TEST(PixelFont, StacksMarksAboveBelowAndBeside) {
  const PixelFont font = PixelFont::standard();
  int advance = 0;
  // Circumflex one empty row above the glyph, the acute directly on top of it.
  EXPECT_EQ(drawn(font, "ấ", 5, &advance), (std::vector<std::string>{
                                                ".....", ".....", "...#.", "..#..",  // acute
                                                "..#..", ".#.#.",                    // circumflex
                                                ".....",                             // the gap
                                                ".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#",
                                                ".....", "....."}));
  EXPECT_EQ(advance, 5);
  // The dot in the second row under the glyph, the horn right of the body from one row above it.
  EXPECT_EQ(drawn(font, "ợ", 6, &advance), (std::vector<std::string>{
                                                "......", "......", "......", "......", "......", "......",
                                                ".....#",
                                                ".###.#", "#...#.", "#...#.", "#...#.", "#...#.", "#...#.", ".###..",
                                                "......", "..#..."}));
  EXPECT_EQ(advance, 6);
  drawn(font, "đ", 6, &advance);
  EXPECT_EQ(advance, 6);
  // A letter without glyph: the outline of a 5 x 7 box.
  EXPECT_EQ(drawn(font, "+", 5, &advance), (std::vector<std::string>{
                                                ".....", ".....", ".....", ".....", ".....", ".....", ".....",
                                                "#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####",
                                                ".....", "....."}));
  EXPECT_EQ(advance, 5);
}

TEST(PixelFont, LaysOutWordsAndWraps) {
  const PixelFont font = PixelFont::standard();
  struct Case {
    std::string text;
    int width;
    int spacing;
    std::vector<FontWord> words;
  };
  const std::vector<Case> cases = {
      {"", 40, 1, {{0, "", 6}}},
      // AB is 12 wide with spacing 1; CD would end at 33, which is not beyond 40 - 6.
      {"AB CD", 40, 1, {{0, "AB", 6}, {0, "CD", 21}}},
      {"AB CD", 38, 1, {{0, "AB", 6}, {1, "CD", 6}}},
      // Too wide for any line: stays where an empty line starts, unsplit.
      {"ABCDEFGHIJ", 30, 0, {{0, "ABCDEFGHIJ", 6}}},
      {"A ABCDEFGHIJ", 30, 0, {{0, "A", 6}, {1, "ABCDEFGHIJ", 6}}},
      {"A  B", 100, 0, {{0, "A", 6}, {0, "", 14}, {0, "B", 17}}},  // an empty word takes only its gap
  };
  for (const auto& c : cases) {
    const FontLayout l = font.layout(c.text, c.width, c.spacing);
    EXPECT_EQ(l.words, c.words) << c.text << " at " << c.width;
    EXPECT_EQ(l.lineCount, c.words.back().line + 1) << c.text;
  }
  EXPECT_EQ(font.measure(""), 0);
  EXPECT_EQ(font.measure("AB CD"), 23);
  EXPECT_EQ(font.measure("ợ"), 6);
}

TEST(PixelFont, RendersBlocksCentredAndLinesFromTheLeft) {
  const PixelFont font = PixelFont::standard();
  const auto empty = font.renderLine("");
  EXPECT_EQ(empty->width(), 1);
  EXPECT_EQ(empty->height(), 16);
  EXPECT_EQ(empty->opaqueCount(), 0);

  const auto line = font.renderLine("I I");
  EXPECT_EQ(line->width(), 9);
  EXPECT_EQ(line->get(0, 7), 0xFFF4F4F4u);
  EXPECT_EQ(line->get(6, 7), 0xFFF4F4F4u);
  EXPECT_EQ(line->get(3, 7), 0u);

  // One line of 17 in a 41-high buffer: the block starts at 12 and the glyph 7 rows lower.
  const auto one = font.render("I", 0xFF0000FF, 41, 0xFF000000, 0, 20);
  EXPECT_EQ(one->get(6, 19), 0xFF0000FFu);
  EXPECT_EQ(one->get(6, 18), 0u);
  EXPECT_EQ(one->get(9, 20), 0xFF000000u);  // the shadow, one right and down of the glyph's last column
  EXPECT_EQ(one->get(8, 19), 0xFF0000FFu);  // the main pass drawn over the shadow

  // More lines than fit: the block top stays 6 and lower lines fall outside the buffer.
  const auto crowded = font.render("I I I I", 0xFFFFFFFF, 30, std::nullopt, 0, 14);
  EXPECT_EQ(font.layout("I I I I", 14, 0).lineCount, 4);
  EXPECT_EQ(crowded->get(6, 13), 0xFFFFFFFFu);
  EXPECT_EQ(crowded->get(6, 12), 0u);

  EXPECT_THROW(font.render("A", 0xFFFFFFFF, 0, std::nullopt, 0, 10), RangeError);
  EXPECT_THROW(font.render("A", 0xFFFFFFFF, 10, std::nullopt, 0, PixelFont::kMaxRenderSide + 1), RangeError);
}

TEST(PixelFont, ExportsEveryLetterInBothCasesAsBmFont) {
  const PixelFont font = PixelFont::standard();
  EXPECT_EQ(font.charset().size(), 109u);
  EXPECT_EQ(font.maxGlyphWidth(), 6);
  const BmFontExport out = font.exportBmFont();
  EXPECT_EQ(out.sheet->width(), 128);
  EXPECT_EQ(out.sheet->height(), 119);

  std::vector<std::string> lines;
  std::istringstream in(out.text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 4u + 203u);
  EXPECT_EQ(lines[0],
            "info face=\"ui_font\" size=17 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=0 aa=1 "
            "padding=0,0,0,0 spacing=0,0");
  EXPECT_EQ(lines[1], "common lineHeight=17 base=14 scaleW=128 scaleH=119 pages=1 packed=0");
  EXPECT_EQ(lines[2], "page id=0 file=\"ui_font.png\"");
  EXPECT_EQ(lines[3], "chars count=203");
  EXPECT_EQ(lines[4], "char id=65 x=0 y=0 width=5 height=17 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15");
  EXPECT_EQ(lines[5], "char id=97 x=0 y=0 width=5 height=17 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15");
  // Đ is the fifth key: its lower case đ (273) follows it.
  EXPECT_EQ(lines[12], "char id=272 x=32 y=0 width=6 height=17 xoffset=0 yoffset=0 xadvance=7 page=0 chnl=15");
  EXPECT_EQ(lines[13], "char id=273 x=32 y=0 width=6 height=17 xoffset=0 yoffset=0 xadvance=7 page=0 chnl=15");
  EXPECT_EQ(lines.back(), "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15");
  EXPECT_EQ(out.text.back(), '\n');
  // The first glyph drawn in white with its top 7 rows into the cell.
  EXPECT_EQ(out.sheet->get(1, 7), 0xFFFFFFFFu);
  EXPECT_EQ(out.sheet->get(0, 7), 0u);
}

// A real BMFont reader: every character's rectangle lies inside the sheet the text names.
TEST(PixelFont, BmFontTextReadsBackInARealParser) {
  const std::string parser = QUORVEL_NODE_MODULES "/parse-bmfont-ascii";
  ASSERT_TRUE(test::haveTool("node")) << "node missing: run scripts/setup";
  ASSERT_TRUE(std::filesystem::exists(parser)) << parser << " missing: run scripts/setup";
  const BmFontExport out = PixelFont::standard().exportBmFont();
  const auto fnt = test::writeOutput("pixel_font/ui_font.fnt", out.text);
  test::writeOutput("pixel_font/ui_font.png", Png::encode(*out.sheet));
  const std::string script =
      "const f=require('" + parser + "')(require('fs').readFileSync(process.argv[1],'utf8'));"
      "const w=f.common.scaleW,h=f.common.scaleH;"
      "if(f.chars.length!==203||f.pages[0]!=='ui_font.png')throw new Error('header '+f.chars.length);"
      "for(const c of f.chars){if(c.x<0||c.y<0||c.x+c.width>w||c.y+c.height>h)throw new Error('outside '+c.id);}"
      "console.log('ok',f.chars.length,w,h);";
  const auto [status, output] = test::run("node -e \"" + script + "\" " + fnt.string());
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("ok 203 128 119"), std::string::npos) << output;
}

}  // namespace pixel_font_test
}  // namespace quorvel
