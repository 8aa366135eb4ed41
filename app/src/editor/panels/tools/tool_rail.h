#pragma once
// The narrow bar at the left of the main editor layout: the seven drawing tools, the primary-colour chip
// and undo and redo. It chooses its look from the height it gets on every resize (regular, compact, or
// compact and scrolling; ToolRailArrangement) and shows the controller of the nearest editor scope
// through its buttons, which follow every notification in place. It keeps no editing state.

#include <array>

#include <QWidget>

#include "app/src/commands/editor_tool.h"
#include "app/src/editor/panels/tools/tool_rail_arrangement.h"

class QScrollArea;

namespace quorvel {

class ToolRail final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDefaultWidth = 76;
  // The tools on the rail, top to bottom.
  static constexpr std::array<EditorTool, ToolRailArrangement::kToolCount> kTools = {
      EditorTool::pencil, EditorTool::eraser, EditorTool::fill,   EditorTool::picker,
      EditorTool::line,   EditorTool::rect,   EditorTool::ellipse};

  // Placed under an editor scope (its buttons join it, see EditorButton). Fills the height it is given;
  // its width is fixed.
  explicit ToolRail(int width = kDefaultWidth, QWidget* parent = nullptr);

  // The height the content needs with the flexible space at zero: 520 compact, 648 regular.
  static int railHeight(bool compact);

  const ToolRailArrangement& arrangement() const { return arrangement_; }
  QScrollArea* scrollArea() const { return scroll_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Column;

  void arrange();

  ToolRailArrangement arrangement_;
  QScrollArea* scroll_;
  Column* column_;
};

}  // namespace quorvel
