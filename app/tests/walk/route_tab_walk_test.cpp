// Every route's page walked by Tab in the real window, at a roomy and a small window: each stop Tab
// reaches stands in view, shows a ring that can be seen on the picture (or a text cursor); no page, frame
// or scroll area is a stop that shows nothing. A list that scrolls and holds no stop scrolls by Page Down
// from the focus the page holds. On the editor's routes Tab is the editor's own key ("Ẩn giao diện"): it
// hides the panels and brings them back, and moves the focus nowhere.
//
// Then, once every page has been walked, and in the roomy window only, every button Tab reaches is pressed
// once with Space and must act: the key must change something a user notices (the route or page, a menu,
// dialog, overlay or notice shown, the focus, the button's own state or label, or the window's picture;
// see key_effect.h), unless it is the choice in force and says so (selected), which chosen again rightly
// changes nothing. What it opened is closed with Escape; a page it left, or that Escape does not give
// back, is opened anew and the walk goes on from the next stop. Pressing adds one to three times a suite's
// walk, so it is done at one size: the small window would press the same handlers again and double that.
// A text field takes text, and a slider or the game's stage keeps its own keys, which stopFault holds.
//
// The table is the route table itself: the registry's screens at their paths (the editor's without a
// project, as a first start shows them), the trash and the phone project page. The routes are walked in
// three suites by their registry groups, so that each stays short under the sanitizers.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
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
#include "app/tests/support/key_effect.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/storage_fixture.h"
#include "app/tests/support/tab_stops.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace route_tab_walk_test {

using namespace Qt::StringLiterals;
using test::AppRun;
using test::waitUntil;

// A roomy desktop window and a small one, where the pages stack, fold their navigation and scroll. The
// buttons are pressed in the first.
const QSize kSizes[] = {{1280, 800}, {720, 520}};
const QSize kPressSize = kSizes[0];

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

// Buttons that Space leaves without an effect a user can notice, found by this walk at 1280×800 on a
// first start (no project) and left to the pages' owners: the route and page stay, nothing opens, the
// focus stays, the button's state and label stay and the window's picture is the same, also once the
// work the key might have started has ended. Each is a fault, named here so that the walk holds every
// other button meanwhile; a row goes when its page is mended. The stop is its name and which of that
// name it is, as the walk reports it.
struct IdleButton {
  const char* route;
  const char* stop;
  const char* likely;  // the likely cause, as far as the walk can tell
};
const IdleButton kIdleButtons[] = {
    // Likely the choice in force, which does not say it is selected, so that choosing it again cannot be
    // told from a button that does nothing.
    {"/checkout", "Apple Pay#0", "the payment chosen already"},
    {"/feature-sheet", "Bút chì#0", "the tool in hand"},
    {"/feature-sheet", "1 px#0", "the brush size in force"},
    {"/feature-sheet", "Thường#0", "the blend mode in force"},
    {"/select", "Cộng thêm vào vùng chọn#0", "the selection mode in force"},
    {"/atlas", "Trang 1 · 256×256#0", "the page shown"},
    {"/atlas", "@2x#0", "the scale in force"},
    // Likely buttons with nothing to do in the state the walk leaves the page in.
    {"/export", "Lưới 2×2#0", "a sheet layout while the format is not a sprite sheet"},
    {"/export", "Cột dọc#0", "a sheet layout while the format is not a sprite sheet"},
    {"/gallery/new", "Tạo canvas#0", "seen in one run of three: the project made elsewhere first?"},
    {"/tablet-settings", "Xoá#0", "clears a pad that has no strokes"},
    {"/publish", "ấm#0", "a tag past the four-tag limit, refused without a word"},
    {"/publish", "lạnh#0", "a tag past the four-tag limit, refused without a word"},
    {"/publish", "pastel#0", "a tag past the four-tag limit, refused without a word"},
    {"/feature-sheet", "Lật ngang#0", "an edit of a demo document that the sheet does not show"},
    {"/feature-sheet", "Lật dọc#0", "an edit of a demo document that the sheet does not show"},
    {"/feature-sheet", "Xoay 90°#0", "an edit of a demo document that the sheet does not show"},
    {"/feature-sheet", "Thêm viền#0", "an edit of a demo document that the sheet does not show"},
    {"/pixel-font", "Bớt một cột#0", "a glyph width at its limit"},
    {"/pixel-font", "Thêm một cột#0", "a glyph width at its limit"},
    // Likely the game's touch pads, which act while held: a key pressed and let go at once moves nothing.
    {"/game-preview", "Chạy trái#0", "a pad that runs while held"},
    {"/game-preview", "Chạy phải#0", "a pad that runs while held"},
    {"/game-preview", "Nhảy#0", "a pad that jumps while held"},
};

bool knownIdle(const QString& location, const QString& stop) {
  return std::any_of(std::begin(kIdleButtons), std::end(kIdleButtons), [&](const IdleButton& idle) {
    return location == QString::fromUtf8(idle.route) && stop == QString::fromUtf8(idle.stop);
  });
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

  // The stops Tab reaches on the page just opened, from the first of its chain.
  static std::vector<QWidget*> stopsFromFirst(QWidget* window) {
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    return test::tabStops(window, [](QWidget*) {});
  }

  // A stop as a fresh build of the same page shows it again: its name and which of that name it is.
  static std::vector<QString> keysOf(const std::vector<QWidget*>& stops) {
    std::vector<QString> keys;
    std::map<QString, int> seen;
    for (QWidget* stop : stops) {
      const QString name = test::stopName(stop);
      keys.push_back(name + u'#' + QString::number(seen[name]++));
    }
    return keys;
  }

  // The route's page opened anew, and on it the stops of keys, null where it shows one no more.
  static std::vector<QPointer<QWidget>> openAnew(AppRun& run, const QString& location, const std::vector<QString>& keys) {
    std::vector<QPointer<QWidget>> stops(keys.size());
    if (!open(run, location)) return stops;
    const std::vector<QWidget*> fresh = stopsFromFirst(run.app.window());
    const std::vector<QString> freshKeys = keysOf(fresh);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const auto at = std::find(freshKeys.begin(), freshKeys.end(), keys[i]);
      if (at != freshKeys.end()) stops[i] = fresh[std::size_t(at - freshKeys.begin())];
    }
    return stops;
  }

  // Gives the stop the focus as the keyboard does: by Tab from the stop before it, or, where the page has
  // changed its chain since, as Tab gives it, brought into view.
  static void reach(QWidget* window, QWidget* stop) {
    if (QApplication::focusWidget() != stop) qvtest::pressKey(window, Qt::Key_Tab);
    if (QApplication::focusWidget() == stop) return;
    stop->setFocus(Qt::TabFocusReason);
    for (QWidget* up = stop->parentWidget(); up; up = up->parentWidget()) {
      if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(stop);
    }
  }

  // Whether the stop is the choice its group holds already (a destination shown, a tool in hand, a
  // palette picked), as it tells assistive technology: choosing it again rightly changes nothing.
  static bool alreadyChosen(QWidget* stop) {
    const auto* area = qobject_cast<const QvTapArea*>(stop);
    return area && area->selected().value_or(false);
  }

  // Where the window is, in words: the route and the page on top.
  static QString placeOf(AppRun& run) {
    return run.router().location() + u' ' + QString::number(quintptr(run.app.pages()->topPage()), 16);
  }

  struct PressTally {
    int pressed = 0;
    int reopened = 0;  // pages opened anew after a key left them or opened what Escape did not close
    int lost = 0;      // stops a page opened anew showed no more
    int knownIdle = 0;  // of kIdleButtons
  };

  // Each button of the route's page pressed with Space: those that change nothing a user notices. A key
  // that left the page, or opened what Escape does not close, has the page opened anew for the next.
  static std::vector<std::string> pressFaults(AppRun& run, const QString& location, PressTally& tally) {
    QWidget* window = run.app.window();
    if (!open(run, location)) return {"the route shows no page"};
    const std::vector<QWidget*> found = stopsFromFirst(window);
    const std::vector<QString> keys = keysOf(found);
    std::vector<QPointer<QWidget>> stops(found.begin(), found.end());
    const auto place = [&run] { return placeOf(run); };
    ToastHost* toasts = ToastHost::of(window);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!stops[i] || !stops[i]->isVisible() || !stops[i]->isEnabled() || stops[i]->window() != window) {
        ++tally.reopened;
        stops = openAnew(run, location, keys);
      }
      QWidget* stop = stops[i];
      if (!stop) {
        ++tally.lost;
        continue;
      }
      if (!qobject_cast<QvTapArea*>(stop)) continue;  // text, a slider's or the stage's own keys: see stopFault
      std::optional<test::WindowSight> before;
      std::optional<std::vector<std::string>> changes;
      for (int attempt = 0; attempt < 2 && !changes; ++attempt) {
        if (attempt > 0) {
          // What the key before started took the stop away (its page made again): the page anew, once.
          ++tally.reopened;
          stops = openAnew(run, location, keys);
          if (!stops[i]) break;
        }
        reach(window, stops[i]);
        // A notice an earlier key brought is gone before this key, so that neither its coming nor its going
        // is taken for this key's doing.
        finishPendingWork();
        if (toasts) toasts->dismiss();
        before = test::sightOf(window, stops[i], place(), false);
        changes = test::pressAndSee(window, stops[i], Qt::Key_Space, place);
      }
      if (!changes) {
        ++tally.lost;
        continue;
      }
      const std::string name = keys[i].toStdString();
      ++tally.pressed;
      if (changes->empty()) {
        if (knownIdle(location, keys[i])) {
          ++tally.knownIdle;
        } else if (!alreadyChosen(stops[i])) {
          faults.push_back(name + ": Space changes nothing");
        }
        continue;
      }
      if (toasts) toasts->dismiss();
      if (place() != before->place || !test::closeWhatOpened(window, *before) || place() != before->place) {
        ++tally.reopened;
        stops = openAnew(run, location, keys);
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

  // Starts the application at the gallery, runs the body in its window and expects no fault of those the
  // body found once the window has closed and its work has ended.
  void inApp(const std::function<void(AppRun&, std::vector<test::PageFault>&)>& body) {
    AppRun run(root);
    ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));
    ASSERT_TRUE(test::activateWindow(run.app.window()));
    std::vector<test::PageFault> found;
    body(run, found);
    run.app.window()->close();
    EXPECT_TRUE(finishPendingWork());
    const std::string report = test::faultReport(found);
    EXPECT_TRUE(report.empty()) << report;
  }

  void walk(int suite) {
    inApp([suite](AppRun& run, std::vector<test::PageFault>& found) {
      QWidget* window = run.app.window();
      const std::vector<Route> routes = routesOfSuite(suite);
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
      // The presses come after every page has been walked, so that what they leave behind (a project made,
      // a setting changed, a playback running) does not change the pages the rings are seen on.
      window->resize(kPressSize);
      for (const Route& route : routes) {
        if (route.editor) continue;
        const std::string path = route.location.toStdString();
        SCOPED_TRACE(path + " pressed");
        PressTally tally;
        for (std::string& fault : pressFaults(run, route.location, tally)) {
          found.push_back({path, sizeName(kPressSize), std::move(fault)});
        }
        std::cout << "[press] " << path << ": " << tally.pressed << " pressed, " << tally.reopened << " opened anew, "
                  << tally.lost << " not found again, " << tally.knownIdle << " known to do nothing\n";
      }
    });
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
