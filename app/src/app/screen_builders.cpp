#include "app/src/routing/screen_builder.h"

#include "app/src/editor/screen/editor_screen.h"
#include "app/src/routing/route_args.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/editor/screen/android_tab_screen.h"
#include "app/src/editor/screen/desktop_screen.h"
#include "app/src/screens/editor_loading/editor_loading_screen.h"
#include "app/src/editor/screen/fold_cover_screen.h"
#include "app/src/editor/screen/fold_open_screen.h"
#include "app/src/editor/screen/fold_tabletop_screen.h"
#include "app/src/screens/gallery/empty_screen.h"
#include "app/src/screens/gallery/gallery_loading_screen.h"
#include "app/src/screens/gallery/gallery_screen.h"
#include "app/src/screens/new_canvas/new_canvas_screen.h"
#include "app/src/screens/onboarding/onboard_screen.h"
#include "app/src/screens/splash/splash_screen.h"

namespace quorvel {

namespace {

// An editor route: the screen takes the project of query "id" (and its forced layout); entering the same
// route with another "id" gives the shown screen the new project instead of building a new page.
template <class Screen, class... Forced>
ScreenBuilder editorScreenBuilder(Forced... forced) {
  return {[=](ProviderContainer& container, const RouteState& state) -> QWidget* {
            return new Screen(container, projectIdOf(state), forced...);
          },
          [](QWidget* screen, const RouteState& state) {
            if (auto* editor = dynamic_cast<EditorScreen*>(screen)) editor->setProjectId(projectIdOf(state));
          }};
}

}  // namespace

const ScreenBuilders& appScreenBuilders() {
  static const ScreenBuilders builders = [] {
    ScreenBuilders table;
    table.insert(ScreenIds::kSplash, screenBuilder<SplashScreen>());
    table.insert(ScreenIds::kOnboard, screenBuilder<OnboardScreen>(onboardStepOf));
    table.insert(ScreenIds::kMain, editorScreenBuilder<EditorScreen>());
    table.insert(ScreenIds::kPortrait, editorScreenBuilder<EditorScreen>(EditorLayout::portrait));
    table.insert(ScreenIds::kIPadMini, editorScreenBuilder<EditorScreen>(EditorLayout::mini));
    table.insert(ScreenIds::kPhoneEditor, editorScreenBuilder<EditorScreen>(EditorLayout::phone));
    table.insert(ScreenIds::kPhoneLandscape, editorScreenBuilder<EditorScreen>(EditorLayout::phoneLandscape));
    table.insert(ScreenIds::kDesktop, editorScreenBuilder<DesktopScreen>());
    table.insert(ScreenIds::kFoldOpen, editorScreenBuilder<FoldOpenScreen>());
    table.insert(ScreenIds::kFoldTabletop, editorScreenBuilder<FoldTabletopScreen>());
    table.insert(ScreenIds::kFoldCover, editorScreenBuilder<FoldCoverScreen>());
    table.insert(ScreenIds::kAndroidTab, editorScreenBuilder<AndroidTabScreen>());
    table.insert(ScreenIds::kGallery, screenBuilder<GalleryScreen>());
    table.insert(ScreenIds::kGalleryLoading, screenBuilder<GalleryLoadingScreen>());
    table.insert(ScreenIds::kEmpty, screenBuilder<EmptyScreen>());
    table.insert(ScreenIds::kNewCanvas, screenBuilder<NewCanvasScreen>(queryParametersOf));
    // A new project id on the shown loading screen starts a new open there.
    ScreenBuilder editorLoading = screenBuilder<EditorLoadingScreen>(projectIdOf, loadingFailedOf, thenOf);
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
