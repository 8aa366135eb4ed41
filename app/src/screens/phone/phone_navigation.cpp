/*
 * Computes the top margin of phone pages and turns a screen id with its query into a path for the
 * router.
 */
#include "app/src/screens/phone/phone_navigation.h"

#include <algorithm>

#include "app/src/routing/router.h"

namespace quorvel {

// The minimum holds up to an inset of 44: 30 gives 56, 50 gives 62.
double PhoneNavigation::phoneTop(double topInset) { return std::max(kMinTop, topInset + 12); }

QString PhoneNavigation::locationOf(const QString& screenId, const QueryItems& query) {
  return Locations::phonePage(screenId, query);
}

void PhoneNavigation::goPhone(Router& router, const QString& screenId, const QueryItems& query) {
  router.go(locationOf(screenId, query));
}

}  // namespace quorvel
