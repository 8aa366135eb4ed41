#include "app/src/editor/commands/editor_flag.h"

namespace quorvel {
namespace {

struct FlagInfo {
  const char* name;
  const char* label;
  bool defaultOn;
};

// Indexed by the enumeration's value.
constexpr std::array<FlagInfo, kEditorFlags.size()> kInfo = {{
    {"symmetryX", "Đối xứng X", false},
    {"symmetryY", "Đối xứng Y", false},
    {"grid", "Lưới", true},
    {"onion", "Onion skin", false},
    {"pixelPerfect", "Pixel-perfect", true},
    {"dither", "Dither 50%", false},
    {"tiled", "Lặp ô (tiled)", false},
    {"uiHidden", "Ẩn giao diện", false},
    {"shapeFilled", "Hình đặc", false},
}};

const FlagInfo& info(EditorFlag flag) { return kInfo[static_cast<std::size_t>(flag)]; }

}  // namespace

QString EditorFlags::name(EditorFlag flag) { return QString::fromUtf8(info(flag).name); }
QString EditorFlags::text(EditorFlag flag) { return QStringLiteral("EditorFlag.") + name(flag); }
QString EditorFlags::label(EditorFlag flag) { return QString::fromUtf8(info(flag).label); }
bool EditorFlags::defaultOn(EditorFlag flag) { return info(flag).defaultOn; }

}  // namespace quorvel
