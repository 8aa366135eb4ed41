// Fuzz target for the palette file readers: any input, read as each of the four formats, either gives a
// palette of 1 to 256 opaque colours or fails with a FormatDecodeException; a palette read from a text
// form reads back unchanged from what the writer makes of it.
#include <cstdint>
#include <cstdlib>

#include "core/src/base/errors.h"
#include "core/src/io/palette_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  const ByteView bytes(data, size);
  for (const PaletteFormat format : kPaletteFormats) {
    PalettePtr palette;
    try {
      palette = PaletteIO::decode(bytes, format, "fuzz");
    } catch (const FormatDecodeException&) {
      continue;
    }
    const auto& colors = palette->colors();
    if (colors.empty() || colors.size() > PaletteIO::kMaxColors) std::abort();
    for (const Color c : colors) {
      if (Rgba::alpha(c) != 255) std::abort();
    }
    if (format == PaletteFormat::png) continue;  // the PNG codec has a fuzz target of its own
    const PalettePtr again = PaletteIO::decode(PaletteIO::encode(*palette, format), format, "fuzz");
    if (again->colors() != colors) std::abort();
    if (format == PaletteFormat::gpl && again->name() != palette->name()) std::abort();
  }
  return 0;
}
