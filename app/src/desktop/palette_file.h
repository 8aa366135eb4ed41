#pragma once
// Reading a palette file that was dropped on the window or handed to the application.

#include <QString>

#include "core/src/io/bytes.h"
#include "core/src/model/palette.h"

namespace quorvel {

// The largest text palette read by the colour-code scan; the same bound the palette codecs use.
inline constexpr std::int64_t kMaxTextPaletteBytes = 1024 * 1024;

// The most colours a text palette gives. Text lists are not held to the codecs' 256, but without a bound
// a megabyte of codes gives 150,000 colours, and a dozen such palettes outgrow the palette library's
// file; a real colour list is far shorter.
inline constexpr std::size_t kMaxTextPaletteColors = 4096;

// The palette of a file, named after the file name without its last extension. A name the palette codecs
// recognise (.hex, .gpl, .pal, .png) is decoded by them and fails as they fail. Any other file is read as
// UTF-8 text and every six-digit hexadecimal code standing as a word, with or without "#", becomes a
// colour, each colour once, in order of first appearance, at most kMaxTextPaletteColors of them. Raises
// FormatError "Không thấy mã màu" when the text has no code, and FormatDecodeException ("txt") "File too
// large" when the text is larger than kMaxTextPaletteBytes or "More than 4096 colors" past the 4096th
// distinct code.
PalettePtr parsePaletteFile(const QString& fileName, ByteView bytes);

}  // namespace quorvel
