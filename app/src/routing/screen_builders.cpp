#include "app/src/routing/screen_builders.h"

#include "app/src/routing/route_args.h"
#include "app/src/screens/onboarding/onboard_screen.h"
#include "app/src/screens/splash/splash_screen.h"

namespace quorvel {

using namespace Qt::StringLiterals;

const ScreenBuilders& appScreenBuilders() {
  static const ScreenBuilders builders = [] {
    ScreenBuilders table;
    table.insert(u"Splash"_s, {[](ProviderContainer& container, const RouteState&) -> QWidget* {
                   return new SplashScreen(container);
                 }, {}});
    // The page keeps the step it opened with; only its own controls change it afterwards.
    table.insert(u"Onboard"_s, {[](ProviderContainer& container, const RouteState& state) -> QWidget* {
                   return new OnboardScreen(container, onboardStepOf(state));
                 }, {}});
    return table;
  }();
  return builders;
}

}  // namespace quorvel
