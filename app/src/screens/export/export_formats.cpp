/*
 * Renders a document into the bytes of one downloadable file, with one producer function per
 * format. produce is the entry point: it cleans the name, looks up the format's row and calls the
 * producer stored there. Each producer checks the pixel budget before full-size rendering, encodes
 * through the engine, and packs several files into a ZIP. Failures leave as exceptions, so a
 * returned product is complete.
 */
#include "app/src/screens/export/export_formats.h"

#include <new>

#include "app/src/data/exports/export_archive.h"
#include "app/src/data/exports/export_names.h"
#include "core/src/base/errors.h"
#include "core/src/game/sheets/parts_export.h"
#include "core/src/io/png.h"
#include "core/src/model/composite.h"
#include "core/src/model/document.h"

namespace quorvel {

namespace {

// Copies the bytes, so the result does not depend on the engine's buffer.
QByteArray toQBytes(const Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Throws the very error sizeError describes, so the screen and the export give the same reason.
// Parts do not pass through here, because sizeError returns null for them.
void checkSize(const PixelDocument& document, const ExportChoices& choices) {
  if (const std::exception_ptr error = choices.sizeError(document.width, document.height, document.frameCount())) {
    std::rethrow_exception(error);
  }
}

ExportProduct produceSheet(const PixelDocument& document, const ExportChoices& choices, const QString& name) {
  checkSize(document, choices);
  std::vector<ExportFile> files =
      Exporter::exportSheet(document, choices.options(), choices.meta, choices.sheetBase(name).toStdString());
  // A lone file is handed over as it is, more than one as a ZIP. The extension, however, comes
  // from choices.meta through sheetIsZip(), so the number of files and that rule have to stay in
  // step.
  if (files.size() == 1) return {choices.fileName(name), toQBytes(files.front().bytes)};
  return {choices.fileName(name), toQBytes(ExportArchive::zip(std::move(files)))};
}

ExportProduct produceGif(const PixelDocument& document, const ExportChoices& choices, const QString& name) {
  checkSize(document, choices);
  return {choices.fileName(name), toQBytes(Exporter::gif(document, choices.options()))};
}

// One frame at a time: each enlarged frame is encoded and let go before the next is rendered, so the
// archive never holds more than one full-size image.
ExportProduct produceFrames(const PixelDocument& document, const ExportChoices& choices, const QString& name) {
  checkSize(document, choices);
  const ExportOptions options = choices.options();
  const std::string base = name.toStdString();
  std::vector<ExportFile> files;
  // Entries are numbered from 0, as in name_0.png. The encoded PNGs do collect in memory until the
  // archive is built; only the raw images are released on each turn.
  for (int frame = 0; frame < document.frameCount(); ++frame) {
    const PixelBufferPtr image =
        Exporter::render(*Compositor::renderFrame(document, frame), options.scale, options.background);
    files.push_back(ExportFile{base + "_" + std::to_string(frame) + ".png", Png::encode(*image)});
  }
  return {choices.fileName(name), toQBytes(ExportArchive::zip(std::move(files)))};
}

// The parts are cut once at scale 1 to learn their sheets' sizes; every side grows by the scale, so the
// full-size total is known before anything full-size is made.
ExportProduct produceParts(const PixelDocument& document, const ExportChoices& choices, const QString& name) {
  // Collected once and used for both measuring and exporting, so the two passes cover the same
  // nodes.
  const std::vector<LayerNodePtr> nodes = partsOf(document, choices.scope);
  // Without any visible part there would be nothing to put in the archive.
  if (nodes.empty()) throw StateError("Không có bộ phận nào đang hiện");
  ExportOptions unscaled = choices.options();
  unscaled.scale = 1;
  std::int64_t pixels = 0;
  for (const Part& part : PartsExporter::build(document, unscaled, nodes)) {
    // One factor is widened first so that the product is computed in 64 bits.
    pixels += std::int64_t{part.sheet->width()} * part.sheet->height();
  }
  // Both sides grow, so the area grows by the square: 10,000 pixels at scale 4 become 160,000.
  pixels *= std::int64_t{choices.scale} * choices.scale;
  if (pixels > kMaxExportPixels) throw StateError(pixelBudgetError(pixels));
  std::vector<ExportFile> files =
      PartsExporter::exportParts(document, choices.options(), choices.meta, name.toStdString(), nodes);
  return {choices.fileName(name), toQBytes(ExportArchive::zip(std::move(files)))};
}

}  // namespace

const std::array<ExportFormatRow, 4>& ExportFormats::rows() {
  // Built on the first call and kept, so references to its rows stay valid. The rows must follow
  // the order of the ExportFormat enumerators, because of() uses the enum value as an index: parts
  // is 3 and reads the fourth row.
  static const std::array<ExportFormatRow, 4> table{{
      {ExportFormat::sheet, "Sprite sheet", ".png + .json", produceSheet},
      {ExportFormat::gif, "GIF động", ".gif", produceGif},
      {ExportFormat::frames, "PNG từng khung", ".zip", produceFrames},
      {ExportFormat::parts, "Theo bộ phận", ".zip + .json", produceParts},
  }};
  return table;
}

const ExportFormatRow& ExportFormats::of(ExportFormat format) { return rows()[static_cast<std::size_t>(format)]; }

// The labels are plain char literals with Vietnamese text, so they are decoded as UTF-8.
QString ExportFormats::label(ExportFormat format) { return QString::fromUtf8(of(format).label); }

QString ExportFormats::scopeLabel(PartsScope scope) {
  return scope == PartsScope::layers ? QStringLiteral("Từng lớp") : QStringLiteral("Theo nhóm");
}

ExportProduct ExportFormats::produce(const PixelDocument& document, const ExportChoices& choices,
                                     const QString& name) {
  try {
    // The name starts every file name, entries and the names metadata gives them included.
    return of(choices.format).produce(document, choices, ExportNames::safe(name));
  } catch (const std::bad_alloc&) {
    // Running out of memory in any producer becomes an error with a readable text; other
    // exceptions pass through unchanged.
    throw StateError("Không đủ bộ nhớ để xuất");
  }
}

}  // namespace quorvel
