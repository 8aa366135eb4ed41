/*
 * Runs a painting stroke on one cel, in that cel's coordinates. begin fixes the cel and its
 * selection, and each move to a new cell paints and pings the pulse. end records a step against
 * startCopy, while cancel copies it back; both release the cel and then notify the listeners.
 */
#include "app/src/editor/controller/tools/painting_tool.h"

#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_pulse.h"
#include "app/src/editor/controller/editor_saving.h"
#include "app/src/editor/controller/editor_undo.h"

namespace quorvel {

bool PaintingTool::begin(PixelPoint p) {
  EditorCore& c = core();
  if (!c.checkLayer()) return false;
  const PixelDocument& doc = *c.document;
  const CelPtr& active = doc.cel(c.frame, c.layer);
  cel_ = StrokeCel{c.frame, c.layer, PixelPoint{active->dx(), active->dy()}, c.celSelection(c.selection)};
  target_ = doc.editableBuffer(cel_.frame, cel_.layer);
  // Read before the first paint, so the later report covers the whole stroke.
  startRevision_ = target_->revision();
  // Canvas cell (10, 6) in a cel at offset (4, 1) becomes (6, 5).
  const PixelPoint first{p.x - cel_.offset.x, p.y - cel_.offset.y};
  startAt(first);
  if (paintFirst(first)) return true;
  releaseCel();
  return false;
}

void PaintingTool::started() {
  // The brush writes the array directly: the touch makes its pixels visible to the caches by revision.
  // The cached flattened frame stays; the stroke's end tells the cache where it painted.
  target_->touch();
  core().announcePixels(cel_.frame);
}

void PaintingTool::move(PixelPoint p) {
  const PixelPoint at{p.x - cel_.offset.x, p.y - cel_.offset.y};
  if (!advanceTo(at)) return;
  paintTo(at);
  target_->touch();
  EditorCore& c = core();
  c.revision += 1;
  c.bumpFrameRevision(cel_.frame);
  saving().markDirty();
  pulse().ping();
}

void PaintingTool::end() {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  const bool stepRecorded = undoPart().history().recordCel(doc, cel_.frame, cel_.layer, startCopy(), stepLabel());
  // Without a step the hook is skipped, so the move tool leaves the selection where it was.
  if (stepRecorded) recorded();
  target_->touch();
  c.reportCelChange(target_, startRevision_, stepRecorded);
  // Linked frames show the same cel, so their revisions must advance too.
  for (int f : doc.linkedFrames(cel_.frame, cel_.layer)) c.bumpFrameRevision(f);
  releaseCel();
  if (stepRecorded) saving().markDirty();
  c.revision += 1;
  c.changed();
}

void PaintingTool::cancel() {
  target_->copyFrom(startCopy());
  target_->touch();
  EditorCore& c = core();
  c.reportCelChange(target_, startRevision_, false);
  c.revision += 1;
  c.bumpFrameRevision(cel_.frame);
  saving().markDirty();
  releaseCel();
  c.changed();
}

// Callers do this after their last use of target_, which is null afterwards.
void PaintingTool::releaseCel() {
  target_.reset();
  cel_.selection.reset();
}

std::string PaintingTool::stepLabel() const { return EditorTools::label(tool()).toStdString(); }

}  // namespace quorvel
