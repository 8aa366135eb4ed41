// Every route's page walked by Tab in the real window, at a roomy and a small window: each stop Tab
// reaches stands in view, shows a ring that can be seen on the picture (or a text cursor) and takes Space
// and Enter (a slider or a game's stage, its own keys); no page, frame or scroll area is a stop that
// shows nothing. A list that scrolls and holds no stop scrolls by Page Down from the focus the page
// holds. On the editor's routes Tab is the editor's own key ("Ẩn giao diện"): it hides the panels and
// brings them back, and moves the focus nowhere.
//
// The table is the route table itself: the registry's screens at their paths (the editor's without a
// project, as a first start shows them), the trash and the phone project page. The routes are walked in
// three suites by their registry groups, so that each stays short under the sanitizers.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QScrollBar>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/src/app/pending_work.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/screen/editor_screen.h"
#include "app/src/routing/editor_routes.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screens.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/tests/support/app_run.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/storage_fixture.h"
#include "app/tests/support/tab_stops.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace route_tab_walk_test {

using namespace Qt::StringLiterals;
using test::AppRun;
using test::waitUntil;

// A roomy desktop window and a small one, where the pages stack, fold their navigation and scroll.
const QSize kSizes[] = {{1280, 800}, {720, 520}};

std::string sizeName(const QSize& size) { return std::to_string(size.width()) + "×" + std::to_string(size.height()); }

// One row of the table: a route's location, and whether its page is the editor (Tab is its command).
struct Route {
  QString location;
  QString group;  // its registry group; the routes outside the registry walk with the last suite
  bool editor = false;
};

std::vector<Route> everyRoute() {
  std::vector<Route> routes;
  for (const ScreenSpec& spec : Screens::all()) routes.push_back({spec.path, spec.group, EditorRoutes::find(spec.id) != nullptr});
  routes.push_back({Locations::trash(), QString(), false});
  routes.push_back({Locations::phoneProject(std::nullopt), QString(), false});
  return routes;
}

// The registry's groups in their order: the suites take them in three runs.
std::vector<QString> groups() {
  std::vector<QString> names;
  for (const ScreenSpec& spec : Screens::all()) {
    if (std::find(names.begin(), names.end(), spec.group) == names.end()) names.push_back(spec.group);
  }
  return names;
}

constexpr int kSuites = 3;

// The routes the suite walks: the groups from its share of the registry's groups, and with the last
// suite the routes outside the registry.
std::vector<Route> routesOfSuite(int suite) {
  const std::vector<QString> all = groups();
  const std::size_t from = all.size() * std::size_t(suite) / kSuites;
  const std::size_t to = all.size() * std::size_t(suite + 1) / kSuites;
  const std::set<QString> mine(all.begin() + std::ptrdiff_t(from), all.begin() + std::ptrdiff_t(to));
  std::vector<Route> routes;
  for (const Route& route : everyRoute()) {
    if (mine.contains(route.group) || (route.group.isEmpty() && suite == kSuites - 1)) routes.push_back(route);
  }
  return routes;
}

class RouteTabWalk : public test::StorageTest {
 protected:
  // Shows the route's page over a fresh one, once it has faded in, with no notice over it.
  static QWidget* open(AppRun& run, const QString& location) {
    run.router().go(location == Locations::trash() ? Locations::gallery() : Locations::trash());
    test::drainEvents();
    run.router().go(location);
    test::drainEvents();
    QWidget* page = run.app.pages()->topPage();
    if (!page) return nullptr;
    waitUntil([&] { return !qobject_cast<QGraphicsOpacityEffect*>(run.app.pages()->topPage()->graphicsEffect()); });
    if (ToastHost* host = ToastHost::of(run.app.window())) host->dismiss();
    return run.app.pages()->topPage();
  }

  // The faults of an ordinary page: of each stop, and of each list that scrolls and no stop brings along.
  static std::vector<std::string> pageFaults(QWidget* window, QWidget* page, int& stopCount) {
    QWidget* held = QApplication::focusWidget();
    std::vector<std::string> faults;
    const std::vector<QWidget*> stops = test::tabStops(window, [&](QWidget* stop) {
      if (const std::string fault = test::stopFault(window, stop); !fault.empty()) faults.push_back(fault);
    });
    stopCount = int(stops.size());
    for (QAbstractScrollArea* area : page->findChildren<QAbstractScrollArea*>()) {
      QScrollBar* bar = area->verticalScrollBar();
      if (!area->isVisible() || bar->maximum() <= 0) continue;
      const bool holdsStop =
          std::any_of(stops.begin(), stops.end(), [&](QWidget* stop) { return stop == area || area->isAncestorOf(stop); });
      if (holdsStop) continue;
      bar->setValue(0);
      if (held) held->setFocus(Qt::OtherFocusReason);
      qvtest::pressKey(window, Qt::Key_PageDown);
      if (bar->value() <= 0) {
        faults.push_back(test::stopName(area).toStdString() + ": a list that scrolls, holds no stop, and Page Down does not scroll it");
      }
    }
    return faults;
  }

  // On the editor, Tab hides the panels and brings them back, the focus staying in the editor.
  static std::vector<std::string> editorFaults(QWidget* window, QWidget* page) {
    auto* editor = qobject_cast<EditorScreen*>(page);
    if (!editor) return {"the editor's route shows no editor"};
    std::vector<std::string> faults;
    for (const bool hidden : {true, false}) {
      qvtest::pressKey(window, Qt::Key_Tab);
      test::drainEvents();
      if (editor->controller()->uiHidden() != hidden) faults.push_back(hidden ? "Tab does not hide the panels" : "Tab does not bring the panels back");
      QWidget* focus = QApplication::focusWidget();
      if (!focus || !editor->isAncestorOf(focus)) faults.push_back("Tab took the focus out of the editor");
    }
    return faults;
  }

  void walk(int suite) {
    AppRun run(root);
    ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));
    ASSERT_TRUE(test::activateWindow(run.app.window()));
    QWidget* window = run.app.window();
    const std::vector<Route> routes = routesOfSuite(suite);
    std::vector<test::PageFault> found;
    // Each route is walked at both sizes in a row: what the pages between would leave behind (a playback
    // stopped at whichever frame its timer reached) must not change which stop the walk finds at fault.
    for (const Route& route : routes) {
      for (const QSize& size : kSizes) {
        window->resize(size);
        const std::string path = route.location.toStdString();
        const std::string wide = sizeName(size);
        SCOPED_TRACE(path + " at " + wide);
        QWidget* page = open(run, route.location);
        ASSERT_TRUE(page);
        int stops = 0;
        for (std::string& fault : route.editor ? editorFaults(window, page) : pageFaults(window, page, stops)) {
          found.push_back({path, wide, std::move(fault)});
        }
        std::cout << "[tab] " << path << " at " << wide << ": " << stops << " stops\n";
      }
    }
    window->close();
    EXPECT_TRUE(finishPendingWork());
    const std::string report = test::faultReport(found);
    EXPECT_TRUE(report.empty()) << report;
  }
};

// Every route is in one suite's share.
TEST(RouteTabWalkTable, EveryRouteIsWalkedByOneSuite) {
  std::size_t walked = 0;
  for (int suite = 0; suite < kSuites; ++suite) walked += routesOfSuite(suite).size();
  EXPECT_EQ(walked, everyRoute().size());
  EXPECT_EQ(everyRoute().size(), Screens::all().size() + 2);
}

class RouteTabWalkFirst : public RouteTabWalk {};
class RouteTabWalkSecond : public RouteTabWalk {};
class RouteTabWalkThird : public RouteTabWalk {};

TEST_F(RouteTabWalkFirst, EveryStopShowsItsRingAndActs) { walk(0); }
TEST_F(RouteTabWalkSecond, EveryStopShowsItsRingAndActs) { walk(1); }
TEST_F(RouteTabWalkThird, EveryStopShowsItsRingAndActs) { walk(2); }

}  // namespace route_tab_walk_test
}  // namespace quorvel
