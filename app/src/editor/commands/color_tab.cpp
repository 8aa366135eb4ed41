#include "app/src/editor/commands/color_tab.h"

namespace quorvel {

QString ColorTabs::name(ColorTab tab) {
  switch (tab) {
    case ColorTab::palette: return QStringLiteral("palette");
    case ColorTab::hsv: return QStringLiteral("hsv");
    case ColorTab::adjust: return QStringLiteral("adjust");
  }
  return QStringLiteral("palette");
}

QString ColorTabs::text(ColorTab tab) { return QStringLiteral("ColorTab.") + name(tab); }

QString ColorTabs::label(ColorTab tab) {
  switch (tab) {
    case ColorTab::palette: return QStringLiteral("Bảng màu");
    case ColorTab::hsv: return QStringLiteral("Chọn HSV");
    case ColorTab::adjust: return QStringLiteral("Đổi màu");
  }
  return QStringLiteral("Bảng màu");
}

}  // namespace quorvel
