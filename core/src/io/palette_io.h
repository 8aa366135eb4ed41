#pragma once
// Palette files shared with other paint programs: hex lists, GIMP palettes, JASC and RIFF ".pal" files
// and PNG images whose colours make the palette. RIFF is read only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/io/bytes.h"
#include "core/src/model/palette.h"

namespace quorvel {

// The order is fixed: file names are matched against the extensions in this order.
enum class PaletteFormat { hex, gpl, pal, png };
inline constexpr std::array<PaletteFormat, 4> kPaletteFormats = {PaletteFormat::hex, PaletteFormat::gpl,
                                                                 PaletteFormat::pal, PaletteFormat::png};

// "hex", "gpl", "pal", "png": also the tag of every FormatDecodeException its reader raises.
std::string_view paletteFormatName(PaletteFormat format);
// The name with a leading dot: ".hex", ".gpl", ".pal", ".png".
std::string_view paletteFormatExtension(PaletteFormat format);
// The format whose extension (dot included) ends the lower-cased name, or nothing.
std::optional<PaletteFormat> paletteFormatFromFileName(std::string_view fileName);

class PaletteIO {
 public:
  PaletteIO() = delete;

  static constexpr std::size_t kMaxColors = 256;
  // Text and RIFF palettes larger than this are refused before anything is read: real ones are a few
  // kilobytes. PNG palettes are bounded by the PNG decoder's own limits.
  static constexpr std::int64_t kMaxFileBytes = 1024 * 1024;

  // A palette of 1 to 256 opaque colours in file order, named defaultName (GIMP files may name it
  // themselves). Every failure is a FormatDecodeException tagged with the format's name, except PNG
  // damage, which keeps the PNG decoder's own tag.
  static PalettePtr decode(ByteView bytes, PaletteFormat format, const std::string& defaultName);

  // The file's bytes. Only the PNG form refuses a palette without colours (ArgumentError "Empty palette").
  static Bytes encode(const Palette& palette, PaletteFormat format);
};

}  // namespace quorvel
