#pragma once
// The tab the colour panel shows; the controller remembers it (palette at first).

#include <array>

#include <QString>

namespace quorvel {

enum class ColorTab { palette, hsv, adjust };

inline constexpr std::array<ColorTab, 3> kColorTabs = {ColorTab::palette, ColorTab::hsv, ColorTab::adjust};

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
