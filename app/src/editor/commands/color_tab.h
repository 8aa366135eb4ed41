#pragma once
// The tab the colour panel shows; the controller remembers it (palette at first).

#include <array>

#include <QString>

#include "core/src/util/enum_table.h"

namespace quorvel {

enum class ColorTab { palette, hsv, adjust };

inline constexpr EnumTable kColorTabTable{"ColorTab", std::to_array<EnumRow<ColorTab>>({
    {ColorTab::palette, "palette", "Bảng màu"},
    {ColorTab::hsv, "hsv", "Chọn HSV"},
    {ColorTab::adjust, "adjust", "Đổi màu"},
})};
static_assert(kColorTabTable.inOrder());
inline constexpr std::array<ColorTab, 3> kColorTabs = kColorTabTable.values();

class ColorTabs {
 public:
  ColorTabs() = delete;
  static int index(ColorTab tab) { return static_cast<int>(tab); }
  static QString name(ColorTab tab);
  // "ColorTab.hsv".
  static QString text(ColorTab tab);
  static QString label(ColorTab tab);
};

}  // namespace quorvel
