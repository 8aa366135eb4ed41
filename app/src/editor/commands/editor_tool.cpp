#include "app/src/editor/commands/editor_tool.h"

#include "design/src/qv_icons.h"

namespace quorvel {
namespace {

struct ToolInfo {
  const char* name;
  const char* label;
  const char* shortcut;
  bool usesBrush;
};

// Indexed by the enumeration's value.
constexpr std::array<ToolInfo, kEditorTools.size()> kInfo = {{
    {"pencil", "Bút chì", "B", true},
    {"eraser", "Tẩy", "E", true},
    {"fill", "Đổ màu", "G", false},
    {"picker", "Hút màu", "I", false},
    {"line", "Đường thẳng", "L", true},
    {"rect", "Hình chữ nhật", "U", true},
    {"ellipse", "Hình elip", "⇧U", true},
    {"selectRect", "Chọn chữ nhật", "M", false},
    {"magicWand", "Đũa thần", "W", false},
    {"move", "Di chuyển", "V", false},
    {"pivot", "Điểm khớp", "K", false},
    {"partMove", "Di chuyển bộ phận", "N", false},
}};

const ToolInfo& info(EditorTool tool) { return kInfo[static_cast<std::size_t>(tool)]; }

}  // namespace

QString EditorTools::name(EditorTool tool) { return QString::fromUtf8(info(tool).name); }
QString EditorTools::text(EditorTool tool) { return QStringLiteral("EditorTool.") + name(tool); }
QString EditorTools::label(EditorTool tool) { return QString::fromUtf8(info(tool).label); }
QString EditorTools::shortcutText(EditorTool tool) { return QString::fromUtf8(info(tool).shortcut); }
bool EditorTools::usesBrush(EditorTool tool) { return info(tool).usesBrush; }

const QvIconDataPtr& EditorTools::icon(EditorTool tool) {
  switch (tool) {
    case EditorTool::pencil: return QvIcons::pencil();
    case EditorTool::eraser: return QvIcons::eraser();
    case EditorTool::fill: return QvIcons::fill();
    case EditorTool::picker:
    case EditorTool::magicWand: return QvIcons::eyedropper();
    case EditorTool::line: return QvIcons::line();
    case EditorTool::rect:
    case EditorTool::selectRect: return QvIcons::rectangle();
    case EditorTool::ellipse: return QvIcons::ellipse();
    case EditorTool::move:
    case EditorTool::partMove: return QvIcons::swap();
    case EditorTool::pivot: return QvIcons::plus();
  }
  return QvIcons::pencil();
}

}  // namespace quorvel
