/*
 * Maps a tool id to a factory function through a constant table and builds the matching tool
 * object. The id's numeric value is the row index, so the order of the rows matters, and a
 * compile-time check compares them with the list of editor tools. The caller owns the object it
 * gets.
 */
#include "app/src/editor/controller/tools/tool_registry.h"

#include <array>
#include <cstddef>

#include "app/src/editor/controller/tools/ellipse_tool.h"
#include "app/src/editor/controller/tools/fill_tool.h"
#include "app/src/editor/controller/tools/line_tool.h"
#include "app/src/editor/controller/tools/magic_wand_tool.h"
#include "app/src/editor/controller/tools/move_tool.h"
#include "app/src/editor/controller/tools/part_move_tool.h"
#include "app/src/editor/controller/tools/pencil_tool.h"
#include "app/src/editor/controller/tools/picker_tool.h"
#include "app/src/editor/controller/tools/pivot_tool.h"
#include "app/src/editor/controller/tools/rect_tool.h"
#include "app/src/editor/controller/tools/select_rect_tool.h"

namespace quorvel {
namespace {

using MakeTool = std::unique_ptr<CanvasTool> (*)(EditorController& editor, EditorTool tool);

// Gives each tool class a plain function of the same signature, so that a constexpr table can hold
// pointers to them.
template <class Tool>
std::unique_ptr<CanvasTool> makeTool(EditorController& editor, EditorTool tool) {
  return std::make_unique<Tool>(editor, tool);
}

struct ToolRow {
  EditorTool tool;
  MakeTool make;
};

// One row per tool, in the enum's order.
constexpr ToolRow kToolRows[] = {
    {EditorTool::pencil, &makeTool<PencilTool>},
    {EditorTool::eraser, &makeTool<PencilTool>},
    {EditorTool::fill, &makeTool<FillTool>},
    {EditorTool::picker, &makeTool<PickerTool>},
    {EditorTool::line, &makeTool<LineTool>},
    {EditorTool::rect, &makeTool<RectTool>},
    {EditorTool::ellipse, &makeTool<EllipseTool>},
    {EditorTool::selectRect, &makeTool<SelectRectTool>},
    {EditorTool::magicWand, &makeTool<MagicWandTool>},
    {EditorTool::move, &makeTool<MoveTool>},
    {EditorTool::pivot, &makeTool<PivotTool>},
    {EditorTool::partMove, &makeTool<PartMoveTool>},
};

// Compares the lengths first, so the loop cannot index past kEditorTools.
constexpr bool everyToolInOrder() {
  if (std::size(kToolRows) != kEditorTools.size()) return false;
  for (std::size_t i = 0; i < std::size(kToolRows); ++i) {
    if (kToolRows[i].tool != kEditorTools[i]) return false;
  }
  return true;
}
static_assert(everyToolInOrder(), "a canvas tool without its row, or rows out of the enum's order");

}  // namespace

std::unique_ptr<CanvasTool> makeCanvasTool(EditorController& editor, EditorTool tool) {
  const auto i = static_cast<std::size_t>(tool);
  // A value outside the enum (a cast from a stored integer) takes the first row, as the tool table does.
  const ToolRow& row = kToolRows[i < std::size(kToolRows) ? i : 0];
  // Passes the row's id, not the argument: a stray id of 40 takes row 0 and the tool is told it is
  // the pencil. The id also matters to PencilTool, which serves two rows.
  return row.make(editor, row.tool);
}

}  // namespace quorvel
