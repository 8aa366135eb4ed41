#pragma once
// Time as the editor sees it: a monotonic clock and one-shot timers on the UI thread. The controller and
// its parts take one of these instead of reaching for Qt's timers, so tests move time by hand.

#include <cstdint>
#include <functional>
#include <memory>

namespace quorvel {

// A started one-shot timer. Destroying it cancels the call if it has not happened yet; destroying it
// from inside its own call is allowed.
class EditorTimer {
 public:
  virtual ~EditorTimer() = default;
};

class EditorClock {
 public:
  virtual ~EditorClock() = default;
  // Milliseconds since an arbitrary start; never goes backwards.
  virtual std::int64_t nowMs() const = 0;
  // Calls fn once on the UI thread, ms milliseconds from now, unless the returned timer is destroyed first.
  virtual std::unique_ptr<EditorTimer> startTimer(int ms, std::function<void()> fn) = 0;
};

// The clock of the running application: QElapsedTimer and single-shot QTimers.
std::shared_ptr<EditorClock> qtEditorClock();

}  // namespace quorvel
