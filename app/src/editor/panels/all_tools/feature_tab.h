#pragma once
// The tabs of the all-tools sheet in their order, and how a route names a tab and a look of the sheet.

#include <array>
#include <optional>

#include <QString>

#include "app/src/commands/feature_sheet_placement.h"
#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class FeatureTab { draw, color, layer, frame, game };

inline constexpr EnumRow<FeatureTab> kFeatureTabRows[] = {
    {FeatureTab::draw, "draw", "Vẽ"},      {FeatureTab::color, "color", "Màu"}, {FeatureTab::layer, "layer", "Lớp"},
    {FeatureTab::frame, "frame", "Khung"}, {FeatureTab::game, "game", "Game"},
};
inline constexpr EnumTable kFeatureTabTable{"FeatureTab", kFeatureTabRows};
static_assert(kFeatureTabTable.inOrder());
inline constexpr std::array<FeatureTab, 5> kFeatureTabs = kFeatureTabTable.values();

class FeatureTabs : public EnumVocabulary<kFeatureTabTable> {
 public:
  // The tab whose name is exactly name ("layer"; "Layer" is none); none for an absent name.
  static std::optional<FeatureTab> byName(const std::optional<QString>& name);
  // The same for the sheet's looks: "sheet", "drawer", "panel".
  static std::optional<FeatureVariant> variantByName(const std::optional<QString>& name);
};

}  // namespace quorvel
