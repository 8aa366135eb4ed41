/*
 * Condenses the frame's body info into a few fields and tells whether they differ from those kept
 * by the previous call.
 */
#include "app/src/screens/community/community_body_shape.h"

#include "design/src/widgets/qv_adaptive_scaffold.h"

namespace quorvel {

bool CommunityBodyShape::take(const QvBodyInfo& info) {
  const bool nowCompact = info.layout() == QvLayout::compact;
  const bool nowSplit = info.hinge && info.hinge->width() <= info.hinge->height();
  // Compared before the fields are overwritten below; as long as arranged is unset, the answer is
  // true even for an unchanged shape.
  const bool changed = !arranged || nowCompact != compact || nowSplit != split || (nowSplit && info.hinge != hinge);
  compact = nowCompact;
  split = nowSplit;
  hinge = nowSplit ? info.hinge : std::nullopt;
  return changed;
}

}  // namespace quorvel
