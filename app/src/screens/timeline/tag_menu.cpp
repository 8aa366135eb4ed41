/*
 * Lists the choices that fit a run, judged by its inclusive bounds.
 */
#include "app/src/screens/timeline/tag_menu.h"

namespace quorvel {

std::vector<TagMenuEntry> TagMenu::entries(const TagRange& run, int frameCount) {
  std::vector<TagMenuEntry> out{{TagMenuChoice::rename, QStringLiteral("Đổi tên")}};
  // With 5 frames, a run ending at index 4 has no next frame to take.
  if (run.end + 1 < frameCount) out.push_back({TagMenuChoice::grow, QStringLiteral("Thêm khung kế tiếp")});
  if (run.start < run.end) out.push_back({TagMenuChoice::shrink, QStringLiteral("Bớt khung cuối")});
  out.push_back({TagMenuChoice::remove, QStringLiteral("Xoá tag")});
  return out;
}

}  // namespace quorvel
