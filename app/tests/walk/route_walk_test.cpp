// Every route of the application, walked in the real window: each page is built at two window sizes,
// every enabled tap area it shows is clicked once, each from a fresh page, then Escape is pressed. The
// page must still be there afterwards, or have left through its own navigation; under the sanitizers of
// the test build a freed closure still running, or an exception reaching the event loop, ends the run.
// The editor's routes are walked with no project open and with a stored project open. The walk runs
// inside the application's own event loop, where a request to quit is acted on, and the pickers are the
// real file dialogs: one that a click opens is closed with Escape, and the first on each route is opened
// by the same tap and closed once more, so a dialog's close that would end the application ends the walk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/src/app/pending_work.h"
#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/platform/dialog_folder.h"
#include "app/src/routing/editor_routes.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/routing/screens.h"
#include "app/tests/support/app_run.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/file_dialog_input.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/storage_fixture.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace route_walk_test {

using namespace Qt::StringLiterals;
using test::AppRun;
using test::waitUntil;

// A list with more tap areas than this is sampled: its first, last and evenly spaced ones between, so a
// page of a hundred swatches costs no more than a page of a few buttons.
constexpr int kListSample = 5;

// The window sizes every page is built at: the desktop editor's width and the smallest desktop window.
const QSize kSizes[] = {{1280, 800}, {1024, 768}};

// A tap area as a fresh build of the same page shows it again: its key and which of that key it is.
struct TapId {
  QString key;
  int occurrence = 0;
};

// What one walk did, for the report at its end, and the taps it has clicked on each kind of screen: a
// tap the same screen class showed already (at the other window size, or on another editor route) runs
// the same handler, so it is clicked once per walk.
struct Tally {
  int pages = 0;
  int clicks = 0;
  std::map<QString, int> clicksByRoute;
  std::map<QString, qint64> msByRoute;
  std::map<QString, int> dialogsByRoute;          // file dialogs shown and closed with Escape
  std::set<std::pair<QString, QString>> clicked;  // screen class, key and occurrence
};

QString kindOf(const QWidget* page) { return QString::fromLatin1(page->metaObject()->className()); }

QString nameOf(const TapId& id) { return id.key + u'#' + QString::number(id.occurrence); }

// The stores over root, and the real file dialogs starting in the documents folder around it.
std::vector<ProviderOverride> walkOverrides(const QString& root) {
  std::vector<ProviderOverride> overrides = storeOverrides(root);
  overrides.push_back(
      dialogFolderProvider.overrideWithValue(std::make_shared<DialogFolder>(QFileInfo(root).absolutePath())));
  return overrides;
}

// Of the tap areas, the first, last and evenly spaced ones between of every list longer than
// kListSample, the list of each given by listOf; the rest as they are, in their order.
template <class ListOf>
QList<QvTapArea*> sampled(const QList<QvTapArea*>& taps, ListOf listOf) {
  std::map<QString, QList<QvTapArea*>> lists;
  for (QvTapArea* tap : taps) lists[listOf(tap)].push_back(tap);
  QList<QvTapArea*> kept;
  for (QvTapArea* tap : taps) {
    const QList<QvTapArea*>& list = lists[listOf(tap)];
    const qsizetype count = list.size();
    const qsizetype index = list.indexOf(tap);
    bool keep = count <= kListSample;
    for (int pick = 0; pick < kListSample && !keep; ++pick) keep = index == pick * (count - 1) / (kListSample - 1);
    if (keep) kept.push_back(tap);
  }
  return kept;
}

// The tap areas a page shows and takes taps on, in the page's own order, long lists sampled: the tap
// areas under one parent, then those whose keys differ only in their numbers ("frame-3", "frame-4").
QList<QvTapArea*> shownTaps(QWidget* page) {
  QList<QvTapArea*> shown;
  for (QvTapArea* tap : page->findChildren<QvTapArea*>()) {
    if (tap->isVisible() && tap->isEnabled() && tap->isTapEnabled() && !tap->size().isEmpty()) shown.push_back(tap);
  }
  static const QRegularExpression number(QStringLiteral("[0-9]+"));
  const QList<QvTapArea*> byParent = sampled(shown, [](const QvTapArea* tap) {
    return QString::number(reinterpret_cast<quintptr>(tap->parentWidget()));
  });
  return sampled(byParent, [](const QvTapArea* tap) {
    if (tap->objectName().isEmpty()) return QString::number(reinterpret_cast<quintptr>(tap));  // a list of its own
    return QString(tap->objectName()).replace(number, QStringLiteral("#"));
  });
}

std::vector<TapId> idsOf(const QList<QvTapArea*>& taps) {
  std::vector<TapId> ids;
  std::map<QString, int> seen;
  for (QvTapArea* tap : taps) ids.push_back({tap->objectName(), seen[tap->objectName()]++});
  return ids;
}

QvTapArea* findTap(QWidget* page, const TapId& id) {
  int occurrence = 0;
  for (QvTapArea* tap : shownTaps(page)) {
    if (tap->objectName() != id.key) continue;
    if (occurrence++ == id.occurrence) return tap;
  }
  return nullptr;
}

class RouteWalk : public test::StorageTest {
 protected:
  // Lets what a page or a click started run: queued continuations, shows and deferred deletions.
  // Continuations that come later (a worker's answer) arrive during the next steps of the walk.
  static void settle() {
    for (int round = 0; round < 4; ++round) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  // The top page of the location, built anew: the walk goes to another route first, since a location
  // whose page is shown already keeps that page.
  static QWidget* freshPage(AppRun& run, const QString& location) {
    const QString elsewhere = location == Locations::trash() ? Locations::gallery() : Locations::trash();
    run.router().go(elsewhere);
    settle();
    run.router().go(location);
    settle();
    return run.app.pages()->topPage();
  }

  // After a click or a key: the page is still there, or the router has left for another location.
  static void expectAliveOrLeft(AppRun& run, const QString& location, const QPointer<QWidget>& page,
                                const std::string& what) {
    settle();
    if (run.router().location() != location) return;
    EXPECT_FALSE(page.isNull()) << what << ": the page was deleted while its location stayed";
  }

  static bool windowGone(AppRun& run) { return !run.app.window() || !run.app.window()->isVisible(); }

  // The file dialog that a click opened, if any, closed with Escape as a user cancels it. Returns
  // whether there was one; the application must still be there after it closed.
  static bool escapeFileDialog(AppRun& run, const QString& location, Tally& tally, const std::string& what) {
    QFileDialog* dialog = test::shownFileDialog();
    if (!dialog) return false;
    ++tally.dialogsByRoute[location];
    test::escapeDialog(dialog);
    settle();
    if (QFileDialog* left = test::shownFileDialog()) {
      ADD_FAILURE() << what << ": Escape left the file dialog open";
      left->reject();
      settle();
    }
    EXPECT_FALSE(windowGone(run)) << what << ": the window closed with the file dialog";
    return true;
  }

  // After a click that opened a file dialog, the first on its route: the same tap opens it once more
  // and Escape closes it again, since a second dialog's close is the one that could end the application.
  static void reopenFileDialog(AppRun& run, const QString& location, const QPointer<QWidget>& page, const TapId& id,
                               Tally& tally, const std::string& what) {
    if (windowGone(run) || !page || run.router().location() != location) return;
    QvTapArea* again = findTap(page, id);
    ASSERT_TRUE(again) << what << ": the tap is gone after its dialog closed";
    QTest::mouseClick(again, Qt::LeftButton, Qt::NoModifier, again->rect().center());
    expectAliveOrLeft(run, location, page, what + ", again");
    EXPECT_TRUE(escapeFileDialog(run, location, tally, what + ", again")) << what << ", again: no file dialog";
  }

  static void pressEscape(AppRun& run) {
    QWidget* window = run.app.window();
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus && focus->isVisible() ? focus : window, Qt::Key_Escape);
  }

  // Every tap area of the location's page, at every window size, each clicked from a fresh page.
  static void walkRoute(AppRun& run, const QString& location, Tally& tally) {
    QElapsedTimer clock;
    clock.start();
    for (const QSize& size : kSizes) {
      run.app.window()->resize(size);
      QWidget* first = freshPage(run, location);
      ASSERT_TRUE(first) << location.toStdString();
      ++tally.pages;
      const QString kind = kindOf(first);
      const std::vector<TapId> ids = idsOf(shownTaps(first));
      const std::string where = location.toStdString() + " at " + std::to_string(size.width()) + "x" +
                                std::to_string(size.height());
      {
        QPointer<QWidget> page = first;
        pressEscape(run);
        expectAliveOrLeft(run, location, page, where + ", Escape");
      }
      for (const TapId& id : ids) {
        if (windowGone(run)) {
          ADD_FAILURE() << where << ": the window has closed, so the application was asked to quit";
          return;
        }
        if (!tally.clicked.insert({kind, nameOf(id)}).second) continue;
        QPointer<QWidget> page = freshPage(run, location);
        if (!page) continue;
        QvTapArea* tap = findTap(page, id);
        if (!tap) continue;  // a page that changes by itself (a playing preview) may show it no more
        const std::string what = where + ", tap \"" + id.key.toStdString() + "\" #" + std::to_string(id.occurrence);
        SCOPED_TRACE(what);
        QTest::mouseClick(tap, Qt::LeftButton, Qt::NoModifier, tap->rect().center());
        ++tally.clicks;
        ++tally.clicksByRoute[location];
        expectAliveOrLeft(run, location, page, what);
        if (escapeFileDialog(run, location, tally, what)) {
          // Opened again at once: the offscreen platform leaves no window active when a dialog closes,
          // so the second dialog has no window to belong to, as under an X server without a window
          // manager. Then the window gets its activation back, as a window manager gives it, so that
          // the rest of the walk meets the window shortcuts as before.
          if (tally.dialogsByRoute[location] == 1) reopenFileDialog(run, location, page, id, tally, what);
          if (!windowGone(run)) {
            EXPECT_TRUE(test::activateWindow(run.app.window())) << what;
          }
        }
        if (run.router().location() == location && page) {
          pressEscape(run);
          expectAliveOrLeft(run, location, page, what + ", then Escape");
        }
      }
    }
    tally.msByRoute[location] += clock.elapsed();
  }

  // The locations of every route: the registry's screens at their paths (the editor's without a
  // project), the two pages outside it, and with a project, the editor's routes on that project.
  static std::vector<QString> everyLocation() {
    std::vector<QString> locations;
    for (const ScreenSpec& spec : Screens::all()) locations.push_back(spec.path);
    locations.push_back(Locations::trash());
    locations.push_back(Locations::phoneProject(std::nullopt));
    return locations;
  }

  static void report(const char* name, const Tally& tally, const QElapsedTimer& clock) {
    int dialogs = 0;
    for (const auto& [location, count] : tally.dialogsByRoute) dialogs += count;
    std::cout << "[walk] " << name << ": " << tally.msByRoute.size() << " routes, " << tally.pages << " pages, "
              << tally.clicks << " clicks, " << dialogs << " file dialogs in " << clock.elapsed() / 1000.0 << " s\n";
    for (const auto& [location, ms] : tally.msByRoute) {
      const auto clicks = tally.clicksByRoute.find(location);
      const auto shown = tally.dialogsByRoute.find(location);
      std::cout << "[walk]   " << location.toStdString() << ": "
                << (clicks == tally.clicksByRoute.end() ? 0 : clicks->second) << " clicks, "
                << (shown == tally.dialogsByRoute.end() ? 0 : shown->second) << " file dialogs, " << ms << " ms\n";
    }
  }

  // Runs the walk inside the application's event loop, then closes the window as a user quits, which
  // ends the loop; returns the loop's exit code.
  static int walkInLoop(AppRun& run, const std::function<void()>& walk) {
    return test::execRunning(run.app, [&run, walk] {
      walk();
      if (QFileDialog* left = test::shownFileDialog()) left->reject();
      if (windowGone(run)) return QCoreApplication::exit(1);  // the loop may already be ending
      run.router().go(Locations::trash());
      settle();
      run.app.window()->close();
    });
  }
};

TEST_F(RouteWalk, EveryRouteSurvivesEveryTapWithNoProjectOpen) {
  QElapsedTimer clock;
  clock.start();
  AppRun run(walkOverrides(root), std::nullopt);
  Tally tally;
  const int code = walkInLoop(run, [&] {
    ASSERT_TRUE(qvtest::showWindow(run.app.window()));
    for (const QString& location : everyLocation()) {
      if (windowGone(run)) break;
      walkRoute(run, location, tally);
    }
    report("no project", tally, clock);
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(finishPendingWork());
  // The pages whose taps open a picker showed it twice, each time closed with Escape.
  for (const QString& screen : {ScreenIds::kImport, ScreenIds::kPalette}) {
    EXPECT_GE(tally.dialogsByRoute[Locations::of(screen)], 2) << screen.toStdString();
  }
}

TEST_F(RouteWalk, EditorRoutesSurviveEveryTapWithAProjectOpen) {
  QElapsedTimer clock;
  clock.start();
  const QString id = test::createKnightProject(root);
  AppRun run(walkOverrides(root), std::nullopt);
  Tally tally;
  const int code = walkInLoop(run, [&] {
    ASSERT_TRUE(qvtest::showWindow(run.app.window()));
    run.router().go(Locations::editorLoading(id));
    ASSERT_TRUE(waitUntil([&] { return run.router().location() == Locations::editor(id); }))
        << run.router().location().toStdString();
    for (const EditorRoute& route : EditorRoutes::all()) {
      if (windowGone(run)) break;
      walkRoute(run, Locations::editor(id, route.screenId), tally);
    }
    report("project open", tally, clock);
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(finishPendingWork());
}

}  // namespace route_walk_test
}  // namespace quorvel
