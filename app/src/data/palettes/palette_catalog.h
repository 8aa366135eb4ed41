#pragma once
// The fixed catalogue of curated palettes that the palette screens browse, with the order of
// similarity the palette detail screen suggests from.

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/src/model/palette.h"

namespace quorvel {

struct CatalogPalette {
  QString id;  // a lower-case ASCII slug
  PalettePtr palette;
  QStringList tags;
  QString source;
  QString license;
};

class PaletteCatalog {
 public:
  virtual ~PaletteCatalog() = default;
  // Every entry in catalogue order.
  virtual const std::vector<CatalogPalette>& all() const = 0;
  // The first entry with the id, or nothing.
  virtual std::optional<CatalogPalette> byId(const QString& id) const = 0;
  // Every entry: the target first (by id), then by descending score, ties in catalogue order. The score
  // is 100 per tag shared with the target minus the difference in colour count.
  virtual std::vector<CatalogPalette> similar(const CatalogPalette& target) const = 0;
};

// The four palettes that ship with the application, built once on first use and shared.
class BundledPaletteCatalog : public PaletteCatalog {
 public:
  const std::vector<CatalogPalette>& all() const override;
  std::optional<CatalogPalette> byId(const QString& id) const override;
  std::vector<CatalogPalette> similar(const CatalogPalette& target) const override;
};

}  // namespace quorvel
