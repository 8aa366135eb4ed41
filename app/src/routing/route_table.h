#pragma once
// Turns a location into the stack of pages to show, bottom first. Pure: it decides which screen (or
// which placeholder) each page is, and the page stack view builds the widgets.

#include <vector>

#include <QString>

#include "app/src/routing/route_state.h"
#include "app/src/routing/screen_spec.h"

namespace quorvel {

// One page of a stack.
struct RoutePage {
  // Pages with the same key are the same page: going to the same path with another query gives the
  // existing screen the new arguments instead of building a new one.
  QString key;
  // The screen to build: a registry id or ScreenIds::kPhoneProject; empty for a page that is
  // only a placeholder.
  QString screenId;
  // What the page shows when no screen is built for it.
  ScreenSpec fallback;
  // Drawn over the page beneath, which stays in place and visible; it fades in and out.
  bool overlay = false;
  RouteState state;

  friend bool operator==(const RoutePage&, const RoutePage&) = default;
};

class RouteTable {
 public:
  RouteTable() = delete;

  // The paths of the two routes outside the registry.
  static inline const QString kPhoneProjectPath = QStringLiteral("/phone-project");
  static inline const QString kTrashPath = QStringLiteral("/trash");

  static std::vector<RoutePage> resolve(const QString& location);

  // The registry entry (ScreenSpec) of the trash page, which has no screen of its own.
  static const ScreenSpec& trashSpec();
  // The ScreenSpec of the page shown for a location that matches no route.
  static ScreenSpec notFoundSpec(const RouteState& state);
};

}  // namespace quorvel
