#pragma once
// Builds editor controllers for tests: a small document, a fake clock that moves only when told, a
// saver that records what it was given and completes when the test says, and counters of the
// controller's two notifiers.

#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QObject>

#include "app/src/async/future.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_history.h"
#include "app/src/editor/controller/editor_pulse.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/fake_editor_clock.h"
#include "core/src/model/document.h"

namespace quorvel::test {

// A saver whose calls the test sees and settles: each call is kept with its snapshot; with autoComplete
// it succeeds (or fails with failText) at once, else it waits for complete or fail.
class RecordingSaver {
 public:
  bool autoComplete = true;
  std::string failText;  // non-empty: every call fails with this text

  EditorController::Saver saver() {
    return [this](PixelDocumentPtr snapshot) {
      snapshots.push_back(snapshot);
      Promise<void> promise;
      if (autoComplete) {
        settle(promise);
      } else {
        pending_.push_back(promise);
      }
      return promise.future();
    };
  }

  int calls() const { return static_cast<int>(snapshots.size()); }
  // Settles the oldest waiting call as failText says, then runs its continuations.
  void completeNext() {
    Promise<void> promise = pending_.front();
    pending_.erase(pending_.begin());
    settle(promise);
    drainEvents();
  }
  int waiting() const { return static_cast<int>(pending_.size()); }

  std::vector<PixelDocumentPtr> snapshots;

 private:
  void settle(Promise<void>& promise) {
    if (failText.empty()) {
      promise.resolve();
    } else {
      promise.reject(std::make_exception_ptr(std::runtime_error(failText)));
    }
  }
  std::vector<Promise<void>> pending_;
};

// Counts the controller's changed signals and the pulse's pings.
struct NotifyCounts {
  int changed = 0;
  int pulses = 0;
};

inline std::shared_ptr<NotifyCounts> countNotifications(EditorController& editor) {
  auto counts = std::make_shared<NotifyCounts>();
  QObject::connect(&editor, &EditorController::changed, [counts] { counts->changed += 1; });
  QObject::connect(&editor.pulse(), &EditorPulse::pinged, [counts] { counts->pulses += 1; });
  return counts;
}

inline PixelDocumentPtr smallDocument(int width = 8, int height = 8, DocumentOptions options = {}) {
  return std::make_shared<PixelDocument>(width, height, std::move(options));
}

// The buffer as text rows: '.' for transparent, the legend's letter for a known colour, '?' otherwise.
inline std::vector<std::string> pixelRows(const PixelBuffer& buffer, const std::map<Color, char>& legend) {
  std::vector<std::string> rows;
  for (int y = 0; y < buffer.height(); ++y) {
    std::string row;
    for (int x = 0; x < buffer.width(); ++x) {
      const Color c = buffer.get(x, y);
      if (Rgba::isTransparent(c)) {
        row += '.';
      } else {
        auto it = legend.find(c);
        row += it == legend.end() ? '?' : it->second;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// The label of the newest undo step, or "" when there is none.
inline std::string lastLabel(const EditorController& editor) {
  const auto& steps = editor.history().undoStack();
  return steps.empty() ? std::string() : steps.back()->label();
}

// Every undo step's label, oldest first.
inline std::vector<std::string> undoLabels(const EditorController& editor) {
  std::vector<std::string> out;
  for (const auto& step : editor.history().undoStack()) out.push_back(step->label());
  return out;
}

// The selection mask as text rows: '#' selected, '.' not; no rows without a selection.
inline std::vector<std::string> selectionRows(const EditorController& editor) {
  std::vector<std::string> rows;
  const SelectionPtr& s = editor.selection();
  if (!s) return rows;
  for (int y = 0; y < s->height(); ++y) {
    std::string row;
    for (int x = 0; x < s->width(); ++x) row += s->mask()[static_cast<std::size_t>(y * s->width() + x)] ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

}  // namespace quorvel::test
