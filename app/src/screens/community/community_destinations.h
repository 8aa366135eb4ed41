#pragma once
// The destinations of the community frame (projects, template library, community, the seller's studio,
// and the bought items when the page counts them) and where each leads, as pure data.

#include <optional>

#include <QString>

#include "design/src/widgets/qv_adaptive_scaffold.h"

namespace quorvel {

class CommunityDestinations {
 public:
  CommunityDestinations() = delete;

  // The entry of the bought and downloaded items: the page's own action, no route.
  static inline const QString kOwnedId = QStringLiteral("owned");

  // The four destinations; with ownedCount, "Đã mua & tải · " + the count in the overflow menu.
  static QvScaffoldConfig config(std::optional<int> ownedCount);
  // The registry path of the id; none for the owned entry and for an id the registry lacks.
  static std::optional<QString> locationOf(const QString& id);
};

}  // namespace quorvel
