#pragma once
// The readers behind PaletteIO::decode, one per file form. Each returns the colours in file order and
// leaves the count check (1 to 256) to decode; each raises FormatDecodeException with its own tag.

#include <string>
#include <vector>

#include "core/src/io/bytes.h"
#include "core/src/model/rgba.h"

namespace quorvel::detail {

std::vector<Color> readHexPalette(ByteView bytes);
// A "Name:" line with text after it replaces name.
std::vector<Color> readGplPalette(ByteView bytes, std::string& name);
// RIFF when the bytes carry the RIFF "PAL " header, JASC text otherwise.
std::vector<Color> readPalPalette(ByteView bytes);
std::vector<Color> readRiffPalette(ByteView bytes);
// Distinct colours of alpha 128 or more, made opaque, in order of first appearance; stops at the
// 257th with "More than 256 colors" (tag "png").
std::vector<Color> readPngPalette(ByteView bytes);

}  // namespace quorvel::detail
