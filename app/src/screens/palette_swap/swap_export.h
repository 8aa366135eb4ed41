#pragma once
// The colour-variant export: one row sprite sheet (every frame side by side, scale 1, no padding) of the
// base sprite and of each variant, then the stacked sheet of all of them (the base on top), packed into
// one ZIP. Pure work over its own copy of the document: made on a worker, it touches no file.

#include <memory>
#include <vector>

#include <QString>

#include "core/src/game/export/export_file.h"
#include "core/src/io/bytes.h"
#include "core/src/model/color_variant.h"
#include "core/src/model/document.h"

namespace quorvel {

class SwapExport {
 public:
  SwapExport() = delete;

  // What the export needs, copied on the UI thread when it starts: a snapshot of the document, never the
  // live one.
  struct Input {
    std::shared_ptr<const PixelDocument> document;
    std::vector<ColorVariant> variants;
    QString displayName;
  };

  // The sheets in order (base, each variant, the stacked sheet) with unique entry names. SheetSizeError
  // "Sheet <W>x<H> exceeds 16384 px" when a sheet or the stacked sheet would pass the exporter's side
  // limit, before that sheet is allocated.
  static std::vector<ExportFile> files(const Input& input);
  // The ZIP of files (PNG entries stored).
  static Bytes archive(const Input& input);
};

}  // namespace quorvel
