#pragma once
// Where phone pages start and how they move: the top of a page's content below the status area, and the
// one way a phone page goes to another screen by id (goPhone).

#include <QString>

#include "app/src/routing/locations.h"

namespace quorvel {

class Router;

class PhoneNavigation {
 public:
  PhoneNavigation() = delete;

  static constexpr double kMinTop = 56;

  // The larger of 56 and the window's top safe-area inset plus 12. Desktop windows have no inset.
  static double phoneTop(double topInset = 0);
  // The registry path of the screen, or the phone project page's path for an id the registry lacks
  // (ScreenIds::kPhoneProject), with the query items appended (each percent-encoded by Locations).
  static QString locationOf(const QString& screenId, const QueryItems& query = {});
  // Replaces the current page by locationOf(screenId, query). Throws what the router throws: pages
  // call it inside their boundary.
  static void goPhone(Router& router, const QString& screenId, const QueryItems& query = {});
};

}  // namespace quorvel
