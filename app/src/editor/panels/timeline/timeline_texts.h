#pragma once
// The readouts of the timeline bar as text: the speed of the current frame, the onion-skin state and
// the size of the undo history.

#include <QString>

namespace quorvel {

class TimelineTexts {
 public:
  TimelineTexts() = delete;

  // "8 fps · 125 ms": frames per second from the exact quotient 1000 / durationMs, rounded half away
  // from zero. A duration below 1 ms (which no document holds) is taken as 1 ms.
  static QString speed(int durationMs);
  static QString onion(bool on);
  // "lịch sử: 12 bước".
  static QString history(int steps);
};

}  // namespace quorvel
