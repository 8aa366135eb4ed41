#pragma once
// The way a pressed pointer went between the positions it reported. Pointer events come at the display's
// rate, so a fast drag over a map reports positions several cells apart; the trail fills each gap with
// positions a pixel apart, so that a map editor that paints every cell a drag enters meets each of them.

#include <optional>
#include <vector>

#include <QPointF>

namespace quorvel {

class DragTrail {
 public:
  // The press: where the trail starts.
  void start(QPointF at) { last_ = at; }
  // The release or a cancelled pointer.
  void stop() { last_.reset(); }

  // The positions from the last one (left out) to `to` (included), at most kStep apart along the straight
  // line between them, and `to` becomes the last one. Without a start, `to` alone.
  std::vector<QPointF> moveTo(QPointF to);

  // In widget pixels: finer than any map cell, so no cell the line crosses by more than a corner is missed.
  static constexpr double kStep = 1.0;
  // A bound on the positions of one gap, for a jump across a whole screen: the step widens beyond it.
  static constexpr int kMaxSteps = 4096;

 private:
  std::optional<QPointF> last_;
};

}  // namespace quorvel
