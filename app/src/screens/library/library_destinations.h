#pragma once
// The destinations of the library frame (projects, palettes, template library, five game tools, trash,
// settings) and where each leads, as pure data: the frame builds its navigation from config() and goes
// where locationOf says.

#include <optional>

#include <QString>

#include "design/src/widgets/qv_adaptive_scaffold.h"

namespace quorvel {

class LibraryDestinations {
 public:
  LibraryDestinations() = delete;

  // The trash destination: a route of the route table that has no registry entry.
  static inline const QString kTrashId = QStringLiteral("trash");

  // Main destinations, the group "Công cụ game", the trash as extra and the settings as footer.
  static QvScaffoldConfig config();
  // "/trash" for the trash; the registry path of any other id; none for an id the registry lacks.
  static std::optional<QString> locationOf(const QString& id);
};

}  // namespace quorvel
