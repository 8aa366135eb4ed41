/*
 * Tracks whether the document is stored and runs the saver, one run at a time. An edit raises a
 * counter and arms the timer; the timer or a caller reaches save(), which queues behind a running
 * save or starts a new one. The outcome compares the counter with its value at the start to learn
 * whether edits came in meanwhile. Callbacks that wait on a save hold a QPointer to the
 * controller, because a save can outlive it.
 */
#include "app/src/editor/controller/editor_saving.h"

#include <exception>

#include <QPointer>

#include "app/src/async/async_value.h"
#include "app/src/async/future_from.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/stroke_tools.h"

namespace quorvel {

EditorSaving::EditorSaving(EditorController& editor, Saver saver, std::shared_ptr<EditorClock> clock)
    : EditorPart(editor),
      saver_(std::move(saver)),
      clock_(clock ? std::move(clock) : qtEditorClock()),
      status_(saver_ ? SaveStatus::saved : SaveStatus::demo) {}

void EditorSaving::markDirty() {
  if (!saver_ || core().disposed) return;
  editCount_ += 1;
  status_ = SaveStatus::dirty;
  autosave_.reset();
  if (!strokes().isStroking()) {
    autosave_ = clock_->startTimer(kAutosaveDelayMs, [this] { save(); });
  }
}

Future<void> EditorSaving::save() {
  if (!saver_) return readyFuture();
  autosave_.reset();
  if (running_) {
    QPointer<EditorController> alive(&editor());
    return running_->then([this, alive]() -> Future<void> {
      if (!alive || core().disposed) return readyFuture();
      return save();
    });
  }
  // Only saved returns early, so calling this after an error tries again.
  if (status_ == SaveStatus::saved) return readyFuture();
  return start();
}

Future<void> EditorSaving::start() {
  const std::int64_t startedAt = editCount_;
  status_ = SaveStatus::saving;
  core().changed();

  Future<void> stored = futureFrom([&] { return saver_(core().document->snapshot()); });

  Promise<void> done;
  // Set before whenDone is attached, because the callback clears it.
  running_ = done.future();
  // The part lives exactly as long as its controller: while alive holds, this is valid.
  QPointer<EditorController> alive(&editor());
  stored.whenDone([this, alive, done, startedAt](const Future<void>& result) mutable {
    if (alive) {
      running_.reset();
      if (!core().disposed) {
        if (result.hasError()) {
          status_ = SaveStatus::error;
          core().notice = QStringLiteral("Lưu thất bại: ") + errorText(result.error());
        } else {
          // Started at count 5 and finished at 6, the save leaves the document dirty: the sixth
          // edit came after the start.
          status_ = editCount_ == startedAt ? SaveStatus::saved : SaveStatus::dirty;
        }
        core().changed();
      }
    }
    // Resolved last, so a waiting save() or flush() finds running_ empty and the new status in
    // place.
    done.resolve();
  });
  return done.future();
}

Future<void> EditorSaving::flush() {
  strokes().endStroke();
  QPointer<EditorController> alive(&editor());
  auto decide = [this, alive]() -> Future<void> {
    if (!alive) return readyFuture();
    if (status_ == SaveStatus::dirty || status_ == SaveStatus::error) return save();
    return readyFuture();
  };
  if (running_) return running_->then(decide);
  return decide();
}

void EditorSaving::dispose() { autosave_.reset(); }

}  // namespace quorvel
