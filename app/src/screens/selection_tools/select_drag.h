#pragma once
// The selection screen's pointer rules, apart from any widget: a rectangle drag (corners clamped to the
// canvas, selected on release, one clicked pixel when nothing moved), a magic-wand tap, and a move drag
// that shifts the floating selection cell by cell (the first step lifts the selected pixels).

#include <optional>

#include "app/src/screens/selection_tools/select_tool.h"
#include "core/src/model/points.h"

namespace quorvel {

class EditorController;

class SelectDrag {
 public:
  // The controller must outlive this object.
  explicit SelectDrag(EditorController& editor) : editor_(&editor) {}

  void setEditor(EditorController& editor) { editor_ = &editor; }

  void down(PixelPoint cell, SelectTool tool);
  void move(PixelPoint cell, SelectTool tool);
  void up(SelectTool tool, bool add);
  void tap(PixelPoint cell, SelectTool tool, bool add);

  // The rectangle being dragged, both corners inside the canvas, or none.
  const std::optional<PixelPoint>& anchor() const { return anchor_; }
  const std::optional<PixelPoint>& dragEnd() const { return dragEnd_; }
  const std::optional<PixelPoint>& lastMove() const { return lastMove_; }

 private:
  PixelPoint clamped(PixelPoint cell) const;
  bool hasSelection() const;

  EditorController* editor_;
  std::optional<PixelPoint> anchor_;
  std::optional<PixelPoint> dragEnd_;
  std::optional<PixelPoint> lastMove_;
};

// True when the controller has a selection with at least one selected cell.
bool hasSelectedCells(const EditorController& editor);

}  // namespace quorvel
