#pragma once
// How the all-tools sheet is shown: its looks, and where a layout places it. Named here, below the
// editor, so that the layouts (which own each placement) and the sheet's panels share one vocabulary.

#include <optional>

#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

// How the all-tools sheet is shown: rising from the bottom, sliding in from the side, or in a panel.
enum class FeatureVariant { sheet, drawer, panel };

// Where a layout shows the all-tools sheet. A sheet uses heightFactor (of the window height), a drawer
// width (logical pixels) and avoidFold (the drawer must not reach across the fold line).
struct FeatureSheetPlacement {
  FeatureVariant variant = FeatureVariant::sheet;
  std::optional<double> heightFactor;
  std::optional<double> width;
  bool avoidFold = false;

  friend bool operator==(const FeatureSheetPlacement&, const FeatureSheetPlacement&) = default;
};

inline constexpr EnumRow<FeatureVariant> kFeatureVariantRows[] = {
    {FeatureVariant::sheet, "sheet"},
    {FeatureVariant::drawer, "drawer"},
    {FeatureVariant::panel, "panel"},
};
inline constexpr EnumTable kFeatureVariantTable{"FeatureVariant", kFeatureVariantRows};
static_assert(kFeatureVariantTable.inOrder());

class FeatureVariants : public EnumVocabulary<kFeatureVariantTable> {};

}  // namespace quorvel
