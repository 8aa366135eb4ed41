// The small rules of the editor route: where home is for each forced layout, and how the canvas treats
// pens and fingers in each layout.
#include <gtest/gtest.h>

#include <optional>

#include "app/src/editor/screen/editor_canvas_settings.h"
#include "app/src/editor/screen/editor_home.h"
#include "app/src/routing/screen_ids.h"

namespace quorvel {
namespace editor_route_rules_test {

using L = EditorLayout;

TEST(EditorRouteRulesTest, HomeFollowsTheForcedLayoutNotTheResolvedOne) {
  struct Case {
    std::optional<L> forced;
    QString id;
    QString route;
  };
  const Case cases[] = {
      {std::nullopt, ScreenIds::kGallery, QStringLiteral("/gallery")},
      {L::main, ScreenIds::kGallery, QStringLiteral("/gallery")},
      {L::portrait, ScreenIds::kGallery, QStringLiteral("/gallery")},
      {L::mini, ScreenIds::kGallery, QStringLiteral("/gallery")},
      {L::foldTabletop, ScreenIds::kGallery, QStringLiteral("/gallery")},
      {L::desktop, ScreenIds::kGallery, QStringLiteral("/gallery")},
      {L::phone, ScreenIds::kPhoneHome, QStringLiteral("/phone-home")},
      {L::phoneLandscape, ScreenIds::kPhoneHome, QStringLiteral("/phone-home")},
      {L::fold, ScreenIds::kPhoneHome, QStringLiteral("/phone-home")},
      {L::foldCover, ScreenIds::kPhoneHome, QStringLiteral("/phone-home")},
      {L::androidTab, ScreenIds::kPhoneHome, QStringLiteral("/phone-home")},
  };
  for (const Case& c : cases) {
    const EditorHome home = EditorHome::of(c.forced);
    EXPECT_EQ(home.screenId, c.id) << (c.forced ? EditorLayouts::name(*c.forced).toStdString() : "none");
    EXPECT_EQ(home.route, c.route);
  }
}

TEST(EditorRouteRulesTest, CanvasSettingsByLayout) {
  AppSettings::Changes changes;
  changes.stylusOnly = true;
  changes.pressureSize = true;
  changes.offsetCursor = true;
  changes.hoverPreview = false;
  const AppSettings settings = AppSettings().copyWith(changes);
  struct Case {
    L layout;
    bool sPenButtonPicks;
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
  for (const Pressure& p : {Pressure{0, 0}, Pressure{0.04, 0}, Pressure{0.52, 0.5}, Pressure{1, 1}, Pressure{1.5, 1}}) {
    EXPECT_DOUBLE_EQ(EditorCanvasSettings::pressureCurve(p.in), p.out) << p.in;
  }
}

}  // namespace editor_route_rules_test
}  // namespace quorvel
