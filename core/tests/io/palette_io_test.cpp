// Palette files: every reader's accepted forms and messages, the writers byte for byte, and round trips
// through our own readers.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/src/base/errors.h"
#include "core/src/io/palette_io.h"
#include "core/src/io/png.h"

namespace quorvel {
namespace palette_io_test {

// Copies the characters one for one, with no terminator. A literal reaches the string_view through
// its terminator, so a zero byte inside one would cut the data short there; files that need zero
// bytes are built with ByteWriter instead.
Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }
std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A RIFF palette: "RIFF", a size, "PAL ", then the given chunks as they stand.
Bytes riff(const Bytes& chunks) {
  ByteWriter out(64);
  out.ascii("RIFF");
  // The size counts the "PAL " tag and the chunks, but not "RIFF" or the size field itself. With
  // no chunks it is 4; with a two-colour data chunk of 20 bytes it is 24.
  out.u32le(4 + chunks.size());
  out.ascii("PAL ");
  out.bytes(chunks);
  return out.takeBytes();
}

// The size field holds the length of the data without the pad byte. For "abc" it says 3, and the
// chunk takes 12 bytes with its pad or 11 without. Passing pad as false builds the odd chunk that
// ends too early, which the reader has to refuse.
Bytes chunk(std::string_view tag, const Bytes& data, bool pad) {
  ByteWriter out(64);
  out.ascii(tag);
  out.u32le(data.size());
  out.bytes(data);
  if (pad && data.size() % 2 == 1) out.byte(0);
  return out.takeBytes();
}

// Builds the data chunk: two 16-bit words, the second being the entry count, then four bytes per
// colour. Passing count makes the header disagree with the entries, so riffData({1, 2}, 3)
// announces three colours and holds two.
Bytes riffData(const std::vector<Color>& colors, std::optional<std::uint32_t> count = std::nullopt) {
  ByteWriter out(64);
  out.u16le(0x0300);
  out.u16le(count.value_or(static_cast<std::uint32_t>(colors.size())));
  for (Color c : colors) {
    out.byte(Rgba::red(c));
    out.byte(Rgba::green(c));
    out.byte(Rgba::blue(c));
    // The fourth byte is a constant zero, so the alpha of the given colour is not stored. That is
    // why 0x112233 goes in and 0xFF112233 is expected back.
    out.byte(0);
  }
  // The body is 4 + 4n bytes long and so even, which means asking for padding adds nothing here.
  return chunk("data", out.takeBytes(), true);
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Pixels run row by row from the top left, and callers pass exactly width * height of them.
Bytes pngOf(int width, int height, std::vector<Color> pixels) {
  return Png::encode(PixelBuffer(width, height, std::move(pixels)));
}

// Makes count different colours, one per line with no '#': 000000, 000061, 0000c2 and so on. Being
// different keeps the limit cases clear of any question about repeats.
std::string hexLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    char line[16];  // any int fits: eight digits at most, the newline and the end
    std::snprintf(line, sizeof line, "%06x\n", i * 97);
    text += line;
  }
  return text;
}

TEST(PaletteFormat, NamesExtensionsAndFileNames) {
  EXPECT_EQ(paletteFormatName(PaletteFormat::gpl), "gpl");
  EXPECT_EQ(paletteFormatExtension(PaletteFormat::png), ".png");
  struct Case {
    std::string fileName;
    std::optional<PaletteFormat> expected;
  };
  // The extension matches in any letter case and needs its dot: "gpl" alone is no match, while
  // ".gpl" with nothing before the dot is.
  const std::vector<Case> cases = {
      {"sunset.GPL", PaletteFormat::gpl},
      {"sunset.gpl", PaletteFormat::gpl},
      {"sunset.txt", std::nullopt},
      {"colors.hex", PaletteFormat::hex},
      {"Old.Pal", PaletteFormat::pal},
      {"strip.PNG", PaletteFormat::png},
      {"ẢNH BIỂN.PNG", PaletteFormat::png},
      {"sunsetgpl", std::nullopt},
      {"gpl", std::nullopt},
      {".gpl", PaletteFormat::gpl},
      {"", std::nullopt},
      {"caf\xff.Gpl", PaletteFormat::gpl},  // not UTF-8: only the extension matters
  };
  for (const auto& c : cases) EXPECT_EQ(paletteFormatFromFileName(c.fileName), c.expected) << c.fileName;
}

// One file that must decode. An expectedName of "Mine" means that the name passed by the caller is
// kept, because the file gives none or an empty one.
struct ReadCase {
  std::string label;
  PaletteFormat format;
  Bytes bytes;
  std::string expectedName;
  std::vector<Color> expectedColors;
};

// Some literals are split in two, as in "\xC2\xA0" "abcdef", because a hex escape takes in all hex
// digits that follow it. Joined up, the letters would become part of the escape and the literal
// would not compile as meant.
TEST(PaletteIODecode, ReadsEveryAcceptedForm) {
  // The expected colours are opaque whatever the source held. In the gpl row "34 139  34" is 0x22,
  // 0x8B, 0x22, hence 0xFF228B22. In the png row alpha decides which pixels count: 0x7F00FF00 is
  // skipped, 0x80FF0000 is kept as 0xFFFF0000, and the second 0xFF0000FF is dropped as a repeat,
  // which leaves three colours in order of first appearance.
  const std::vector<ReadCase> cases = {
      {"hex with comments", PaletteFormat::hex,
       bytesOf("#FF0000\n00ff00\n; a comment\n// another\n\n"), "Mine", {0xFFFF0000, 0xFF00FF00}},
      {"hex with BOM, CRLF and blanks", PaletteFormat::hex,
       bytesOf("\xEF\xBB\xBF  #0a0B0c \t\r\n\r\n102030\r\n"), "Mine", {0xFF0A0B0C, 0xFF102030}},
      {"hex with CR only and no final break", PaletteFormat::hex, bytesOf("010203\r040506"), "Mine",
       {0xFF010203, 0xFF040506}},
      {"hex trimmed of Unicode spaces", PaletteFormat::hex, bytesOf("\xC2\xA0" "abcdef\xE2\x80\x83\n"), "Mine",
       {0xFFABCDEF}},
      {"gpl with name", PaletteFormat::gpl,
       bytesOf("GIMP Palette\nName: Forest\nColumns: 4\n# comment\n 34 139  34\tForest green\n0 0 0\n"), "Forest",
       {0xFF228B22, 0xFF000000}},
      {"gpl empty name keeps the caller's", PaletteFormat::gpl, bytesOf("GIMP Palette\nName:   \n1 2 3\n"), "Mine",
       {0xFF010203}},
      {"gpl later name wins", PaletteFormat::gpl,
       bytesOf("GIMP Palette\nName: A\n1 2 3\nName:  Rừng xanh \n"), "Rừng xanh", {0xFF010203}},
      {"gpl signs, hex numbers, tabs, BOM", PaletteFormat::gpl,
       bytesOf("\xEF\xBB\xBF  GIMP Palette  \r\n+255\t0xff  0X0a extra words\r\n-0 0 0\r\n"), "Mine",
       {0xFFFFFF0A, 0xFF000000}},
      {"gpl keeps U+FEFF inside a name", PaletteFormat::gpl, bytesOf("GIMP Palette\nName: a\xEF\xBB\xBF" "b\n1 2 3\n"),
       "a\xEF\xBB\xBF" "b", {0xFF010203}},
      {"jasc reads only the counted lines", PaletteFormat::pal,
       bytesOf("JASC-PAL\r\n0100\r\n2\r\n255 0 0\r\n\r\n0 255 0 9\r\nnot a colour\r\n"), "Mine",
       {0xFFFF0000, 0xFF00FF00}},
      {"jasc with BOM and LF", PaletteFormat::pal, bytesOf("\xEF\xBB\xBFJASC-PAL\nwhatever\n 1 \n7 8 9\n"), "Mine",
       {0xFF070809}},
      {"riff", PaletteFormat::pal, riff(riffData({0x112233, 0x445566})), "Mine", {0xFF112233, 0xFF445566}},
      {"riff skips an odd chunk and its pad byte", PaletteFormat::pal,
       riff(concat({chunk("note", bytesOf("abc"), true), riffData({0xABCDEF})})), "Mine", {0xFFABCDEF}},
      {"png distinct opaque colours in order", PaletteFormat::png,
       pngOf(3, 2, {0xFF0000FF, 0x7F00FF00, 0x80FF0000, 0xFF0000FF, 0x00000000, 0xFF00FF00}), "Mine",
       {0xFF0000FF, 0xFFFF0000, 0xFF00FF00}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const PalettePtr palette = PaletteIO::decode(c.bytes, c.format, "Mine");
    EXPECT_EQ(palette->name(), c.expectedName);
    EXPECT_EQ(palette->colors(), c.expectedColors);
  }
}

TEST(PaletteIODecode, ReadsUpTo256Colours) {
  std::vector<Color> pixels;
  // The 256 values must differ, since the PNG reader drops repeats and the result is compared with
  // the whole list. They do, because the multiplier is odd and so gives different low 24 bits for
  // each i. At i = 255 the product is 0x010100FD, which spills into the alpha byte, but the OR
  // with 0xFF000000 absorbs that and gives 0xFF0100FD.
  for (Color i = 0; i < 256; ++i) pixels.push_back(0xFF000000 | i * 0x010203);
  EXPECT_EQ(PaletteIO::decode(pngOf(16, 16, pixels), PaletteFormat::png, "p")->colors(), pixels);
  EXPECT_EQ(PaletteIO::decode(bytesOf(hexLines(256)), PaletteFormat::hex, "p")->colors().size(), 256u);
  EXPECT_EQ(PaletteIO::decode(riff(riffData(pixels)), PaletteFormat::pal, "p")->colors(), pixels);
}

// One file that must be refused. The tag is compared with the exception's format() and the message
// with its exact text, so rewording a reader's message means changing the row here.
struct FailCase {
  std::string label;
  PaletteFormat format;
  Bytes bytes;
  std::string tag;
  std::string message;
};

TEST(PaletteIODecode, RefusesMalformedFilesWithTheirMessage) {
  std::vector<Color> many;
  // All 300 values differ, which the PNG row needs: repeated colours would collapse and the strip
  // would then pass the limit of 256.
  for (Color i = 0; i < 300; ++i) many.push_back(0xFF000000 | i * 0x0103);
  // Alpha 0x7F is the highest value still treated as transparent, so none of the four pixels
  // yields a colour.
  std::vector<Color> transparent(4, 0x7FFFFFFF);
  // Quoted lines appear trimmed at the ends but unchanged inside: " #fff " is reported as "#fff",
  // and " 4  5 " as "4  5" with both inner spaces. The same excess gets different messages by
  // form: a JASC header stating 300 is a "Bad color count", while 300 RIFF entries are "More than
  // 256 colors". The RIFF chunk beyond the end claims 0x7FFFFFFF bytes, a size that must be
  // checked against what is left before it is skipped.
  const std::vector<FailCase> cases = {
      {"hex three digits", PaletteFormat::hex, bytesOf("ff0000\n #fff \n"), "hex", "Bad line \"#fff\""},
      {"hex eight digits", PaletteFormat::hex, bytesOf("ff00ff00\n"), "hex", "Bad line \"ff00ff00\""},
      {"hex two signs", PaletteFormat::hex, bytesOf("##ff0000"), "hex", "Bad line \"##ff0000\""},
      {"hex not digits", PaletteFormat::hex, bytesOf("gg0000"), "hex", "Bad line \"gg0000\""},
      {"hex six non-ASCII bytes", PaletteFormat::hex, bytesOf("ảảả"), "hex", "Bad line \"ảảả\""},
      {"hex U+FEFF after the start is text", PaletteFormat::hex, bytesOf("ff0000\n\xEF\xBB\xBF" "00ff00\n"), "hex",
       "Bad line \"\xEF\xBB\xBF" "00ff00\""},
      {"hex only comments", PaletteFormat::hex, bytesOf("; none\n\n// here\n"), "hex", "No colors found"},
      {"hex empty", PaletteFormat::hex, {}, "hex", "No colors found"},
      {"hex 257 colours", PaletteFormat::hex, bytesOf(hexLines(257)), "hex", "More than 256 colors"},
      {"hex not UTF-8", PaletteFormat::hex, bytesOf("ff0000\n\xC0\xAF\n"), "hex", "Not UTF-8 text"},
      {"gpl empty", PaletteFormat::gpl, {}, "gpl", "Missing \"GIMP Palette\" header"},
      {"gpl wrong header", PaletteFormat::gpl, bytesOf("GIMP palette\n1 2 3\n"), "gpl",
       "Missing \"GIMP Palette\" header"},
      {"gpl two fields", PaletteFormat::gpl, bytesOf("GIMP Palette\n 255 0 \n"), "gpl", "Bad color line \"255 0\""},
      {"gpl channel 256", PaletteFormat::gpl, bytesOf("GIMP Palette\n256 0 0 Red\n"), "gpl",
       "Bad color line \"256 0 0 Red\""},
      {"gpl negative", PaletteFormat::gpl, bytesOf("GIMP Palette\n-1 0 0\n"), "gpl", "Bad color line \"-1 0 0\""},
      {"gpl real number", PaletteFormat::gpl, bytesOf("GIMP Palette\n1.5 0 0\n"), "gpl",
       "Bad color line \"1.5 0 0\""},
      {"gpl huge number", PaletteFormat::gpl, bytesOf("GIMP Palette\n99999999999999999999999 0 0\n"), "gpl",
       "Bad color line \"99999999999999999999999 0 0\""},
      {"gpl header only", PaletteFormat::gpl, bytesOf("GIMP Palette\nName: X\n"), "gpl", "No colors found"},
      {"gpl not UTF-8", PaletteFormat::gpl, bytesOf("GIMP Palette\n\xFF"), "gpl", "Not UTF-8 text"},
      {"jasc two lines", PaletteFormat::pal, bytesOf("JASC-PAL\r\n0100\r\n"), "pal", "Missing JASC-PAL header"},
      {"jasc wrong header", PaletteFormat::pal, bytesOf("JASC\n0100\n1\n0 0 0\n"), "pal", "Missing JASC-PAL header"},
      {"jasc count 300", PaletteFormat::pal, bytesOf("JASC-PAL\n0100\n300\n"), "pal", "Bad color count"},
      {"jasc count not a number", PaletteFormat::pal, bytesOf("JASC-PAL\n0100\ntwo\n0 0 0\n"), "pal",
       "Bad color count"},
      {"jasc count 0", PaletteFormat::pal, bytesOf("JASC-PAL\n0100\n0\n1 2 3\n"), "pal", "No colors found"},
      {"jasc too few lines", PaletteFormat::pal, bytesOf("JASC-PAL\n0100\n3\n1 2 3\n\n4 5 6\n"), "pal",
       "Expected 3 colors"},
      {"jasc bad colour", PaletteFormat::pal, bytesOf("JASC-PAL\n0100\n2\n1 2 3\n 4  5 \n"), "pal",
       "Bad color line \"4  5\""},
      {"jasc not UTF-8", PaletteFormat::pal, bytesOf("JASC-PAL\n\x80"), "pal", "Not UTF-8 text"},
      {"riff without data", PaletteFormat::pal, riff(chunk("note", bytesOf("ab"), true)), "pal",
       "RIFF palette has no data chunk"},
      {"riff header only", PaletteFormat::pal, riff({}), "pal", "RIFF palette has no data chunk"},
      {"riff entries cut short", PaletteFormat::pal, riff(riffData({1, 2}, 3)), "pal", "Unexpected end of data"},
      {"riff chunk beyond the end", PaletteFormat::pal, riff(concat({bytesOf("note\xff\xff\xff\x7f"), riffData({1})})),
       "pal", "Unexpected end of data"},
      {"riff odd chunk without its pad", PaletteFormat::pal, riff(chunk("note", bytesOf("abc"), false)), "pal",
       "Unexpected end of data"},
      {"riff count 0", PaletteFormat::pal, riff(riffData({})), "pal", "No colors found"},
      {"riff 300 colours", PaletteFormat::pal, riff(riffData(many)), "pal", "More than 256 colors"},
      {"png 300 colours", PaletteFormat::png, pngOf(300, 1, many), "png", "More than 256 colors"},
      {"png transparent", PaletteFormat::png, pngOf(2, 2, transparent), "png", "No colors found"},
      {"png not a png", PaletteFormat::png, bytesOf("GIMP Palette\n"), "png", "Not a PNG file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      PaletteIO::decode(c.bytes, c.format, "Mine");
      // Reached if decode returns instead of throwing. It records a failure without leaving the
      // loop, so the remaining rows still run. An exception of another type is not caught here and
      // ends the whole test as failed.
      ADD_FAILURE() << "decoded";
    } catch (const FormatDecodeException& e) {
      EXPECT_EQ(e.format(), c.tag);
      EXPECT_EQ(e.message(), c.message);
    }
  }
}

TEST(PaletteIODecode, RefusesTextFilesAboveTheLimit) {
  std::string big = hexLines(1);
  // One colour line of seven bytes, then newlines up to one byte over the limit. The text has
  // neither a gpl nor a JASC header, yet those readers must also answer "File too large", so the
  // size has to be checked before the content.
  big.resize(static_cast<std::size_t>(PaletteIO::kMaxFileBytes) + 1, '\n');
  for (PaletteFormat format : {PaletteFormat::hex, PaletteFormat::gpl, PaletteFormat::pal}) {
    try {
      PaletteIO::decode(bytesOf(big), format, "p");
      ADD_FAILURE() << paletteFormatName(format);
    } catch (const FormatDecodeException& e) {
      EXPECT_EQ(e.format(), paletteFormatName(format));
      EXPECT_EQ(e.message(), "File too large");
    }
  }
  // Exactly at the limit the file is accepted, and the newlines count as blank lines, leaving the
  // single colour.
  big.resize(static_cast<std::size_t>(PaletteIO::kMaxFileBytes));
  EXPECT_EQ(PaletteIO::decode(bytesOf(big), PaletteFormat::hex, "p")->colors().size(), 1u);
}

TEST(PaletteIOEncode, WritesEachTextFormByteForByte) {
  // The name holds a CR and an LF, and the second colour is half transparent, to show what the
  // text forms do with line breaks and alpha.
  const Palette palette("Rừng\r\nxanh", {0xFFFF0000, 0x80123456, 0xFF000000});
  EXPECT_EQ(textOf(PaletteIO::encode(palette, PaletteFormat::hex)), "ff0000\n123456\n000000\n");
  // CR and LF each become a space, hence the two spaces in the name; a raw break would split the
  // Name line. Channels are right-aligned to three places, so 0x123456 gives " 18  52  86", and
  // its alpha 0x80 is dropped.
  EXPECT_EQ(textOf(PaletteIO::encode(palette, PaletteFormat::gpl)),
            "GIMP Palette\n"
            "Name: Rừng  xanh\n"
            "Columns: 3\n"
            "#\n"
            "255   0   0\tff0000\n"
            " 18  52  86\t123456\n"
            "  0   0   0\t000000\n");
  EXPECT_EQ(textOf(PaletteIO::encode(palette, PaletteFormat::pal)),
            "JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n18 52 86\r\n0 0 0\r\n");

  // The text writers accept an empty palette, whereas the PNG writer throws.
  const Palette empty("Trống", {});
  EXPECT_EQ(textOf(PaletteIO::encode(empty, PaletteFormat::hex)), "\n");
  EXPECT_EQ(textOf(PaletteIO::encode(empty, PaletteFormat::gpl)), "GIMP Palette\nName: Trống\nColumns: 0\n#\n");
  EXPECT_EQ(textOf(PaletteIO::encode(empty, PaletteFormat::pal)), "JASC-PAL\r\n0100\r\n0\r\n");
}

TEST(PaletteIOEncode, GimpColumnsStopAtEightAndBadNamesStayReadable) {
  // Ten colours exceed the cap of eight columns. The lone 0xFF byte is not valid UTF-8 and must
  // come out as U+FFFD (EF BF BD), or our own reader would refuse the file as "Not UTF-8 text".
  const Palette palette("a\xFF" "b", std::vector<Color>(10, 0xFF010203));
  const std::string text = textOf(PaletteIO::encode(palette, PaletteFormat::gpl));
  EXPECT_NE(text.find("\nColumns: 8\n"), std::string::npos);
  EXPECT_NE(text.find("\nName: a\xEF\xBF\xBD" "b\n"), std::string::npos);
  EXPECT_EQ(PaletteIO::decode(bytesOf(text), PaletteFormat::gpl, "x")->name(), "a\xEF\xBF\xBD" "b");
}

TEST(PaletteIOEncode, PngStripIsOneOpaqueRow) {
  // The first colour has alpha 0 and the last two are equal. The strip must still have four
  // pixels, one per entry, and must be opaque, since the palette reader would skip a transparent
  // pixel.
  const Palette palette("p", {0x00FF0000, 0x80123456, 0xFF0000FF, 0xFF0000FF});
  const PixelBufferPtr strip = Png::decode(PaletteIO::encode(palette, PaletteFormat::png));
  EXPECT_EQ(strip->width(), 4);
  EXPECT_EQ(strip->height(), 1);
  EXPECT_EQ(strip->pixels(), (std::vector<Color>{0xFFFF0000, 0xFF123456, 0xFF0000FF, 0xFF0000FF}));
  // An image cannot be zero pixels wide, so an empty palette is the caller's mistake and raises
  // ArgumentError, not the decode exception.
  try {
    PaletteIO::encode(Palette("p", {}), PaletteFormat::png);
    ADD_FAILURE() << "encoded";
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Empty palette");
  }
}

TEST(PaletteIORoundTrip, EveryWrittenFormReadsBack) {
  // A fixed seed makes mt19937 give the same colours on each run, so a failure can be repeated.
  std::mt19937 random(11);
  // 256 is the largest count the readers accept.
  for (std::size_t count : {1u, 7u, 256u}) {
    std::vector<Color> colors;
    std::set<Color> distinct;
    // Distinct colours, so the PNG form (which drops repeats) keeps them all.
    while (colors.size() < count) {
      const Color c = static_cast<Color>(random());
      // Colours are compared with alpha forced to 0xFF, because two that differ in alpha alone
      // become the same once written. The original value is what goes into the palette, so the
      // writers still meet random alpha.
      if (distinct.insert(c | 0xFF000000).second) colors.push_back(c);
    }
    std::vector<Color> opaque;
    for (Color c : colors) opaque.push_back(c | 0xFF000000);
    // The name contains a line break, which the gpl writer turns into one space.
    const Palette palette("Hoàng hôn\nđỏ", colors);
    for (PaletteFormat format : kPaletteFormats) {
      SCOPED_TRACE(std::string(paletteFormatName(format)) + " " + std::to_string(count));
      // The fallback name differs from the palette's own, so the result shows where the name came
      // from: gpl stores it, and the other forms return the fallback.
      const PalettePtr back = PaletteIO::decode(PaletteIO::encode(palette, format), format, "Tên tệp");
      EXPECT_EQ(back->colors(), opaque);
      EXPECT_EQ(back->name(), format == PaletteFormat::gpl ? "Hoàng hôn đỏ" : "Tên tệp");
    }
  }
}

TEST(PaletteIORoundTrip, WritersTakeMoreThan256ColoursThatReadersRefuse) {
  // All 300 entries are the same colour. The hex and gpl readers count entries, repeats included,
  // and refuse them, while the PNG reader counts distinct colours.
  const Palette palette("big", std::vector<Color>(300, 0xFF102030));
  for (PaletteFormat format : {PaletteFormat::hex, PaletteFormat::gpl}) {
    const Bytes bytes = PaletteIO::encode(palette, format);
    try {
      PaletteIO::decode(bytes, format, "big");
      ADD_FAILURE() << paletteFormatName(format);
    } catch (const FormatDecodeException& e) {
      EXPECT_EQ(e.message(), "More than 256 colors");
    }
  }
  // JASC states the count in its header: 300 is not a count the reader accepts.
  try {
    PaletteIO::decode(PaletteIO::encode(palette, PaletteFormat::pal), PaletteFormat::pal, "big");
    ADD_FAILURE();
  } catch (const FormatDecodeException& e) {
    EXPECT_EQ(e.message(), "Bad color count");
  }
  // The strip holds one distinct colour, so it reads back as one.
  EXPECT_EQ(PaletteIO::decode(PaletteIO::encode(palette, PaletteFormat::png), PaletteFormat::png, "big")->colors(),
            std::vector<Color>{0xFF102030});
}

}  // namespace palette_io_test
}  // namespace quorvel
