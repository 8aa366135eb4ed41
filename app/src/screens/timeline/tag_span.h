#pragma once
// One tag run in the timeline's tag row: the name in bold purple and the run's frame count, with a
// stronger border while its name is the selected tag. A tap selects (or unselects) it; a long press or a
// secondary click asks for its menu.

#include <QString>

#include "app/src/screens/timeline/press_tile.h"
#include "core/src/model/animation.h"

namespace quorvel {

class TagSpan final : public PressTile {
  Q_OBJECT

 public:
  explicit TagSpan(QWidget* parent = nullptr);

  void setRun(const TagRange& run, bool selected);
  const TagRange& run() const { return run_; }
  bool isSelectedRun() const { return selected_; }

  // "Tag walk, 4 khung".
  static QString semantics(const TagRange& run);

 private:
  class Face;
  TagRange run_;
  bool selected_ = false;
  Face* face_ = nullptr;
};

}  // namespace quorvel
