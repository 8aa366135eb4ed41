/*
 * Replaces the selection and runs the clipboard and nudge edits on the active cel. The stored
 * selection is in canvas coordinates and is converted with celSelection just before pixels are
 * read or written. Changes to the selection go between mutate and changed, and they swap in a new
 * shared mask instead of altering the current one; pixel edits hand a lambda to editLayer and
 * return its answer. Because mutate can itself replace the selection, masks and offsets for an
 * edit are read only after it.
 */
#include "app/src/editor/controller/selection_edits.h"

#include "app/src/editor/controller/editor_core.h"
#include "core/src/edit/clipboard.h"
#include "core/src/edit/transform.h"
#include "core/src/render/composite_cache.h"

namespace quorvel {
namespace {

const QString kNothingSelected = QStringLiteral("Chưa chọn vùng nào");

}  // namespace

// With the cel at offset (5, -4), mask cell (2, 3) would land on canvas cell (7, -1) and is
// dropped.
SelectionPtr celMaskOnCanvas(const Selection& celMask, int dx, int dy) {
  SelectionPtr out = (dx == 0 && dy == 0) ? std::make_shared<const Selection>(celMask)
                                          : EditorCore::shifted(celMask, dx, dy);
  // Null and an empty mask are not the same to callers: nudge moves the whole cel when the
  // selection is null but does nothing when it is empty.
  if (out->isEmpty()) return nullptr;
  return out;
}

// An existing mask may still be empty, for example after inverting a selection of the whole
// canvas, so testing the pointer alone is not enough.
bool SelectionEdits::hasSelectedCells() const {
  const SelectionPtr& selection = core().selection;
  return selection && !selection->isEmpty();
}

// Expects the caller to have called mutate before and to call changed after. The join is made in a
// copy because the current mask is shared and const, so whoever still holds the old pointer keeps
// the old cells.
void SelectionEdits::setSelection(Selection selection, bool add) {
  EditorCore& c = core();
  if (add && c.selection) {
    Selection joined = c.selection->copy();
    joined.combine(selection);
    selection = std::move(joined);
  }
  c.selection = std::make_shared<const Selection>(std::move(selection));
}

void SelectionEdits::selectAll() {
  EditorCore& c = core();
  c.mutate();
  c.selection = std::make_shared<const Selection>(Selection::all(c.document->width, c.document->height));
  c.changed();
}

void SelectionEdits::invertSelection() {
  EditorCore& c = core();
  c.mutate();
  Selection inverted = c.selection ? c.selection->copy() : Selection(c.document->width, c.document->height);
  // Any nonzero cell counts as selected, so the result holds only 0 and 1.
  for (std::uint8_t& cell : inverted.mask()) cell = cell != 0 ? 0 : 1;
  c.selection = std::make_shared<const Selection>(std::move(inverted));
  c.changed();
}

void SelectionEdits::deselect() {
  EditorCore& c = core();
  // Leaving before mutate keeps a needless deselect from dropping a floating selection or
  // notifying anyone.
  if (!c.selection) return;
  c.mutate();
  c.selection.reset();
  c.changed();
}

void SelectionEdits::selectRect(int x0, int y0, int x1, int y1, bool add) {
  EditorCore& c = core();
  c.mutate();
  setSelection(Selection::rect(c.document->width, c.document->height, x0, y0, x1, y1), add);
  c.changed();
}

void SelectionEdits::selectMagic(int x, int y, bool add) {
  EditorCore& c = core();
  // Checked before mutate, so a click off the canvas leaves the current selection alone even when
  // add is false.
  if (x < 0 || y < 0 || x >= c.document->width || y >= c.document->height) return;
  c.mutate();
  setSelection(Selection::magicWand(*c.composites.frame(c.frame), x, y), add);
  c.changed();
}

void SelectionEdits::copySelection() {
  EditorCore& c = core();
  if (!hasSelectedCells()) {
    c.setNotice(kNothingSelected);
    return;
  }
  clipboard_ = Clipboard::copy(*c.document->buffer(c.frame, c.layer), *c.celSelection(c.selection));
  c.setNotice(QStringLiteral("Đã sao chép"));
}

bool SelectionEdits::cutSelection() {
  EditorCore& c = core();
  if (!hasSelectedCells()) {
    c.setNotice(kNothingSelected);
    return false;
  }
  c.mutate();
  // The drop of a floating selection inside mutate may have replaced the selection.
  if (!hasSelectedCells()) return false;
  const SelectionPtr celSelection = c.celSelection(c.selection);
  // The pixels must be copied before editLayer clears them.
  clipboard_ = Clipboard::copy(*c.document->buffer(c.frame, c.layer), *celSelection);
  return c.editLayer(QStringLiteral("Cắt"),
                     [&](PixelBuffer& buffer) { Clipboard::deleteSelection(buffer, *celSelection); });
}

bool SelectionEdits::paste() {
  EditorCore& c = core();
  if (!clipboard_) {
    c.setNotice(QStringLiteral("Bộ nhớ tạm trống"));
    return false;
  }
  c.mutate();
  // Refusing here, before the selection is replaced, keeps the old selection when the layer cannot
  // be edited.
  if (!c.checkLayer()) return false;
  const CelPtr& cel = c.document->cel(c.frame, c.layer);
  const int dx = cel->dx();
  const int dy = cel->dy();
  // The hovered cell is in canvas coordinates and the paste in the cel's: hovering (10, 6) over a
  // cel at offset (3, -2) pastes at (7, 8).
  const FloatingSelection pasted = c.hover ? Clipboard::paste(*clipboard_, c.hover->x - dx, c.hover->y - dy)
                                           : Clipboard::paste(*clipboard_);
  c.selection = celMaskOnCanvas(pasted.maskOn(c.document->width, c.document->height), dx, dy);
  const bool pastedAny = c.editLayer(QStringLiteral("Dán"), [&](PixelBuffer& buffer) { pasted.dropOnto(buffer); });
  c.setNotice(QStringLiteral("Đã dán"));
  return pastedAny;
}

bool SelectionEdits::deleteSelection() {
  EditorCore& c = core();
  if (!hasSelectedCells()) return false;
  c.mutate();
  // Asked again because mutate may have replaced the selection; the first check avoids calling
  // mutate for nothing.
  if (!hasSelectedCells()) return false;
  const SelectionPtr celSelection = c.celSelection(c.selection);
  return c.editLayer(QStringLiteral("Xoá vùng chọn"),
                     [&](PixelBuffer& buffer) { Clipboard::deleteSelection(buffer, *celSelection); });
}

bool SelectionEdits::nudge(int dx, int dy) {
  EditorCore& c = core();
  c.mutate();
  const QString label = QStringLiteral("Dịch pixel");
  if (!c.selection) {
    return c.editLayer(label, [&](PixelBuffer& buffer) { buffer.copyFrom(*Transforms::shift(buffer, dx, dy)); });
  }
  // The layer is checked before the selection moves, so the mask cannot move away from pixels that
  // stay put.
  if (c.selection->isEmpty() || !c.checkLayer()) return false;
  // Taken before the selection is replaced below, since the lift needs the mask at its old place.
  const SelectionPtr celSelection = c.celSelection(c.selection);
  SelectionPtr moved = EditorCore::shifted(*c.selection, dx, dy);
  if (moved->isEmpty()) moved.reset();
  c.selection = moved;
  const bool edited = c.editLayer(label, [&](PixelBuffer& buffer) {
    std::optional<FloatingSelection> lifted = FloatingSelection::lift(buffer, *celSelection);
    if (!lifted) return;
    lifted->moveBy(dx, dy);
    lifted->dropOnto(buffer);
  });
  // Called whatever editLayer answered, because the selection has moved even if no pixel was
  // edited.
  c.changed();
  return edited;
}

}  // namespace quorvel
