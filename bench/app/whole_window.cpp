/*
 * Pumps the event loop itself and returns only once no splash is on top and the gallery has been
 * requested.
 */
#include "bench/app/whole_window.h"

#include <QCoreApplication>
#include <QVariantAnimation>
#include <QWidget>

#include "app/src/app/quorvel_app.h"
#include "app/src/async/provider_container.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/screens/splash/splash_screen.h"

namespace quorvel::bench {

void showOnGallery(QuorvelApp& app, ProviderContainer& container) {
  app.window()->resize(1280, 800);
  app.window()->show();
  if (auto* splash = dynamic_cast<SplashScreen*>(app.pages()->topPage())) {
    splash->drawAnimation()->setCurrentTime(SplashScreen::kDrawMs);
  }
  while (app.pages()->topPage() && dynamic_cast<SplashScreen*>(app.pages()->topPage())) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // Waits until the splash is gone, so that the splash's own navigation cannot come later and
  // replace the gallery.
  container.read(routerProvider)->go(Locations::gallery());
  // Twenty bounded rounds, as a round may end early when no events are pending.
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace quorvel::bench
