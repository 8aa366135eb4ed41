/*
 * Carries an edit from its preamble to its announcement. mutate settles unfinished work and
 * remembers the view, the history records a step that takes this view as its before-view, and
 * changed completes the step, forgets the view and notifies. Pixel edits also pass through
 * reportCelChange or pixelsChanged, so that the composites and frame counters are right before
 * listeners redraw.
 */
#include "app/src/editor/controller/editor_core.h"

#include <algorithm>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_saving.h"
#include "app/src/editor/controller/editor_undo.h"
#include "app/src/editor/controller/stroke_tools.h"

namespace quorvel {

// Members are initialized in declaration order, so document is ready for composites and for the
// clamp. The clamp needs at least one leaf. With three leaves, 7 becomes 2 and -1 becomes 0.
EditorCore::EditorCore(EditorController& editor, PixelDocumentPtr doc, int activeLayer, QString documentName)
    : EditorPart(editor),
      document(std::move(doc)),
      name(std::move(documentName)),
      composites(document),
      layer(std::clamp(activeLayer, 0, document->layerCount() - 1)) {}

ViewState EditorCore::viewState() const {
  return ViewState{frame, document->layers()[static_cast<std::size_t>(layer)], picked, selection};
}

void EditorCore::restoreView(const ViewState& view) {
  selection = view.selection;
  frame = view.frame;
  // The view keeps the layer by identity because its number may have changed. EditorStep therefore
  // restores the document first and the view second.
  const int leaf = document->indexOfLayer(view.layer);
  if (leaf >= 0) layer = leaf;
  picked = view.picked;
}

void EditorCore::rememberView() {
  // The first view wins, so nested calls to mutate keep the view from before the outer edit.
  if (!pendingView_) pendingView_ = viewState();
}

void EditorCore::changed() {
  undoPart().completeStep(viewState());
  // Cleared before the signal, so that a listener that starts an edit does not inherit this edit's
  // view.
  pendingView_.reset();
  if (!disposed) emit editor().changed();
}

void EditorCore::mutate() {
  strokes().cancelStroke();
  editor().dropFloating();
  // Comes last because the drop can record a step and call changed, which would clear a view
  // remembered earlier.
  rememberView();
}

void EditorCore::setNotice(const QString& text) {
  notice = text;
  changed();
}

void EditorCore::pixelsChanged(std::optional<int> onlyFrame) {
  // Widened before invalidating: if frame 2 shares a buffer with frame 4, both composites are
  // stale.
  if (onlyFrame && hasLinks(*onlyFrame)) onlyFrame.reset();
  composites.invalidate(onlyFrame);
  announcePixels(onlyFrame);
}

void EditorCore::reportCelChange(const PixelBufferPtr& buffer, std::int64_t since, bool recorded) {
  OptionalBounds rect;
  if (recorded) {
    const std::optional<StepChange> change = undoPart().recordedChange();
    // Without the one patched cel, the cache finds the change itself.
    if (!change || change->cels.size() != 1) return;
    rect = change->cels.front().area;
  }
  composites.changed(buffer, since, rect);
}

void EditorCore::announcePixels(std::optional<int> onlyFrame) {
  if (onlyFrame && hasLinks(*onlyFrame)) onlyFrame.reset();
  revision += 1;
  if (onlyFrame) {
    bumpFrameRevision(*onlyFrame);
  } else {
    for (auto& r : frameRevisions) r += 1;
  }
  saving().markDirty();
  changed();
}

bool EditorCore::hasLinks(int f) const {
  const PixelDocument& doc = *document;
  for (int j = 0; j < doc.layerCount(); ++j) {
    const PixelBufferPtr& buffer = doc.buffer(f, j);
    for (int i = 0; i < doc.frameCount(); ++i) {
      // Links are found by buffer identity, and only within the same leaf.
      if (i != f && doc.buffer(i, j) == buffer) return true;
    }
  }
  return false;
}

bool EditorCore::editMeta(const QString& label, const std::function<void()>& edit) {
  return recordMeta([&] { return undoPart().history().editMeta(*document, label.toStdString(), edit); });
}

bool EditorCore::recordMeta(const std::function<bool()>& record) {
  mutate();
  const bool recorded = record();
  if (recorded) {
    revision += 1;
    saving().markDirty();
  }
  // Runs even when nothing was recorded, otherwise the view remembered by mutate would leak into a
  // later step.
  changed();
  return recorded;
}

QString lockedLayerNotice(const std::string& layerName) {
  return QStringLiteral("Lớp \"") + QString::fromStdString(layerName) + QStringLiteral("\" đang khoá");
}

QString hiddenLayerNotice(const std::string& layerName) {
  return QStringLiteral("Lớp \"") + QString::fromStdString(layerName) + QStringLiteral("\" đang ẩn — bật hiện để vẽ");
}

bool EditorCore::checkLayer() {
  const std::string& layerName = document->layers()[static_cast<std::size_t>(layer)]->name;
  // A layer that is both locked and hidden gets the locked notice.
  if (document->isLayerLocked(layer)) {
    setNotice(lockedLayerNotice(layerName));
    return false;
  }
  if (!document->isLayerVisible(layer)) {
    setNotice(hiddenLayerNotice(layerName));
    return false;
  }
  return true;
}

bool EditorCore::editLayer(const QString& label, const std::function<void(PixelBuffer&)>& edit) {
  if (!checkLayer()) return false;
  const PixelBufferPtr buffer = document->buffer(frame, layer);
  // Read before the edit, as the cache needs the revision the change started from.
  const std::int64_t since = buffer->revision();
  const bool edited = undoPart().history().editCel(*document, frame, layer, label.toStdString(), edit);
  if (edited) {
    reportCelChange(buffer, since, true);
    announcePixels(frame);
  }
  return edited;
}

SelectionPtr EditorCore::celSelection(const SelectionPtr& canvasSelection) const {
  if (!canvasSelection) return nullptr;
  const CelPtr& cel = document->cel(frame, layer);
  if (cel->dx() == 0 && cel->dy() == 0) return canvasSelection;
  // With the cel at (3, -2), canvas cell (5, 5) becomes cel cell (2, 7).
  return shifted(*canvasSelection, -cel->dx(), -cel->dy());
}

SelectionPtr EditorCore::shifted(const Selection& selection, int dx, int dy) {
  const int w = selection.width();
  const int h = selection.height();
  auto out = std::make_shared<Selection>(w, h);
  const auto& from = selection.mask();
  auto& to = out->mask();
  for (int y = 0; y < h; ++y) {
    const int ty = y + dy;
    if (ty < 0 || ty >= h) continue;
    for (int x = 0; x < w; ++x) {
      const int tx = x + dx;
      // Without this test, a cell pushed past the right edge would land at the start of the next
      // row.
      if (tx < 0 || tx >= w) continue;
      if (from[static_cast<std::size_t>(y) * w + x] != 0) to[static_cast<std::size_t>(ty) * w + tx] = 1;
    }
  }
  return out;
}

}  // namespace quorvel
