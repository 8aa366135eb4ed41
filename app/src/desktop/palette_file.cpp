/*
 * Turns a file's bytes into a palette by one of two routes: a name with a known palette format
 * goes to the codecs, anything else to a text scan for colour codes. The file name chooses the
 * route and also names the palette.
 */
#include "app/src/desktop/palette_file.h"

#include <string>
#include <vector>

#include <QRegularExpression>
#include <QSet>

#include "core/src/base/errors.h"
#include "core/src/io/palette_io.h"

namespace quorvel {

namespace {

// The file name up to its last "."; the whole name when the "." opens it or there is none.
QString paletteNameOf(const QString& fileName) {
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  // "a.b.txt" gives "a.b"; ".txt" has its dot at 0 and stays whole.
  return dot > 0 ? fileName.left(dot) : fileName;
}

PalettePtr scanColourCodes(const std::string& name, ByteView bytes) {
  if (static_cast<std::int64_t>(bytes.size()) > kMaxTextPaletteBytes) {
    throw FormatDecodeException("txt", "File too large", ReadFailure::fileTooLarge);
  }
  // Malformed UTF-8 becomes replacement characters, which never form part of a code.
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                                         static_cast<qsizetype>(bytes.size()));
  // The word boundaries reject longer runs: "#aabbccdd" gives no colour at all, not its first six
  // digits.
  static const QRegularExpression kCode(QStringLiteral("#?\\b([0-9a-fA-F]{6})\\b"));
  std::vector<std::string> colours;
  QSet<QString> seen;
  for (auto it = kCode.globalMatch(text); it.hasNext();) {
    // Lower case makes "#FF0000" and "ff0000" the same colour.
    const QString code = QLatin1Char('#') + it.next().captured(1).toLower();
    if (seen.contains(code)) continue;
    // Tested after the duplicate check, so repeated codes do not count toward the limit.
    if (colours.size() == kMaxTextPaletteColors) throw FormatDecodeException("txt", "More than 4096 colors", ReadFailure::tooManyColors);
    seen.insert(code);
    colours.push_back(code.toStdString());
  }
  if (colours.empty()) throw FormatError("Không thấy mã màu", {}, ReadFailure::noColorCodes);
  return Palette::fromHex(name, colours);
}

}  // namespace

PalettePtr parsePaletteFile(const QString& fileName, ByteView bytes) {
  const std::string name = paletteNameOf(fileName).toStdString();
  if (const auto format = paletteFormatFromFileName(fileName.toStdString())) {
    return PaletteIO::decode(bytes, *format, name);
  }
  return scanColourCodes(name, bytes);
}

}  // namespace quorvel
