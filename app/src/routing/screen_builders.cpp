/*
 * Builds the table that links screen ids to the code constructing their widgets. Builders read
 * their arguments from the RouteState when a page is built, and an update function passes new ones
 * to a screen already shown.
 */
#include "app/src/routing/screen_builders.h"

#include "app/src/routing/route_args.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/editor_loading/editor_loading_screen.h"
#include "app/src/screens/gallery/empty_screen.h"
#include "app/src/screens/gallery/gallery_loading_screen.h"
#include "app/src/screens/gallery/gallery_screen.h"
#include "app/src/screens/onboarding/onboard_screen.h"
#include "app/src/screens/splash/splash_screen.h"

namespace quorvel {

const ScreenBuilders& appScreenBuilders() {
  // Filled once, on the first call; later calls return the same table.
  static const ScreenBuilders builders = [] {
    ScreenBuilders table;
    table.insert(ScreenIds::kSplash, screenBuilder<SplashScreen>());
    // Without an update function, a shown onboarding screen ignores a new "step" on the same path.
    table.insert(ScreenIds::kOnboard, screenBuilder<OnboardScreen>(onboardStepOf));
    table.insert(ScreenIds::kGallery, screenBuilder<GalleryScreen>());
    table.insert(ScreenIds::kGalleryLoading, screenBuilder<GalleryLoadingScreen>());
    table.insert(ScreenIds::kEmpty, screenBuilder<EmptyScreen>());
    // A new project id on the shown loading screen starts a new open there.
    ScreenBuilder editorLoading = screenBuilder<EditorLoadingScreen>(projectIdOf, loadingFailedOf, thenOf);
    // Reads the same arguments in the same order as the builder above; keep the two in step. A
    // widget of another type is left untouched.
    editorLoading.update = [](QWidget* screen, const RouteState& state) {
      if (auto* loading = qobject_cast<EditorLoadingScreen*>(screen)) {
        loading->setArguments(projectIdOf(state), loadingFailedOf(state), thenOf(state));
      }
    };
    table.insert(ScreenIds::kEditorLoading, editorLoading);
    return table;
  }();
  return builders;
}

}  // namespace quorvel
