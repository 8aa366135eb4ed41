/*
 * Stores the new location before announcing it, so slots calling location() already see it; going
 * to the same location emits again.
 */
#include "app/src/routing/router.h"

namespace quorvel {

Router::Router(QObject* parent) : QObject(parent) {}

Router::~Router() = default;

void Router::go(const QString& location) {
  location_ = location;
  emit locationChanged(location_);
}

const Provider<std::shared_ptr<Router>> routerProvider("routerProvider",
                                                       [](Ref&) { return std::make_shared<Router>(); });

}  // namespace quorvel
