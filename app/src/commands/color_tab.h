#pragma once
// The tab the colour panel shows; the controller remembers it (palette at first).

#include <array>

#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class ColorTab { palette, hsv, adjust };

inline constexpr EnumRow<ColorTab> kColorTabRows[] = {
    {ColorTab::palette, "palette", "Bảng màu"},
    {ColorTab::hsv, "hsv", "Chọn HSV"},
    {ColorTab::adjust, "adjust", "Đổi màu"},
};
inline constexpr EnumTable kColorTabTable{"ColorTab", kColorTabRows};
static_assert(kColorTabTable.inOrder());
inline constexpr std::array<ColorTab, 3> kColorTabs = kColorTabTable.values();

class ColorTabs : public EnumVocabulary<kColorTabTable> {};

}  // namespace quorvel
