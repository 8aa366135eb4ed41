// The palette file readers. Text files are at most PaletteIO::kMaxFileBytes (checked by decode), so
// every list built here is bounded by the input size.
#include <cstring>
#include <unordered_set>
#include <utility>

#include "core/src/io/palette_io.h"
#include "core/src/io/palette_readers.h"
#include "core/src/io/palette_text.h"
#include "core/src/io/png.h"

namespace quorvel::detail {

namespace {

constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kHexDigits = 6;

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Red, green and blue from the first three fields of a GIMP or JASC colour line; nothing when there
// are fewer fields or a channel is not a whole number 0..255. Further fields (a name) are ignored.
std::optional<Color> channelLine(std::string_view trimmed) {
  const auto fields = splitSpace(trimmed);
  if (fields.size() < 3) return std::nullopt;
  std::int64_t channels[3];
  for (int i = 0; i < 3; ++i) {
    const auto value = parseWholeNumber(fields[static_cast<std::size_t>(i)]);
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    channels[i] = *value;
  }
  return Rgba::fromChannels(channels[0], channels[1], channels[2]);
}

Color colorLineOrFail(std::string_view trimmed, const std::string& tag) {
  const auto color = channelLine(trimmed);
  if (!color) throw FormatDecodeException(tag, quotedLineMessage("Bad color line ", trimmed), ReadFailure::badColorLine);
  return *color;
}

bool isRiff(ByteView bytes) {
  return bytes.size() >= kRiffHeaderBytes && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
         std::memcmp(bytes.data() + 8, "PAL ", 4) == 0;
}

std::vector<Color> readJascPalette(ByteView bytes) {
  const std::string tag = "pal";
  const PaletteText text(bytes, tag);
  const auto& lines = text.lines();
  if (lines.size() < 3 || trimSpace(lines[0]) != "JASC-PAL") {
    throw FormatDecodeException(tag, "Missing JASC-PAL header", ReadFailure::missingHeader);
  }
  // The second line is the version ("0100"); readers in the wild do not check it either.
  const auto count = parseWholeNumber(trimSpace(lines[2]));
  if (!count || *count < 0 || *count > static_cast<std::int64_t>(PaletteIO::kMaxColors)) {
    throw FormatDecodeException(tag, "Bad color count", ReadFailure::badColorCount);
  }
  std::vector<std::string_view> colorLines;
  for (std::size_t i = 3; i < lines.size() && static_cast<std::int64_t>(colorLines.size()) < *count; ++i) {
    const auto trimmed = trimSpace(lines[i]);
    if (!trimmed.empty()) colorLines.push_back(trimmed);
  }
  if (static_cast<std::int64_t>(colorLines.size()) < *count) {
    throw FormatDecodeException(tag, "Expected " + std::to_string(*count) + " colors", ReadFailure::missingColorLines);
  }
  std::vector<Color> colors;
  colors.reserve(colorLines.size());
  for (const auto line : colorLines) colors.push_back(colorLineOrFail(line, tag));
  return colors;
}

}  // namespace

std::vector<Color> readHexPalette(ByteView bytes) {
  const std::string tag = "hex";
  const PaletteText text(bytes, tag);
  std::vector<Color> colors;
  for (const auto line : text.lines()) {
    const auto trimmed = trimSpace(line);
    if (trimmed.empty() || startsWith(trimmed, ";") || startsWith(trimmed, "//")) continue;
    auto digits = trimmed;
    if (startsWith(digits, "#")) digits.remove_prefix(1);
    // Six bytes of hex digits are six characters; any non-ASCII text fails parseHex as well.
    if (digits.size() != kHexDigits) throw FormatDecodeException(tag, quotedLineMessage("Bad line ", trimmed), ReadFailure::badColorLine);
    try {
      colors.push_back(Rgba::parseHex(digits));
    } catch (const FormatError&) {
      throw FormatDecodeException(tag, quotedLineMessage("Bad line ", trimmed), ReadFailure::badColorLine);
    }
  }
  return colors;
}

std::vector<Color> readGplPalette(ByteView bytes, std::string& name) {
  const std::string tag = "gpl";
  const PaletteText text(bytes, tag);
  const auto& lines = text.lines();
  if (lines.empty() || trimSpace(lines[0]) != "GIMP Palette") {
    throw FormatDecodeException(tag, "Missing \"GIMP Palette\" header", ReadFailure::missingHeader);
  }
  std::vector<Color> colors;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto trimmed = trimSpace(lines[i]);
    if (trimmed.empty() || startsWith(trimmed, "#")) continue;
    if (startsWith(trimmed, "Name:")) {
      const auto value = trimSpace(trimmed.substr(5));
      if (!value.empty()) name.assign(value);
      continue;
    }
    if (startsWith(trimmed, "Columns:")) continue;
    colors.push_back(colorLineOrFail(trimmed, tag));
  }
  return colors;
}

std::vector<Color> readPalPalette(ByteView bytes) {
  return isRiff(bytes) ? readRiffPalette(bytes) : readJascPalette(bytes);
}

std::vector<Color> readRiffPalette(ByteView bytes) {
  // Behind the "RIFF" tag, the RIFF size (not checked: writers disagree on it) and the "PAL " form.
  ByteReader reader(bytes, "pal", kRiffHeaderBytes);
  while (reader.remaining() >= 8) {
    const ByteView chunkTag = reader.bytes(4);
    const std::int64_t size = reader.u32le();
    if (std::memcmp(chunkTag.data(), "data", 4) != 0) {
      reader.skip(size + (size & 1));  // chunks are padded to an even size
      continue;
    }
    reader.skip(2);  // palette version
    const std::uint32_t count = reader.u16le();
    // The count is at most 65535, so this reservation is bounded; entries are read one by one.
    reader.need(static_cast<std::int64_t>(count) * 4);
    std::vector<Color> colors;
    colors.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint32_t red = reader.u8();
      const std::uint32_t green = reader.u8();
      const std::uint32_t blue = reader.u8();
      reader.skip(1);  // flags
      colors.push_back(Rgba::fromChannels(red, green, blue));
    }
    return colors;
  }
  throw FormatDecodeException("pal", "RIFF palette has no data chunk", ReadFailure::noColorData);
}

std::vector<Color> readPngPalette(ByteView bytes) {
  const PixelBufferPtr image = Png::decode(bytes);
  std::vector<Color> colors;
  std::unordered_set<Color> seen;
  for (const Color pixel : std::as_const(*image).pixels()) {
    if (Rgba::alpha(pixel) < 128) continue;
    const Color color = pixel | 0xFF000000u;
    if (!seen.insert(color).second) continue;
    if (colors.size() == PaletteIO::kMaxColors) throw FormatDecodeException("png", "More than 256 colors", ReadFailure::tooManyColors);
    colors.push_back(color);
  }
  return colors;
}

}  // namespace quorvel::detail
