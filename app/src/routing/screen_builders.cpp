#include "app/src/routing/screen_builders.h"

#include "app/src/routing/route_args.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/onboarding/onboard_screen.h"
#include "app/src/screens/splash/splash_screen.h"

namespace quorvel {

const ScreenBuilders& appScreenBuilders() {
  static const ScreenBuilders builders = [] {
    ScreenBuilders table;
    table.insert(ScreenIds::kSplash, screenBuilder<SplashScreen>());
    table.insert(ScreenIds::kOnboard, screenBuilder<OnboardScreen>(onboardStepOf));
    return table;
  }();
  return builders;
}

}  // namespace quorvel
