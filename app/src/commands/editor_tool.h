#pragma once
// The canvas tools: what a pointer stroke on the canvas does. Lists show them in declaration order.

#include <array>
#include <string_view>

#include <QString>

#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"
#include "design/src/qv_icon_data.h"
#include "design/src/qv_icons.h"

namespace quorvel {

enum class EditorTool { pencil, eraser, fill, picker, line, rect, ellipse, selectRect, magicWand, move, pivot, partMove };

// The key cap of a tool's shortcut, whether its result depends on the brush size and ink, and its icon.
struct EditorToolTraits {
  std::string_view shortcut;
  bool usesBrush;
  const QvIconDataPtr& (*icon)();
};

inline constexpr EnumRow<EditorTool, EditorToolTraits> kEditorToolRows[] = {
    {EditorTool::pencil, "pencil", "Bút chì", {"B", true, &QvIcons::pencil}},
    {EditorTool::eraser, "eraser", "Tẩy", {"E", true, &QvIcons::eraser}},
    {EditorTool::fill, "fill", "Đổ màu", {"G", false, &QvIcons::fill}},
    {EditorTool::picker, "picker", "Hút màu", {"I", false, &QvIcons::eyedropper}},
    {EditorTool::line, "line", "Đường thẳng", {"L", true, &QvIcons::line}},
    {EditorTool::rect, "rect", "Hình chữ nhật", {"U", true, &QvIcons::rectangle}},
    {EditorTool::ellipse, "ellipse", "Hình elip", {"⇧U", true, &QvIcons::ellipse}},
    {EditorTool::selectRect, "selectRect", "Chọn chữ nhật", {"M", false, &QvIcons::rectangle}},
    {EditorTool::magicWand, "magicWand", "Đũa thần", {"W", false, &QvIcons::eyedropper}},
    {EditorTool::move, "move", "Di chuyển", {"V", false, &QvIcons::swap}},
    {EditorTool::pivot, "pivot", "Điểm khớp", {"K", false, &QvIcons::plus}},
    {EditorTool::partMove, "partMove", "Di chuyển bộ phận", {"N", false, &QvIcons::swap}},
};
inline constexpr EnumTable kEditorToolTable{"EditorTool", kEditorToolRows};
static_assert(kEditorToolTable.inOrder());
inline constexpr std::array<EditorTool, 12> kEditorTools = kEditorToolTable.values();

// A brush tool's label is also the undo label of its strokes.
class EditorTools : public EnumVocabulary<kEditorToolTable> {
 public:
  // The key cap of the tool's shortcut ("B", "⇧U").
  static QString shortcutText(EditorTool tool);
  static const QvIconDataPtr& icon(EditorTool tool);
  // True for the tools whose result depends on the brush size and ink.
  static bool usesBrush(EditorTool tool);
};

}  // namespace quorvel
