/*
 * Translates pointer steps, given in canvas cells, into editor calls. A rectangle is only
 * remembered by down() and move() and reaches the editor in up(), while a move drag sends each
 * step at once and the wand acts in tap() alone. A move() or up() without a matching down() finds
 * no stored point and changes nothing in the editor.
 */
#include "app/src/screens/selection_tools/select_drag.h"

#include <algorithm>

#include "app/src/editor/controller/editor_controller.h"
#include "core/src/model/selection.h"

namespace quorvel {

bool hasSelectedCells(const EditorController& editor) {
  const auto& selection = editor.selection();
  return selection && !selection->isEmpty();
}

bool SelectDrag::hasSelection() const { return hasSelectedCells(*editor_); }

// On a canvas 32 wide, x = 40 becomes 31 and x = -3 becomes 0. Width and height must be at least
// 1, or std::clamp gets reversed bounds.
PixelPoint SelectDrag::clamped(PixelPoint cell) const {
  const PixelDocument& document = editor_->document();
  return {std::clamp(cell.x, 0, document.width - 1), std::clamp(cell.y, 0, document.height - 1)};
}

void SelectDrag::down(PixelPoint cell, SelectTool tool) {
  switch (tool) {
    case SelectTool::rect:
      anchor_ = clamped(cell);
      dragEnd_ = anchor_;
      return;
    case SelectTool::move:
      // Not clamped, so a drag can go on past the canvas edge without losing distance.
      if (hasSelection()) lastMove_ = cell;
      return;
    case SelectTool::wand:
      return;
  }
}

void SelectDrag::move(PixelPoint cell, SelectTool tool) {
  if (tool == SelectTool::rect && anchor_) {
    dragEnd_ = clamped(cell);
  } else if (tool == SelectTool::move && lastMove_ && !(*lastMove_ == cell)) {
    // The editor gets the difference from the last cell: (5, 5) to (8, 4) sends (3, -1).
    const PixelPoint from = *lastMove_;
    lastMove_ = cell;
    editor_->floatMove(cell.x - from.x, cell.y - from.y);
  }
}

void SelectDrag::up(SelectTool tool, bool add) {
  // Copied before the reset, so the drag is already over when selectRect runs. Releasing with
  // another tool drops the rectangle.
  const std::optional<PixelPoint> anchor = anchor_;
  const std::optional<PixelPoint> end = dragEnd_;
  anchor_.reset();
  dragEnd_.reset();
  lastMove_.reset();
  if (tool == SelectTool::rect && anchor && end) editor_->selectRect(anchor->x, anchor->y, end->x, end->y, add);
}

void SelectDrag::tap(PixelPoint cell, SelectTool tool, bool add) {
  if (tool == SelectTool::wand) editor_->selectMagic(cell.x, cell.y, add);
}

}  // namespace quorvel
