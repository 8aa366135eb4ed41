#include "app/src/editor/controller/editor_undo.h"

#include <algorithm>
#include <exception>

#include "app/src/editor/controller/editor_colors.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/stroke_tools.h"

namespace quorvel {

EditorUndo::EditorUndo(EditorController& editor)
    : EditorPart(editor), history_(core(), [this](const std::shared_ptr<EditorStep>& step) {
        pendingStep_ = step;
        if (stepListener_) stepListener_(QString::fromStdString(step->label()));
      }) {}

void EditorUndo::completeStep(const ViewState& view) {
  if (!pendingStep_) return;
  pendingStep_->setAfter(view);
  pendingStep_.reset();
}

std::optional<StepChange> EditorUndo::recordedChange() const {
  if (!pendingStep_) return std::nullopt;
  return pendingStep_->change();
}

bool EditorUndo::undo() { return move(false); }
bool EditorUndo::redo() { return move(true); }

bool EditorUndo::move(bool forward) {
  strokes().cancelStroke();
  if (editor().floatingActive()) {
    if (!forward) {
      editor().cancelFloating();
      return true;
    }
    editor().dropFloating();
  }
  PixelDocument& doc = *core().document;
  const SwatchesPtr swatchesBefore = doc.swatches;
  bool moved = false;
  std::optional<QString> failure;
  try {
    moved = forward ? history_.redo(doc) : history_.undo(doc);
  } catch (const std::exception& error) {
    // The step is off its list; what it managed to change stays, so the views still follow.
    failure = QString::fromUtf8(error.what());
    moved = true;
  }
  if (!moved) return false;
  if (failure) core().notice = failure;
  // The swatch note reports what the last colour operation did to the custom colours ("Đã tạo dải 7 bậc
  // cho …"); once a history move replaces them, it speaks of colours that are no longer there.
  if (doc.swatches != swatchesBefore) colors().setSwatchNote(std::nullopt);
  afterHistory();
  return !failure;
}

void EditorUndo::afterHistory() {
  EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  c.frame = std::clamp(c.frame, 0, doc.frameCount() - 1);
  c.layer = std::clamp(c.layer, 0, doc.layerCount() - 1);
  std::erase_if(c.picked, [&](const LayerNodePtr& node) { return !doc.containsNode(node); });
  if (c.selection && (c.selection->width() != doc.width || c.selection->height() != doc.height)) {
    c.selection.reset();
  }
  colors().rebuildRamps();
  c.pixelsChanged();
}

}  // namespace quorvel
