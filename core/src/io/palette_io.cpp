/*
 * Turns palettes into the bytes of four file forms and back. Decoding limits the size of text and
 * RIFF input, hands the bytes to the reader of the chosen format and then applies one colour-count
 * check to whatever that reader returns. Encoding picks a writer that builds the whole file in
 * memory. Format names and extensions come from a single table, which matching by file name uses
 * too.
 */
#include "core/src/io/palette_io.h"

#include <unicode/utf8.h>
#include <algorithm>

#include "core/src/base/errors.h"
#include "core/src/io/palette_readers.h"
#include "core/src/io/png.h"
#include "core/src/util/enum_table.h"
#include "core/src/util/unicode.h"

namespace quorvel {

namespace {

// Each format's name with the extension of its files.
constexpr EnumRow<PaletteFormat, std::string_view> kFormatRows[] = {
    {PaletteFormat::hex, "hex", {}, ".hex"},
    {PaletteFormat::gpl, "gpl", {}, ".gpl"},
    {PaletteFormat::pal, "pal", {}, ".pal"},
    {PaletteFormat::png, "png", {}, ".png"},
};
constexpr EnumTable kFormatTable{"PaletteFormat", kFormatRows};
static_assert(kFormatTable.inOrder());
// Upper limit for the "Columns:" line of a GIMP file: 3 colours give 3 columns, 20 colours give 8.
constexpr std::size_t kGplMaxColumns = 8;

// Full lower-casing needs UTF-8; a file name from disk may not be (Linux names are bytes), and only its
// ASCII extension matters then.
std::string lowerFileName(std::string_view name) {
  if (unicode::isValidUtf8(name)) return unicode::toLower(name);
  std::string lower(name);
  // Only the bytes A to Z change, so bytes outside ASCII pass through as they are and a name
  // ending in ".PNG" still matches ".png".
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The name as UTF-8, every ill-formed sequence replaced by U+FFFD, so the written file always reads back.
std::string wellFormedUtf8(std::string_view text) {
  if (unicode::isValidUtf8(text)) return std::string(text);
  std::string out;
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t i = 0;
  while (i < length) {
    const std::int32_t start = i;
    UChar32 c;
    // U8_NEXT moves i past one code point, or past an ill-formed sequence with c negative, so the
    // loop always advances and start to i is exactly what was read.
    U8_NEXT(s, i, length, c);
    if (c < 0)
      out += "\xEF\xBF\xBD";
    else
      out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
  }
  return out;
}

// Alpha is forced to 255 first, so colours that differ only in alpha give the same digits.
std::string hexDigits(Color color) { return Rgba::toHex(color | 0xFF000000u).substr(1); }

// Pads to three characters: 7 becomes two spaces and "7", 255 stays as it is. The min keeps the
// subtraction from wrapping below zero for longer text.
std::string rightAligned(std::uint32_t value) {
  std::string text = std::to_string(value);
  return std::string(3 - std::min<std::size_t>(text.size(), 3), ' ') + text;
}

// Lines joined by the separator, with one more separator at the end.
Bytes text(const std::vector<std::string>& lines, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += separator;
    joined += lines[i];
  }
  // Added even when there are no lines, so an empty hex palette becomes a single line break, which
  // decode refuses with "No colors found".
  joined += separator;
  return Bytes(joined.begin(), joined.end());
}

Bytes hexFile(const Palette& palette) {
  std::vector<std::string> lines;
  for (const Color color : palette.colors()) lines.push_back(hexDigits(color));
  return text(lines, "\n");
}

Bytes gplFile(const Palette& palette) {
  std::string name = wellFormedUtf8(palette.name());
  // The reader ends a line at either character, so a break left in the name would push its
  // remainder onto a line of its own, to be parsed as a colour.
  std::replace(name.begin(), name.end(), '\r', ' ');
  std::replace(name.begin(), name.end(), '\n', ' ');
  std::vector<std::string> lines = {
      "GIMP Palette",
      "Name: " + name,
      "Columns: " + std::to_string(std::min(palette.colors().size(), kGplMaxColumns)),
      "#",
  };
  for (const Color color : palette.colors()) {
    // The hex digits after the tab stand where a colour's name goes; the reader takes the first
    // three fields and ignores them.
    lines.push_back(rightAligned(Rgba::red(color)) + " " + rightAligned(Rgba::green(color)) + " " +
                    rightAligned(Rgba::blue(color)) + "\t" + hexDigits(color));
  }
  return text(lines, "\n");
}

Bytes jascFile(const Palette& palette) {
  // The count must equal the number of colour lines below: the reader stops after that many and
  // fails when there are fewer.
  std::vector<std::string> lines = {"JASC-PAL", "0100", std::to_string(palette.colors().size())};
  for (const Color color : palette.colors()) {
    lines.push_back(std::to_string(Rgba::red(color)) + " " + std::to_string(Rgba::green(color)) + " " +
                    std::to_string(Rgba::blue(color)));
  }
  return text(lines, "\r\n");
}

// One pixel per colour in one row, every pixel opaque.
Bytes pngStrip(const Palette& palette) {
  const auto& colors = palette.colors();
  if (colors.empty()) throw ArgumentError("Empty palette");
  std::vector<Color> pixels;
  pixels.reserve(colors.size());
  // The PNG reader skips pixels with alpha below 128, so a transparent colour would be lost
  // without this.
  for (const Color color : colors) pixels.push_back(color | 0xFF000000u);
  const int width = static_cast<int>(pixels.size());
  const PixelBuffer strip(width, 1, std::move(pixels));
  return Png::encode(strip);
}

}  // namespace

std::string_view paletteFormatName(PaletteFormat format) { return kFormatTable.name(format); }

std::string_view paletteFormatExtension(PaletteFormat format) { return kFormatTable.extra(format); }

std::optional<PaletteFormat> paletteFormatFromFileName(std::string_view fileName) {
  const std::string lower = lowerFileName(fileName);
  for (const PaletteFormat format : kPaletteFormats) {
    if (lower.ends_with(paletteFormatExtension(format))) return format;
  }
  return std::nullopt;
}

PalettePtr PaletteIO::decode(ByteView bytes, PaletteFormat format, const std::string& defaultName) {
  const std::string tag(paletteFormatName(format));
  // A file of exactly kMaxFileBytes still passes. The check comes before the switch because the
  // text readers build lists that grow with the input.
  if (format != PaletteFormat::png && static_cast<std::int64_t>(bytes.size()) > kMaxFileBytes) {
    throw FormatDecodeException(tag, "File too large", ReadFailure::fileTooLarge);
  }
  // Starts as the default; only the GIMP reader is given it to replace, and it does so only when a
  // "Name:" line has text.
  std::string name = defaultName;
  std::vector<Color> colors;
  switch (format) {
    case PaletteFormat::hex: colors = detail::readHexPalette(bytes); break;
    case PaletteFormat::gpl: colors = detail::readGplPalette(bytes, name); break;
    case PaletteFormat::pal: colors = detail::readPalPalette(bytes); break;
    case PaletteFormat::png: colors = detail::readPngPalette(bytes); break;
  }
  // Reached, for example, by a hex file holding only comments or a PNG whose pixels are all
  // transparent.
  if (colors.empty()) throw FormatDecodeException(tag, "No colors found", ReadFailure::noColors);
  // The JASC and PNG readers already stop above 256 themselves; for hex, GIMP and RIFF files this
  // is the only limit on the count.
  if (colors.size() > kMaxColors) throw FormatDecodeException(tag, "More than 256 colors", ReadFailure::tooManyColors);
  return std::make_shared<const Palette>(std::move(name), std::move(colors));
}

Bytes PaletteIO::encode(const Palette& palette, PaletteFormat format) {
  switch (format) {
    case PaletteFormat::hex: return hexFile(palette);
    case PaletteFormat::gpl: return gplFile(palette);
    case PaletteFormat::pal: return jascFile(palette);
    case PaletteFormat::png: return pngStrip(palette);
  }
  // Reached only by a value outside the four enumerators, such as one made by a cast.
  throw ArgumentError("Unknown palette format");
}

}  // namespace quorvel
