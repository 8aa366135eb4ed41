#pragma once
// The menu of one tag run in the timeline's tag row: rename it, grow it by the next frame, take off its
// last frame, or remove it. Entries that cannot apply are left out.

#include <vector>

#include <QString>

#include "core/src/model/animation.h"

namespace quorvel {

enum class TagMenuChoice { rename, grow, shrink, remove };

struct TagMenuEntry {
  TagMenuChoice choice;
  QString label;
  friend bool operator==(const TagMenuEntry&, const TagMenuEntry&) = default;
};

class TagMenu {
 public:
  TagMenu() = delete;

  // "Đổi tên" always; "Thêm khung kế tiếp" while a frame follows the run; "Bớt khung cuối" while the run
  // has more than one frame; "Xoá tag" always.
  static std::vector<TagMenuEntry> entries(const TagRange& run, int frameCount);
};

}  // namespace quorvel
