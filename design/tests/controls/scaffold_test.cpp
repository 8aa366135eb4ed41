/*
 * Shows an adaptive scaffold at chosen window sizes and checks which navigation it builds, what
 * room is left for the body and how picks are reported. A config of items goes into a scene, which
 * shows the scaffold and records the ids passed to its select callback. Tests then find navigation
 * cells by object name, click them and read back the record, the open menu or the cell's state.
 * The remaining tests cover a display hinge, which can lower the layout and is passed on in body
 * coordinates, and a window too short for its bar.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

#include "design/src/qv_icons.h"
#include "design/src/qv_media_query.h"
#include "design/tests/support/widget_harness.h"
#include "design/src/widgets/qv_adaptive_scaffold.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/src/widgets/qv_tap_area.h"

namespace scaffold_test {

// The label is derived from the id, "Mục gallery" for "gallery", so tests can predict tooltips.
// Passing nullptr gives an item without an icon; leaving the argument out gives the grid icon.
QvNavItem item(const char* id, const QvIconDataPtr& icon = QvIcons::grid()) {
  return {QString::fromUtf8(id), QStringLiteral("Mục ") + QString::fromUtf8(id), icon};
}

// The library pages: three items, one bottom item, a titled section of five and one extra item
// without an icon.
QvScaffoldConfig libraryConfig() {
  // Ten entries in all. Where the navigation overflows, the five section items and the extra one
  // make up the six menu entries the tests count.
  QvScaffoldConfig config;
  config.items = {item("gallery"), item("palettes"), item("library")};
  config.bottomItems = {item("settings", QvIcons::settings())};
  config.sectionTitle = QStringLiteral("Công cụ game");
  config.sectionItems = {item("tiles"), item("atlas"), item("nine"), item("icons"), item("preview")};
  config.extraItems = {item("gametools", nullptr)};
  return config;
}

// A shown scaffold with its body label and the ids picked so far, in order. The callback only
// records, so the active id stays put until a test calls setActiveId.
struct Scene {
  QvAdaptiveScaffold scaffold;
  QStringList selected;
  QLabel* body = new QLabel(QStringLiteral("body"));

  Scene(QvScaffoldConfig config, QSize size, const QString& active = QStringLiteral("gallery"))
      : scaffold(std::move(config), active) {
    scaffold.setBody(body);
    // The lambda holds this, so the scene has to stay where it was built; its QWidget member
    // already rules out copying.
    scaffold.setOnSelect([this](const QString& id) { selected << id; });
    scaffold.resize(size);
    qvtest::showWindow(&scaffold);
  }
  // Looks the cell up afresh in the current navigation and returns null when the id has no cell
  // there, which is what shown() relies on.
  QvTapArea* nav(const char* id) { return qvtest::findByKey<QvTapArea>(scaffold.navigation(), QStringLiteral("nav-") + QString::fromUtf8(id)); }
  bool shown(const char* id) { return nav(id) != nullptr; }
};

TEST(Scaffold, WidthBoundariesPickTheNavigation) {
  struct Case {
    int width;
    QvLayout layout;
    int navWidth;
    QRect body;
  };
  // The widths sit on either side of the boundaries 600, 840 and 1200. The body gets what the
  // navigation leaves: 700 - 64 = 636 px of height above the compact bar, or the width beside a
  // column, such as 840 - 76 = 764.
  for (const Case& c : {Case{599, QvLayout::compact, 0, QRect(0, 0, 599, 700 - 64)},
                        Case{600, QvLayout::medium, 56, QRect(56, 0, 544, 700)},
                        Case{839, QvLayout::medium, 56, QRect(56, 0, 783, 700)},
                        Case{840, QvLayout::expanded, 76, QRect(76, 0, 764, 700)},
                        Case{1199, QvLayout::expanded, 76, QRect(76, 0, 1123, 700)},
                        Case{1200, QvLayout::large, 232, QRect(232, 0, 968, 700)}}) {
    SCOPED_TRACE(c.width);
    Scene scene(libraryConfig(), QSize(c.width, 700));
    EXPECT_EQ(scene.scaffold.shownLayout(), c.layout);
    EXPECT_EQ(scene.scaffold.body()->geometry(), c.body);
    EXPECT_EQ(scene.scaffold.bodyInfo().layout(), c.layout);
    QWidget* nav = scene.scaffold.navigation();
    // Only the compact layout puts the navigation along the bottom; the others use a full-height
    // column at the left.
    if (c.layout == QvLayout::compact) EXPECT_EQ(nav->geometry(), QRect(0, 700 - 64, c.width, 64));
    else EXPECT_EQ(nav->geometry(), QRect(0, 0, c.navWidth, 700));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(nav)->text(QAccessible::Name), QStringLiteral("Điều hướng chính"));
  }
}

TEST(Scaffold, BarShowsFourCellsAndMoreWithOverflowRailShowsSectionTitledMore) {
  Scene bar(libraryConfig(), QSize(400, 700), QStringLiteral("atlas"));
  for (const char* id : {"gallery", "palettes", "library", "settings", "__more"}) EXPECT_TRUE(bar.shown(id)) << id;
  // Five cells share the 400 px width equally.
  EXPECT_EQ(bar.nav("gallery")->width(), 80);
  // The active id is an overflow entry: the more cell is selected.
  EXPECT_EQ(bar.nav("__more")->selected(), std::optional<bool>(true));
  EXPECT_EQ(bar.nav("gallery")->selected(), std::optional<bool>(false));
  EXPECT_EQ(bar.nav("__more")->semanticLabel(), QStringLiteral("Thêm"));

  // Clicking the more cell opens the menu and selects nothing, as the single recorded id further
  // down confirms.
  qvtest::click(bar.nav("__more"));
  QvOverflowMenu* menu = bar.scaffold.openMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(qvtest::findByKey(menu, QStringLiteral("menu-heading")), nullptr);
  QStringList entries;
  for (QvTapArea* area : menu->findChildren<QvTapArea*>()) entries << area->objectName();
  // The order counts too: section items first, then extra items, each as listed in the config. The
  // settings item is missing because it has a cell of its own in the bar.
  EXPECT_EQ(entries, (QStringList{"menu-tiles", "menu-atlas", "menu-nine", "menu-icons", "menu-preview", "menu-gametools"}));
  EXPECT_EQ(menu->findChildren<QvTapArea*>().front()->height(), 44);
  qvtest::click(qvtest::findByKey<QvTapArea>(menu, QStringLiteral("menu-nine")));
  EXPECT_EQ(bar.selected, QStringList{QStringLiteral("nine")});
  // Carries out pending deleteLater calls, which no event loop does here, so that openMenu() can
  // be checked for null after the pick.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(bar.scaffold.openMenu(), nullptr);

  // Dismissing by a click outside picks nothing.
  qvtest::click(bar.nav("__more"));
  ASSERT_NE(bar.scaffold.openMenu(), nullptr);
  qvtest::click(bar.scaffold.openMenu(), QPoint(5, 5));
  // Still just the "nine" picked before.
  EXPECT_EQ(bar.selected.size(), 1);

  Scene rail(libraryConfig(), QSize(700, 700), QStringLiteral("atlas"));
  for (const char* id : {"gallery", "palettes", "library", "__more", "settings"}) EXPECT_TRUE(rail.shown(id)) << id;
  // The rail names its more cell after the section title, whereas the bar uses a general "more"
  // label for the same entries.
  EXPECT_EQ(rail.nav("__more")->semanticLabel(), QStringLiteral("Công cụ game"));
  EXPECT_EQ(rail.nav("gallery")->toolTip(), QStringLiteral("Mục gallery"));
  // The bottom item sits below the spacer, at the foot of the rail.
  EXPECT_GT(rail.nav("settings")->mapTo(&rail.scaffold, QPoint(0, 0)).y(), 600);
  // The medium rail has square 44 px cells; the expanded one checked below has larger 64 by 60
  // cells.
  EXPECT_EQ(rail.nav("gallery")->content()->size(), QSize(44, 44));
  qvtest::click(rail.nav("__more"));
  ASSERT_NE(rail.scaffold.openMenu(), nullptr);
  EXPECT_EQ(rail.scaffold.openMenu()->findChildren<QvTapArea*>().size(), 6);

  Scene labelled(libraryConfig(), QSize(900, 700));
  EXPECT_EQ(labelled.nav("gallery")->content()->size(), QSize(64, 60));

  // The sidebar lists everything, selects the overflow entry's own row and has no more entry.
  Scene sidebar(libraryConfig(), QSize(1300, 800), QStringLiteral("atlas"));
  EXPECT_FALSE(sidebar.shown("__more"));
  for (const char* id : {"gallery", "tiles", "atlas", "preview", "gametools", "settings"}) EXPECT_TRUE(sidebar.shown(id)) << id;
  EXPECT_EQ(sidebar.nav("atlas")->selected(), std::optional<bool>(true));
  // Section rows are 4 px lower than the rows of the main items.
  EXPECT_EQ(sidebar.nav("atlas")->content()->height(), 40);
  EXPECT_EQ(sidebar.nav("gallery")->content()->height(), 44);
  qvtest::click(sidebar.nav("tiles"));
  EXPECT_EQ(sidebar.selected, QStringList{QStringLiteral("tiles")});
  // The caller moves the active id; the rows follow in place.
  QPointer<QvTapArea> tiles = sidebar.nav("tiles");
  sidebar.scaffold.setActiveId(QStringLiteral("tiles"));
  // The same object must survive the change. Had the rows been rebuilt, the QPointer would be null
  // or differ from the new row, instead of dangling.
  EXPECT_EQ(tiles, sidebar.nav("tiles"));
  EXPECT_EQ(tiles->selected(), std::optional<bool>(true));
  EXPECT_EQ(sidebar.nav("atlas")->selected(), std::optional<bool>(false));
}

TEST(Scaffold, WithoutOverflowTheBarShowsAtMostFiveCellsAndNoMore) {
  QvScaffoldConfig four;
  // Four items and nothing else fit both the bar and the rail, so neither needs a more cell.
  four.items = {item("a"), item("b"), item("c"), item("d")};
  Scene bar(four, QSize(500, 600));
  EXPECT_FALSE(bar.shown("__more"));
  EXPECT_TRUE(bar.shown("d"));
  Scene rail(four, QSize(700, 600));
  EXPECT_FALSE(rail.shown("__more"));

  QvScaffoldConfig six;
  // Five items plus one bottom item make six, one above the bar's limit. With no section or extra
  // items there is no overflow menu, so the bar shows the first five and leaves out "f".
  six.items = {item("a"), item("b"), item("c"), item("d"), item("e")};
  six.bottomItems = {item("f")};
  Scene sixBar(six, QSize(500, 600));
  EXPECT_TRUE(sixBar.shown("e"));
  EXPECT_FALSE(sixBar.shown("f"));
  EXPECT_FALSE(sixBar.shown("__more"));
  // 500 px shared by five cells.
  EXPECT_EQ(sixBar.nav("a")->width(), 100);
}

TEST(Scaffold, HingeCapsTheLayoutAndReachesTheBodyInItsCoordinates) {
  struct Case {
    QRectF hinge;
    QSize window;
    QvLayout layout;
    std::optional<QRectF> bodyHinge;
  };
  // In the first case the 700 px left of the hinge fall in the medium range although the window is
  // 1300 wide, and the hinge moves to 700 - 56 = 644 in the body. In the second it lies wholly
  // under the 56 px rail, so the body gets none. A horizontal hinge leaves the layout large; its x
  // becomes 0 - 232 = -232, without being cut to the body.
  for (const Case& c : {Case{QRectF(700, 0, 20, 900), QSize(1300, 900), QvLayout::medium, QRectF(644, 0, 20, 900)},
                        Case{QRectF(20, 0, 20, 900), QSize(700, 900), QvLayout::medium, std::nullopt},
                        Case{QRectF(0, 440, 1300, 20), QSize(1300, 900), QvLayout::large, QRectF(-232, 440, 1300, 20)}}) {
    SCOPED_TRACE(c.hinge.x());
    QvAdaptiveScaffold scaffold(libraryConfig(), QStringLiteral("gallery"));
    std::vector<QvBodyInfo> seen;
    QObject::connect(&scaffold, &QvAdaptiveScaffold::bodyInfoChanged, [&seen](const QvBodyInfo& info) { seen.push_back(info); });
    scaffold.setBody(new QLabel);
    scaffold.resize(c.window);
    ASSERT_TRUE(qvtest::showWindow(&scaffold));
    // Set after the window is shown, so the scaffold has to lay itself out again while live.
    QvMediaQuery::attach(&scaffold)->setDisplayFeatures({{c.hinge, QvDisplayFeature::Type::hinge, QvDisplayFeature::State::flat}});
    EXPECT_EQ(scaffold.shownLayout(), c.layout);
    EXPECT_EQ(scaffold.bodyInfo().hinge, c.bodyHinge);
    ASSERT_FALSE(seen.empty());
    // Resizing and showing may emit signals of their own, so only the last one has to match the
    // final state.
    EXPECT_EQ(seen.back().hinge, c.bodyHinge);
    EXPECT_EQ(seen.back().layout(), c.layout);
  }
}

TEST(Scaffold, BodyNeverGoesNegative) {
  // The 64 px bar is taller than the 40 px window. 40 - 64 would be -24, and the body's height
  // stops at 0.
  Scene scene(libraryConfig(), QSize(400, 40));
  // The info reports the size of the whole window, not of the space left for the body.
  EXPECT_EQ(scene.scaffold.bodyInfo().info.size(), QSizeF(400, 40));
  EXPECT_EQ(scene.scaffold.body()->height(), 0);
}

}  // namespace scaffold_test
