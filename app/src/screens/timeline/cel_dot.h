#pragma once
// One cel in a layer row of the timeline grid, in a 66 × 44 cell: a dot 44 wide (18 high for a layer,
// 10 for a group), filled when the cel has pixels, accent on the current frame, purple-edged when
// linked, with purple bars joining it to linked neighbours and a yellow mark when it lies off its origin.
// A tap selects its frame and layer; a layer's dot answers a long press or a secondary click with the
// cel menu.

#include "app/src/screens/timeline/press_tile.h"
#include "app/src/screens/timeline/timeline_state.h"

namespace quorvel {

class CelDot final : public PressTile {
  Q_OBJECT

 public:
  static constexpr int kWidth = 66;
  static constexpr int kHeight = 44;

  explicit CelDot(bool isGroup, QWidget* parent = nullptr);

  void setCel(const TimelineCel& cel, bool current);
  const TimelineCel& cel() const { return cel_; }
  bool isCurrent() const { return current_; }
  bool isGroup() const { return isGroup_; }

 private:
  class Face;
  bool isGroup_;
  TimelineCel cel_;
  bool current_ = false;
  Face* face_ = nullptr;
};

}  // namespace quorvel
