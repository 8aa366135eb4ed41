#pragma once
// The screen registry: one constant entry per screen, fixed at build time. Screens navigate by id
// through of and pathOf instead of writing paths themselves.

#include <optional>
#include <vector>

#include <QHash>
#include <QString>

#include "app/src/routing/screen_spec.h"

namespace quorvel {

class Screens {
 public:
  Screens() = delete;

  // The 55 entries in registry order.
  static const std::vector<ScreenSpec>& all();
  // Id to entry, over all() in list order.
  static const QHash<QString, const ScreenSpec*>& byId();

  // The entry with that id (compared exactly); ArgumentError "Invalid argument (id): Unknown screen: "X""
  // for an id not in the registry.
  static const ScreenSpec& of(const QString& id);
  // The entry's path, or none for an id not in the registry.
  static std::optional<QString> pathOf(const QString& id);
};

}  // namespace quorvel
