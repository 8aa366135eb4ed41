#pragma once
// The names of the colour-variant screen: the file each card stands for, the rule a new variant's name
// must pass, and the entry names of the export archive.

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/src/model/color_variant.h"

namespace quorvel {

class SwapNames {
 public:
  SwapNames() = delete;

  // The base sprite's file (v below 0): "<display name>.png"; variant v's: "<display name>_<slug>.png".
  // The display name itself is not slugged, only made a safe file name (ExportNames::safe), here and in
  // the two names below. v past the end counts as the base sprite.
  static QString fileOf(const QString& displayName, const std::vector<ColorVariant>& variants, int v);
  // "<display name>_variants.png": the stacked sheet of every variant.
  static QString stackedFile(const QString& displayName);
  // "<display name>_variants.zip".
  static QString archiveFile(const QString& displayName);

  // The error for a new variant's trimmed name, or none: empty "Không được để trống"; a name whose slug
  // is "variants" (the stacked sheet's) "Tên này dành cho sheet gộp"; a name whose slug another
  // variant's name already has "Trùng tên tệp với biến thể đã có".
  static std::optional<QString> newNameError(const QString& name, const std::vector<ColorVariant>& variants);

  // The names made unique in order: a name already taken earlier (compared without case, as on the file
  // systems archives are unpacked onto) gets "_2", "_3"… before its extension, skipping any name taken.
  static QStringList uniqueEntries(const QStringList& names);
};

}  // namespace quorvel
