#pragma once
// The controller's on/off settings, flipped by its toggle operation.

#include <array>

#include <QString>

#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class EditorFlag { symmetryX, symmetryY, grid, onion, pixelPerfect, dither, tiled, uiHidden, shapeFilled };

// The extra of each row: whether the flag starts on.
inline constexpr EnumRow<EditorFlag, bool> kEditorFlagRows[] = {
    {EditorFlag::symmetryX, "symmetryX", "Đối xứng X", false},
    {EditorFlag::symmetryY, "symmetryY", "Đối xứng Y", false},
    {EditorFlag::grid, "grid", "Lưới", true},
    {EditorFlag::onion, "onion", "Onion skin", false},
    {EditorFlag::pixelPerfect, "pixelPerfect", "Pixel-perfect", true},
    {EditorFlag::dither, "dither", "Dither 50%", false},
    {EditorFlag::tiled, "tiled", "Lặp ô (tiled)", false},
    {EditorFlag::uiHidden, "uiHidden", "Ẩn giao diện", false},
    {EditorFlag::shapeFilled, "shapeFilled", "Hình đặc", false},
};
inline constexpr EnumTable kEditorFlagTable{"EditorFlag", kEditorFlagRows};
static_assert(kEditorFlagTable.inOrder());
inline constexpr std::array<EditorFlag, 9> kEditorFlags = kEditorFlagTable.values();

class EditorFlags : public EnumVocabulary<kEditorFlagTable> {
 public:
  // On for grid and pixelPerfect, off for the others.
  static bool defaultOn(EditorFlag flag);
};

}  // namespace quorvel
