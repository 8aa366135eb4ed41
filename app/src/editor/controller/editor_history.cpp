/*
 * Wraps each pushed command with the view from before its edit, and on undo or redo runs the
 * command first so that the view's layer is looked up in the restored document.
 */
#include "app/src/editor/controller/editor_history.h"

#include "app/src/editor/controller/editor_core.h"

namespace quorvel {

EditorStep::EditorStep(HistoryCommandPtr inner, ViewState before, EditorCore& core)
    : inner_(std::move(inner)), before_(std::move(before)), core_(core) {}

void EditorStep::undo(PixelDocument& document) const {
  inner_->undo(document);
  core_.restoreView(before_);
}

void EditorStep::redo(PixelDocument& document) const {
  inner_->redo(document);
  // A step whose after-view was not filled in falls back to its before-view.
  core_.restoreView(after_ ? *after_ : before_);
}

EditorHistory::EditorHistory(EditorCore& core, OnPush onPush) : core_(core), onPush_(std::move(onPush)) {}

void EditorHistory::push(HistoryCommandPtr command) {
  auto step = std::make_shared<EditorStep>(std::move(command), core_.beforeView(), core_);
  History::push(step);
  if (onPush_) onPush_(step);
}

}  // namespace quorvel
