#pragma once
// How the page stack builds the screen of a route: a builder per screen id, and a fallback for a route
// whose screen has no builder (or whose builder failed). The application's table of builders is in
// app/src/app/screen_builders.h, above the screens it builds.

#include <functional>

#include <QHash>
#include <QString>

#include "app/src/routing/route_state.h"
#include "app/src/routing/screen_spec.h"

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

// Registry id (or ScreenIds::kPhoneProject) to builder.
using ScreenBuilders = QHash<QString, ScreenBuilder>;

// Builds the page of a route without a screen from the registry entry the route table gives it (its
// title, description and links). Never nullptr.
using FallbackBuilder = std::function<QWidget*(ProviderContainer& container, const ScreenSpec& spec)>;

// The common case in one line: a builder of Screen(container, read(state)...), one reader per argument
// the screen takes from the location (none for a screen without arguments). The screen keeps the
// arguments it opened with; a new location on the same path leaves it as it is.
//   table.insert(ScreenIds::kSplash, screenBuilder<SplashScreen>());
//   table.insert(ScreenIds::kOnboard, screenBuilder<OnboardScreen>(onboardStepOf));
template <class Screen, class... Readers>
ScreenBuilder screenBuilder(Readers... read) {
  return {[=](ProviderContainer& container, const RouteState& state) -> QWidget* {
            return new Screen(container, read(state)...);
          },
          {}};
}

}  // namespace quorvel
