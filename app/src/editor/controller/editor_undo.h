#pragma once
// Undo and redo as the editor performs them: a running stroke ends first, the step's view comes back
// with its pixels, and the rest of the controller's state is brought in line with the document. Also
// where the editor session hears of every recorded step.

#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "app/src/editor/controller/editor_history.h"
#include "app/src/editor/controller/editor_part.h"

namespace quorvel {

class EditorUndo final : public EditorPart {
 public:
  using StepListener = std::function<void(const QString& label)>;

  explicit EditorUndo(EditorController& editor);

  EditorHistory& history() { return history_; }
  const EditorHistory& history() const { return history_; }
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }
  // Each answers whether a step was undone (redone). A step that fails leaves a notice. Undo while a
  // selection floats cancels it instead (and answers true); redo drops it first.
  bool undo();
  bool redo();

  // Told the label of every recorded step (the session's timelapse and automatic versions).
  void setStepListener(StepListener listener) { stepListener_ = std::move(listener); }
  // Gives the newest step, while it waits, the view its operation left.
  void completeStep(const ViewState& view);
  // What the step that the running operation recorded changes; nothing before it records one (and once
  // the operation has notified).
  std::optional<StepChange> recordedChange() const;
  // Brings frame, layer, picks, selection and ramps in line with a document the history (or a restore)
  // changed underneath, and redraws everything.
  void afterHistory();

 private:
  bool move(bool forward);

  EditorHistory history_;
  std::shared_ptr<EditorStep> pendingStep_;
  StepListener stepListener_;
};

}  // namespace quorvel
