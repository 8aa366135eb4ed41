#pragma once
// The canvas tools: what a pointer stroke on the canvas does. Lists show them in declaration order.

#include <array>

#include <QString>

#include "app/src/commands/editor_command.h"
#include "app/src/commands/key_chord.h"
#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"
#include "design/src/qv_icon_data.h"
#include "design/src/qv_icons.h"

namespace quorvel {

enum class EditorTool { pencil, eraser, fill, picker, line, rect, ellipse, selectRect, magicWand, move, pivot, partMove };

// The command that picks the tool (whose key the shortcut table binds), whether its result depends on the
// brush size and ink, and its icon.
struct EditorToolTraits {
  EditorCommand command;
  bool usesBrush;
  const QvIconDataPtr& (*icon)();
};

inline constexpr EnumRow<EditorTool, EditorToolTraits> kEditorToolRows[] = {
    {EditorTool::pencil, "pencil", "Bút chì", {EditorCommand::pencil, true, &QvIcons::pencil}},
    {EditorTool::eraser, "eraser", "Tẩy", {EditorCommand::eraser, true, &QvIcons::eraser}},
    {EditorTool::fill, "fill", "Đổ màu", {EditorCommand::fill, false, &QvIcons::fill}},
    {EditorTool::picker, "picker", "Hút màu", {EditorCommand::picker, false, &QvIcons::eyedropper}},
    {EditorTool::line, "line", "Đường thẳng", {EditorCommand::line, true, &QvIcons::line}},
    {EditorTool::rect, "rect", "Hình chữ nhật", {EditorCommand::rect, true, &QvIcons::rectangle}},
    {EditorTool::ellipse, "ellipse", "Hình elip", {EditorCommand::ellipse, true, &QvIcons::ellipse}},
    {EditorTool::selectRect, "selectRect", "Chọn chữ nhật", {EditorCommand::selectRect, false, &QvIcons::rectangle}},
    {EditorTool::magicWand, "magicWand", "Đũa thần", {EditorCommand::magicWand, false, &QvIcons::eyedropper}},
    {EditorTool::move, "move", "Di chuyển", {EditorCommand::move, false, &QvIcons::swap}},
    {EditorTool::pivot, "pivot", "Điểm khớp", {EditorCommand::toolPivot, false, &QvIcons::plus}},
    {EditorTool::partMove, "partMove", "Di chuyển bộ phận", {EditorCommand::toolPartMove, false, &QvIcons::swap}},
};
inline constexpr EnumTable kEditorToolTable{"EditorTool", kEditorToolRows};
static_assert(kEditorToolTable.inOrder());
inline constexpr std::array<EditorTool, 12> kEditorTools = kEditorToolTable.values();

// A brush tool's label is also the undo label of its strokes.
class EditorTools : public EnumVocabulary<kEditorToolTable> {
 public:
  // The caption of the tool's key from the shortcut table, in the notation given: "B", "Shift+U".
  static QString shortcutText(EditorTool tool, KeyNotation notation);
  // The command that picks the tool.
  static EditorCommand command(EditorTool tool);
  static const QvIconDataPtr& icon(EditorTool tool);
  // True for the tools whose result depends on the brush size and ink.
  static bool usesBrush(EditorTool tool);
};

}  // namespace quorvel
