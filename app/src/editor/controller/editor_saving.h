#pragma once
// The save state machine and the autosave: every change marks the document dirty and restarts a
// 1500 ms timer (never during a stroke); its expiry, the save command and the final flush call the
// saver, one save at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/src/async/future.h"
#include "app/src/editor/controller/document_saver.h"
#include "app/src/editor/controller/editor_clock.h"
#include "app/src/editor/controller/editor_part.h"
#include "app/src/editor/controller/save_status.h"
#include "core/src/model/document.h"

namespace quorvel {

class EditorSaving final : public EditorPart {
 public:
  using Saver = DocumentSaver;

  static constexpr int kAutosaveDelayMs = 1500;

  EditorSaving(EditorController& editor, Saver saver, std::shared_ptr<EditorClock> clock);

  bool hasSaver() const { return static_cast<bool>(saver_); }
  SaveStatus status() const { return status_; }
  bool isAutosaveArmed() const { return autosave_ != nullptr; }
  const std::shared_ptr<EditorClock>& clock() const { return clock_; }

  // A change happened: dirty, and the autosave timer restarted unless a stroke runs. Notifies nobody;
  // does nothing on a demo or a disposed controller.
  void markDirty();
  // Stores the document unless storage already holds it; waits for a running save first. Never fails:
  // a saver's failure becomes the status error and the notice "Lưu thất bại: " + its text.
  Future<void> save();
  // Ends a running stroke, waits for a running save, then saves when the document is dirty or the last
  // save failed, so nothing is lost when the controller is let go.
  Future<void> flush();
  // Cancels the autosave timer; a running save finishes without touching the controller.
  void dispose();

 private:
  Future<void> start();

  Saver saver_;
  std::shared_ptr<EditorClock> clock_;
  SaveStatus status_;
  std::int64_t editCount_ = 0;
  std::unique_ptr<EditorTimer> autosave_;
  // Completes once the running save's outcome is in the status.
  std::optional<Future<void>> running_;
};

}  // namespace quorvel
