#pragma once
// The import screen's settings and what follows from them: the converter for a source, the converted
// result's facts, the project name taken from the file name, and the document the project is created
// with (the converted picture and, on top, the hidden, locked reference layer with a smooth copy).

#include <memory>

#include <QString>

#include "app/src/data/projects/new_project_spec.h"
#include "core/src/io/image_import.h"
#include "core/src/model/palette.h"

namespace quorvel {

class PixelDocument;

struct ImportSettings {
  int target = 48;  // the result's longer side: 32, 48 or 64
  PalettePtr palette = Palettes::sweetie16();
  bool dither = true;

  // The converter for a source of that size: the longer side becomes target.
  PixelArtConverter converterFor(const PixelBuffer& source) const;
};

class ImportResults {
 public:
  ImportResults() = delete;

  static inline const QString kFallbackName = QStringLiteral("anh_nhap");
  static inline const QString kReferenceLayer = QStringLiteral("Tham chiếu");
  static constexpr double kReferenceOpacity = 0.3;

  // The file name up to its last "." (whole without one, or with one only at the start), or "anh_nhap"
  // when that is not a valid project name.
  static QString projectName(const QString& fileName);
  // Distinct colours with alpha above 0.
  static int usedColors(const PixelBuffer& pixels);
  // The one-frame document of two layers: the converted picture, then the reference layer "Tham chiếu" on top with the
  // source averaged to the same size, hidden, locked, at 30 %.
  static std::shared_ptr<PixelDocument> document(const PixelBuffer& source, const ImportSettings& settings);
  // The sprite project's request for that document.
  static NewProjectSpec spec(const QString& name, const PixelDocument& document, const ImportSettings& settings);
};

}  // namespace quorvel
