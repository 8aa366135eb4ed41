// The small rules of the editor routes: the layout each forces and where its home is, and how the canvas
// treats pens and fingers in each layout.
#include <gtest/gtest.h>

#include <optional>

#include "app/src/editor/screen/editor_canvas_settings.h"
#include "app/src/routing/editor_routes.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace editor_route_rules_test {

using L = EditorLayout;

TEST(EditorRouteRulesTest, EachEditorRouteForcesItsLayoutAndGoesHomeByIt) {
  // Home follows the route (its forced layout), never the layout the window resolves to: the phone
  // family goes home to the phone home screen, every other route to the gallery.
  struct Case {
    QString screenId;
    // Empty for the main route, which forces no layout and leaves the choice to the window.
    std::optional<L> forced;
    QString id;
    QString route;
  };
  const Case cases[] = {
      {ScreenIds::kMain, std::nullopt, ScreenIds::kGallery, QStringLiteral("/gallery")},
      {ScreenIds::kPortrait, L::portrait, ScreenIds::kGallery, QStringLiteral("/gallery")},
      {ScreenIds::kIPadMini, L::mini, ScreenIds::kGallery, QStringLiteral("/gallery")},
      {ScreenIds::kFoldTabletop, L::foldTabletop, ScreenIds::kGallery, QStringLiteral("/gallery")},
      {ScreenIds::kDesktop, L::desktop, ScreenIds::kGallery, QStringLiteral("/gallery")},
      {ScreenIds::kPhoneEditor, L::phone, ScreenIds::kPhoneHome, QStringLiteral("/phone-home")},
      {ScreenIds::kPhoneLandscape, L::phoneLandscape, ScreenIds::kPhoneHome, QStringLiteral("/phone-home")},
      {ScreenIds::kFoldOpen, L::fold, ScreenIds::kPhoneHome, QStringLiteral("/phone-home")},
      {ScreenIds::kFoldCover, L::foldCover, ScreenIds::kPhoneHome, QStringLiteral("/phone-home")},
      {ScreenIds::kAndroidTab, L::androidTab, ScreenIds::kPhoneHome, QStringLiteral("/phone-home")},
  };
  // The sizes are compared before the rows, so a route added to the table fails here until it gets
  // a case; the loop alone would check only the routes it already lists.
  ASSERT_EQ(EditorRoutes::all().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screenId.toStdString());
    const EditorRoute* route = EditorRoutes::find(c.screenId);
    ASSERT_TRUE(route);
    EXPECT_EQ(route->forced, c.forced);
    EXPECT_EQ(route->homeScreenId, c.id);
    EXPECT_EQ(Locations::of(route->homeScreenId), c.route);
  }
  EXPECT_EQ(EditorRoutes::all().front().screenId, ScreenIds::kMain);
  // For a screen that is no editor route, find gives an empty result the caller can test, while of
  // throws. Code that is unsure of the id has to use find.
  EXPECT_FALSE(EditorRoutes::find(ScreenIds::kGallery));
  EXPECT_THROW(EditorRoutes::of(ScreenIds::kGallery), ArgumentError);
}

TEST(EditorRouteRulesTest, CanvasSettingsByLayout) {
  // One set of settings serves all the cases, so a difference between their results comes from the
  // layout or the pen button option. hoverPreview is switched off to show that a false value is
  // carried over too.
  AppSettings::Changes changes;
  changes.stylusOnly = true;
  changes.pressureSize = true;
  changes.offsetCursor = true;
  changes.hoverPreview = false;
  const AppSettings settings = AppSettings().copyWith(changes);
  struct Case {
    L layout;
    // The third argument of EditorCanvasSettings::of. Among the layouts tried here only androidTab
    // follows it: desktop still has buttonPicks true when this is false.
    bool sPenButtonPicks;
    // The setting itself is on in every case, yet only the phone layout is expected to keep it.
    bool offsetCursor;
    bool buttonPicks;
  };
  const Case cases[] = {
      {L::phone, true, true, true},
      {L::main, true, false, true},
      {L::androidTab, false, false, false},
      {L::androidTab, true, false, true},
      {L::desktop, false, false, true},
  };
  for (const Case& c : cases) {
    const CanvasInputSettings input = EditorCanvasSettings::of(settings, c.layout, c.sPenButtonPicks);
    EXPECT_TRUE(input.stylusOnly);
    EXPECT_TRUE(input.pressureSize);
    EXPECT_FALSE(input.hoverPreview);
    EXPECT_EQ(input.offsetCursor, c.offsetCursor) << EditorLayouts::name(c.layout).toStdString();
    EXPECT_EQ(input.buttonPicks, c.buttonPicks) << EditorLayouts::name(c.layout).toStdString();
    EXPECT_EQ(input.eraserTool, EditorTool::eraser);
    ASSERT_TRUE(input.pressureCurve);
  }
  struct Pressure {
    double in;
    double out;
  };
  // Pressure up to 0.04 gives 0 and the rest is stretched over the whole range: 0.52 becomes (0.52
  // - 0.04) / 0.96 = 0.5. Input above 1 is held at 1, as 1.5 shows.
  for (const Pressure& p : {Pressure{0, 0}, Pressure{0.04, 0}, Pressure{0.52, 0.5}, Pressure{1, 1}, Pressure{1.5, 1}}) {
    EXPECT_DOUBLE_EQ(EditorCanvasSettings::pressureCurve(p.in), p.out) << p.in;
  }
}

}  // namespace editor_route_rules_test
}  // namespace quorvel
