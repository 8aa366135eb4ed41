/*
 * Turns an optional route name into a tab or a sheet look through the enum tables, passing an
 * absent name on as nullopt.
 */
#include "app/src/editor/panels/all_tools/feature_tab.h"

namespace quorvel {

std::optional<FeatureTab> FeatureTabs::byName(const std::optional<QString>& name) {
  if (!name) return std::nullopt;
  return kFeatureTabTable.fromName(name->toStdString());
}

std::optional<FeatureVariant> FeatureTabs::variantByName(const std::optional<QString>& name) {
  if (!name) return std::nullopt;
  return kFeatureVariantTable.fromName(name->toStdString());
}

}  // namespace quorvel
