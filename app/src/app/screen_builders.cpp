/*
 * Maps screen ids to the functions that build their pages, and hands that table to the page stack.
 * An entry can also carry an update function, which gives a page already shown the arguments of a
 * new location instead of building another. Arguments are read from the route state by small
 * reader functions, so the table holds no state of a particular visit. The table is made once and
 * shared; a separate function builds placeholder pages from a screen's spec.
 */
#include "app/src/app/screen_builders.h"

#include "app/src/editor/screen/editor_screen.h"
#include "app/src/editor/screen/fixed_layout_screens.h"
#include "app/src/routing/editor_routes.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/route_args.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/app_icon/app_icon_screen.h"
#include "app/src/screens/atlas/atlas_screen.h"
#include "app/src/screens/checkout/checkout_screen.h"
#include "app/src/screens/community/community_screen.h"
#include "app/src/screens/community/project_page_screen.h"
#include "app/src/screens/editor_loading/editor_loading_screen.h"
#include "app/src/screens/export/export_screen.h"
#include "app/src/screens/feature_sheet/feature_sheet_screen.h"
#include "app/src/screens/gallery/empty_screen.h"
#include "app/src/screens/gallery/gallery_loading_screen.h"
#include "app/src/screens/gallery/gallery_screen.h"
#include "app/src/screens/game_preview/game_preview_screen.h"
#include "app/src/screens/hitbox_editor/hitbox_screen.h"
#include "app/src/screens/image_import/import_screen.h"
#include "app/src/screens/indexed_color/indexed_color_screen.h"
#include "app/src/screens/motion_editor/animate_screen.h"
#include "app/src/screens/new_canvas/new_canvas_screen.h"
#include "app/src/screens/nine_slice/nine_slice_screen.h"
#include "app/src/screens/onboarding/onboard_screen.h"
#include "app/src/screens/palette/palette_screen.h"
#include "app/src/screens/palette_detail/palette_detail_screen.h"
#include "app/src/screens/palette_swap/swap_screen.h"
#include "app/src/screens/phone/phone_home_screen.h"
#include "app/src/screens/phone_community/phone_community_screen.h"
#include "app/src/screens/phone_project/phone_project_screen.h"
#include "app/src/screens/pixel_font/pixel_font_screen.h"
#include "app/src/screens/placeholder/placeholder_screen.h"
#include "app/src/screens/publish/publish_screen.h"
#include "app/src/screens/selection_tools/select_screen.h"
#include "app/src/screens/sell/sell_screen.h"
#include "app/src/screens/settings/breakpoints_screen.h"
#include "app/src/screens/settings/devices_screen.h"
#include "app/src/screens/settings/pencil_screen.h"
#include "app/src/screens/settings/shortcuts_screen.h"
#include "app/src/screens/settings/tablet_settings_screen.h"
#include "app/src/screens/splash/splash_screen.h"
#include "app/src/screens/studio/studio_screen.h"
#include "app/src/screens/template_detail/template_detail_screen.h"
#include "app/src/screens/template_library/template_library_screen.h"
#include "app/src/screens/tile_autotile/tile_autotile_screen.h"
#include "app/src/screens/tile_hex/tile_hex_screen.h"
#include "app/src/screens/tile_iso/tile_iso_screen.h"
#include "app/src/screens/tile_kinds/tile_kinds_screen.h"
#include "app/src/screens/tile_platform/tile_platform_screen.h"
#include "app/src/screens/tile_tileset/tileset_screen.h"
#include "app/src/screens/timeline/timeline_screen.h"
#include "app/src/screens/version_history/history_screen.h"

namespace quorvel {

namespace {

// An editor route: the screen takes its row of the editor-route table and the project of query "id";
// entering the same route with another "id" gives the shown screen the new project instead of building a
// new page.
template <class Screen>
ScreenBuilder editorScreenBuilder(const QString& screenId) {
  // Looked up once, when the table is built, and not again at each visit.
  const EditorRoute route = EditorRoutes::of(screenId);
  // The route is captured by value because the builder stays in the table long after this call has
  // returned. The project id is read from the state at each build, so one entry serves any
  // project.
  return {[route](ProviderContainer& container, const RouteState& state) -> QWidget* {
            return new Screen(container, route, projectIdOf(state));
          },
          [](QWidget* screen, const RouteState& state) {
            // The cast goes to the base EditorScreen, so the same code serves the screens derived
            // from it, and a widget of another type is left alone. For example, with id=7 shown,
            // entering the route with id=9 hands 9 to setProjectId() on the existing screen.
            if (auto* editor = dynamic_cast<EditorScreen*>(screen)) editor->setProjectId(projectIdOf(state));
          }};
}

}  // namespace

// Returns a reference to a function-local static: it is built on the first call, the language
// makes that safe across threads, and later calls return the same table. The page stack can
// therefore be given the reference without the table going out of scope before it.
const ScreenBuilders& appScreenBuilders() {
  static const ScreenBuilders builders = [] {
    ScreenBuilders table;
    table.insert(ScreenIds::kSplash, screenBuilder<SplashScreen>());
    // onboardStepOf is passed as a function, not called here: the table is built before a location
    // is known. The readers in the rows below work the same way, and their order has to match the
    // screen's constructor arguments.
    table.insert(ScreenIds::kOnboard, screenBuilder<OnboardScreen>(onboardStepOf));
    // The id is written twice in each editor row: as the key of the entry and to find the row of
    // the editor-route table. Keep the two equal, or a page opens with the settings of another
    // route. The first five rows share EditorScreen and differ by their route alone.
    table.insert(ScreenIds::kMain, editorScreenBuilder<EditorScreen>(ScreenIds::kMain));
    table.insert(ScreenIds::kPortrait, editorScreenBuilder<EditorScreen>(ScreenIds::kPortrait));
    table.insert(ScreenIds::kIPadMini, editorScreenBuilder<EditorScreen>(ScreenIds::kIPadMini));
    table.insert(ScreenIds::kPhoneEditor, editorScreenBuilder<EditorScreen>(ScreenIds::kPhoneEditor));
    table.insert(ScreenIds::kPhoneLandscape, editorScreenBuilder<EditorScreen>(ScreenIds::kPhoneLandscape));
    // These layouts have screen classes of their own but go through the same template, so they too
    // receive their route and project id at build time. Their update works only as long as the
    // class derives from EditorScreen.
    table.insert(ScreenIds::kDesktop, editorScreenBuilder<DesktopScreen>(ScreenIds::kDesktop));
    table.insert(ScreenIds::kFoldOpen, editorScreenBuilder<FoldOpenScreen>(ScreenIds::kFoldOpen));
    table.insert(ScreenIds::kFoldTabletop, editorScreenBuilder<FoldTabletopScreen>(ScreenIds::kFoldTabletop));
    table.insert(ScreenIds::kFoldCover, editorScreenBuilder<FoldCoverScreen>(ScreenIds::kFoldCover));
    table.insert(ScreenIds::kAndroidTab, editorScreenBuilder<AndroidTabScreen>(ScreenIds::kAndroidTab));
    table.insert(ScreenIds::kGallery, screenBuilder<GalleryScreen>());
    table.insert(ScreenIds::kGalleryLoading, screenBuilder<GalleryLoadingScreen>());
    table.insert(ScreenIds::kEmpty, screenBuilder<EmptyScreen>());
    // This screen gets the query parameters as a whole through queryParametersOf, as the feature
    // sheet and the template library do, rather than one value picked out by a dedicated reader.
    table.insert(ScreenIds::kNewCanvas, screenBuilder<NewCanvasScreen>(queryParametersOf));
    table.insert(ScreenIds::kExport, screenBuilder<ExportScreen>());
    table.insert(ScreenIds::kImport, screenBuilder<ImportScreen>());
    table.insert(ScreenIds::kFeatureSheet, screenBuilder<FeatureSheetScreen>(queryParametersOf));
    table.insert(ScreenIds::kTimeline, screenBuilder<TimelineScreen>());
    table.insert(ScreenIds::kHitbox, screenBuilder<HitboxScreen>());
    // A new project id on the shown loading screen starts a new open there.
    ScreenBuilder editorLoading = screenBuilder<EditorLoadingScreen>(projectIdOf, loadingFailedOf, thenOf);
    // Only the update is set here; building stays as screenBuilder made it. Both ways use the same
    // three readers in the same order, so a new argument has to be added to the builder above and
    // to setArguments() below.
    editorLoading.update = [](QWidget* screen, const RouteState& state) {
      // The cast gives null for a widget of another class, or for a null pointer, and the update
      // then does nothing.
      if (auto* loading = qobject_cast<EditorLoadingScreen*>(screen)) {
        loading->setArguments(projectIdOf(state), loadingFailedOf(state), thenOf(state));
      }
    };
    // Inserted after update is set, so that the entry in the table carries it.
    table.insert(ScreenIds::kEditorLoading, editorLoading);
    table.insert(ScreenIds::kHistory, screenBuilder<HistoryScreen>());
    table.insert(ScreenIds::kSwap, screenBuilder<SwapScreen>());
    table.insert(ScreenIds::kSelect, screenBuilder<SelectScreen>());
    table.insert(ScreenIds::kTileset, screenBuilder<TilesetScreen>());
    table.insert(ScreenIds::kTileKinds, screenBuilder<TileKindsScreen>());
    table.insert(ScreenIds::kTileAutotile, screenBuilder<TileAutotileScreen>(autotileBlobOf));
    table.insert(ScreenIds::kTileHex, screenBuilder<TileHexScreen>());
    table.insert(ScreenIds::kTileIso, screenBuilder<TileIsoScreen>());
    table.insert(ScreenIds::kTilePlatform, screenBuilder<TilePlatformScreen>());
    table.insert(ScreenIds::kPalette, screenBuilder<PaletteScreen>());
    table.insert(ScreenIds::kPaletteDetail, screenBuilder<PaletteDetailScreen>(catalogIdOf));
    table.insert(ScreenIds::kLibrary, screenBuilder<TemplateLibraryScreen>(queryParametersOf));
    table.insert(ScreenIds::kTemplateDetail, screenBuilder<TemplateDetailScreen>());
    table.insert(ScreenIds::kPublish, screenBuilder<PublishScreen>());
    table.insert(ScreenIds::kIndexedColor, screenBuilder<IndexedColorScreen>());
    table.insert(ScreenIds::kAnimate, screenBuilder<AnimateScreen>(autoplayOf));
    table.insert(ScreenIds::kAtlas, screenBuilder<AtlasScreen>());
    table.insert(ScreenIds::kAppIcon, screenBuilder<AppIconScreen>());
    table.insert(ScreenIds::kGamePreview, screenBuilder<GamePreviewScreen>());
    table.insert(ScreenIds::kShortcuts, screenBuilder<ShortcutsScreen>());
    table.insert(ScreenIds::kBreakpoints, screenBuilder<BreakpointsScreen>());
    table.insert(ScreenIds::kDevices, screenBuilder<DevicesScreen>());
    table.insert(ScreenIds::kTabletSettings, screenBuilder<TabletSettingsScreen>());
    table.insert(ScreenIds::kPencil, screenBuilder<PencilScreen>());
    table.insert(ScreenIds::kPhoneHome, screenBuilder<PhoneHomeScreen>());
    table.insert(ScreenIds::kPixelFont, screenBuilder<PixelFontScreen>());
    table.insert(ScreenIds::kNineSlice, screenBuilder<NineSliceScreen>());
    // The shown community pages take a new location in place: the community page leaves its owned view,
    // the project page and the checkout load the project of a new id.
    ScreenBuilder community = screenBuilder<CommunityScreen>();
    // The route state is left unnamed because the new location's arguments do not matter here: the
    // page just leaves its owned view.
    community.update = [](QWidget* screen, const RouteState&) {
      if (auto* page = qobject_cast<CommunityScreen*>(screen)) page->leaveOwned();
    };
    table.insert(ScreenIds::kCommunity, community);
    ScreenBuilder projectPage = screenBuilder<ProjectPageScreen>(communityIdOf);
    // Uses the reader the builder was given, so a page updated in place shows the same project as
    // one newly built for that location.
    projectPage.update = [](QWidget* screen, const RouteState& state) {
      if (auto* page = qobject_cast<ProjectPageScreen*>(screen)) page->setProjectId(communityIdOf(state));
    };
    table.insert(ScreenIds::kProjectPage, projectPage);
    ScreenBuilder checkout = screenBuilder<CheckoutScreen>(communityIdOf, licenseIdOf);
    // The project and the license are handed over in one call, so a location that changes just one
    // of them still sets both from the same state.
    checkout.update = [](QWidget* screen, const RouteState& state) {
      if (auto* page = qobject_cast<CheckoutScreen*>(screen))
        page->setArguments(communityIdOf(state), licenseIdOf(state));
    };
    table.insert(ScreenIds::kCheckout, checkout);
    table.insert(ScreenIds::kSell, screenBuilder<SellScreen>());
    table.insert(ScreenIds::kStudio, screenBuilder<StudioScreen>());
    table.insert(ScreenIds::kPhoneCommunity, screenBuilder<PhoneCommunityScreen>());
    // The phone project page has its own reader, phoneProjectIdOf; the project page above uses
    // communityIdOf, so the two are not interchangeable here.
    table.insert(ScreenIds::kPhoneProject, screenBuilder<PhoneProjectScreen>(phoneProjectIdOf));
    return table;
  }();
  // The reference is const, so callers share the table but cannot add or replace entries through
  // it.
  return builders;
}

// Builds from the spec alone and takes no route state, so it needs no entry in the table above.
// The page is returned without a parent being set here; whoever calls this has to place or delete
// it.
QWidget* placeholderPage(ProviderContainer& container, const ScreenSpec& spec) {
  return new PlaceholderScreen(container, spec);
}

// Passes placeholderPage as a function, so no placeholder is created at this point. The
// application calls this without a parent and then puts the stack into the page frame, which goes
// into the window's layout.
PageStackView* appPageStack(ProviderContainer& container, QWidget* parent) {
  return new PageStackView(container, appScreenBuilders(), placeholderPage, parent);
}

}  // namespace quorvel
