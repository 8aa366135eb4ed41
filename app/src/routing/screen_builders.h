#pragma once
// The table of screen builders: the one place where screens join the route table. A route whose
// screen has no builder here shows the placeholder of its ScreenSpec.

#include <functional>

#include <QHash>
#include <QString>

#include "app/src/routing/route_state.h"

class QWidget;

namespace quorvel {

class ProviderContainer;

struct ScreenBuilder {
  // Builds the screen for the location; nullptr shows the page's placeholder instead.
  std::function<QWidget*(ProviderContainer& container, const RouteState& state)> build;
  // Gives the screen already shown for this page the arguments of a new location on the same path.
  // Absent for screens that take no arguments: they stay as they are.
  std::function<void(QWidget* screen, const RouteState& state)> update;
};

// Registry id (or RouteTable::kNewCanvasPage, kPhoneProjectPage) to builder.
using ScreenBuilders = QHash<QString, ScreenBuilder>;

// The builders of the application's screens.
const ScreenBuilders& appScreenBuilders();

}  // namespace quorvel
