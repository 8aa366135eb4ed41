#pragma once
// The editor's history: the engine's History whose every recorded step is wrapped with the view state
// from before and after the edit, so undo and redo bring back the frame and the selection with the
// pixels. The record methods all end in push, so nothing escapes the wrapping.

#include <functional>
#include <memory>
#include <optional>

#include "app/src/editor/controller/view_state.h"
#include "core/src/history/history.h"

namespace quorvel {

class EditorCore;

// One recorded step: the inner command and the views around it. The after-view is filled in by the
// controller's next notification, when the operation that recorded the step has finished.
class EditorStep final : public HistoryCommand {
 public:
  // core must outlive the step: the history holding it belongs to the same controller.
  EditorStep(HistoryCommandPtr inner, ViewState before, EditorCore& core);

  const std::string& label() const override { return inner_->label(); }
  void undo(PixelDocument& document) const override;
  void redo(PixelDocument& document) const override;
  // What the inner command changes: the views around it change no pixels.
  StepChange change() const override { return inner_->change(); }

  const HistoryCommandPtr& inner() const { return inner_; }
  const ViewState& before() const { return before_; }
  const std::optional<ViewState>& after() const { return after_; }
  void setAfter(ViewState view) { after_ = std::move(view); }

 private:
  HistoryCommandPtr inner_;
  ViewState before_;
  std::optional<ViewState> after_;
  EditorCore& core_;
};

class EditorHistory final : public History {
 public:
  // Called with every new step once it is on the undo list.
  using OnPush = std::function<void(const std::shared_ptr<EditorStep>&)>;

  EditorHistory(EditorCore& core, OnPush onPush);

  // Wraps the command with the view from before the edit and appends it.
  void push(HistoryCommandPtr command) override;

 private:
  EditorCore& core_;
  OnPush onPush_;
};

}  // namespace quorvel
