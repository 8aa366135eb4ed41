/*
 * Turns a sprite and its colour variants into PNG files and packs them into a ZIP. files renders
 * the base sheet, then one sheet per recoloured copy, joins them into a single tall image and
 * encodes everything. The sheets and names lists run in step: index 0 is the base, index k is
 * variant k - 1, and the stacked sheet's name comes last.
 */
#include "app/src/screens/palette_swap/swap_export.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/src/data/exports/export_archive.h"
#include "app/src/screens/palette_swap/swap_names.h"
#include "core/src/color/indexed.h"
#include "core/src/game/sheets/sprite_sheet_export.h"
#include "core/src/io/png.h"

namespace quorvel {

namespace {

// The document with the variant's map applied to every distinct buffer, whatever the locks.
PixelDocumentPtr recoloured(const PixelDocument& document, const ColorVariant& variant) {
  PixelDocumentPtr copy = document.snapshot();
  // Distinct buffers only, so none is recoloured twice: with a map of A → B and B → C, a second
  // pass would carry A on to C.
  for (const PixelBufferPtr& buffer : copy->uniqueBuffers()) replaceColors(*buffer, variant.map());
  return copy;
}

// The sheets one above the other, each at row offset k × its height. Checked against the exporter's side
// limit before anything is allocated.
PixelBufferPtr stack(const std::vector<PixelBufferPtr>& sheets) {
  // Needs at least one sheet, and all of one width: files renders them from the same frames with
  // the same options.
  const std::int64_t width = sheets.front()->width();
  std::int64_t height = 0;
  for (const PixelBufferPtr& sheet : sheets) height += sheet->height();
  if (width > Exporter::kMaxSheetSide || height > Exporter::kMaxSheetSide) {
    throw SheetSizeError::spriteSheet(width, height);
  }
  auto stacked = std::make_shared<PixelBuffer>(static_cast<int>(width), static_cast<int>(height));
  Color* out = stacked->data();
  std::int64_t row = 0;
  for (const PixelBufferPtr& sheet : sheets) {
    const std::int64_t count = std::int64_t(sheet->width()) * sheet->height();
    // Rows are contiguous and equally wide, so a sheet is copied in one block: after a sheet 10
    // wide and 4 high, the next starts at pixel 40.
    std::memcpy(out + row * width, std::as_const(*sheet).data(), static_cast<std::size_t>(count) * sizeof(Color));
    row += sheet->height();
  }
  stacked->touch();
  return stacked;
}

}  // namespace

std::vector<ExportFile> SwapExport::files(const Input& input) {
  const PixelDocument& document = *input.document;
  ExportOptions options;
  options.scale = 1;
  options.layout = SheetLayout::row;
  options.padding = 0;
  std::vector<PixelBufferPtr> sheets{Exporter::spriteSheet(document, options).image};
  for (const ColorVariant& variant : input.variants) {
    sheets.push_back(Exporter::spriteSheet(*recoloured(document, variant), options).image);
  }
  const PixelBufferPtr stacked = stack(sheets);

  QStringList names;
  // k - 1 is -1 for the first sheet, which fileOf answers with the base sprite's name.
  for (int k = 0; k < static_cast<int>(sheets.size()); ++k) names << SwapNames::fileOf(input.displayName, input.variants, k - 1);
  names << SwapNames::stackedFile(input.displayName);
  names = SwapNames::uniqueEntries(names);

  std::vector<ExportFile> files;
  for (std::size_t k = 0; k < sheets.size(); ++k) files.push_back({names[qsizetype(k)].toStdString(), Png::encode(*sheets[k])});
  files.push_back({names.back().toStdString(), Png::encode(*stacked)});
  return files;
}

Bytes SwapExport::archive(const Input& input) { return ExportArchive::zip(files(input)); }

}  // namespace quorvel
