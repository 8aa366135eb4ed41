#pragma once
// The selection and the editor's own clipboard: select all, invert, deselect, rectangle and magic-wand
// selections, copy, cut, paste and delete of the selected pixels of the active cel, and nudging pixels
// by whole cells. Selection changes are never history steps; the pixel edits are one step each, and
// every step keeps the selection from before and after it. The clipboard is not the system's and does
// not outlive the controller.

#include <optional>

#include "app/src/editor/controller/editor_part.h"
#include "app/src/editor/controller/view_state.h"
#include "core/src/edit/floating_selection.h"

namespace quorvel {

class SelectionEdits final : public EditorPart {
 public:
  explicit SelectionEdits(EditorController& editor) : EditorPart(editor) {}

  // The copied pixels with the place they were copied from (cel coordinates), or none.
  const std::optional<FloatingSelection>& clipboard() const { return clipboard_; }

  void selectAll();
  // No selection counts as an empty one, so inverting it selects everything.
  void invertSelection();
  // Nothing at all when there is no selection.
  void deselect();
  // Corners in any order, clamped to the canvas; with add, joined to the current selection.
  void selectRect(int x0, int y0, int x1, int y1, bool add);
  // The 4-connected area of exactly the colour under (x, y) in the flattened current frame; nothing off
  // the canvas.
  void selectMagic(int x, int y, bool add);

  // The selected pixels of the active cel into the clipboard, on any layer. Notice "Đã sao chép", or
  // "Chưa chọn vùng nào" without a selected cell.
  void copySelection();
  // Copies, then clears the selected pixels as the step "Cắt". The clipboard is filled even when the
  // layer then refuses. False when nothing was cleared.
  bool cutSelection();
  // The clipboard onto the active cel as the step "Dán", its top-left at the hovered cell (else where it
  // was copied from); the opaque pasted pixels become the selection. Notice "Bộ nhớ tạm trống" when the
  // clipboard is empty. False when nothing was pasted.
  bool paste();
  // Clears the selected pixels as the step "Xoá vùng chọn"; nothing without a selected cell.
  bool deleteSelection();
  // Moves the selected pixels and the selection, or without a selection the whole cel, by (dx, dy) as the
  // step "Dịch pixel"; what leaves the canvas is lost. An empty selection does nothing.
  bool nudge(int dx, int dy);

 private:
  // The current selection when it selects at least one cell.
  bool hasSelectedCells() const;
  void setSelection(Selection selection, bool add);

  std::optional<FloatingSelection> clipboard_;
};

// A mask in a cel's coordinates moved to the canvas by the cel's offset (dx, dy), cells pushed off the
// canvas dropped, as the controller keeps selections: none when nothing is left selected.
SelectionPtr celMaskOnCanvas(const Selection& celMask, int dx, int dy);

}  // namespace quorvel
