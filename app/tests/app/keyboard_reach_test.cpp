// Keyboard reach in the real window: the empty gallery, the pencil settings page and the export page,
// each walked with Tab at a roomy and a small window. Every stop is a control that shows its focus (a tap
// area's ring, or a text field's cursor), stands in view, and has an action for Space and Enter (a tap
// area's own tests hold that both keys run it); no scroll area, page or frame is a stop of its own. Then
// some stops of each page act, reached by Tab, on Space and on Enter. Apart from that, the accent buttons
// ("Tiếp tục", "Tạo canvas đầu tiên", "Tạo canvas", "Xuất & chia sẻ", and the pages' own "Tạo canvas mới" and
// "Tạo từ mẫu") focused by Tab show a ring that stands out from the page and from their own fill, at
// screen ratios 1 and 2; their pictures go to the build folder. Every route is walked the same way in
// RouteTabWalk. Last, the page keys no control takes scroll pages that hold stops (breakpoints opened from
// the menu, among others), and leave the editor's panels to the editor.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/src/app/pending_work.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/desktop/menu_bar.h"
#include "app/src/editor/commands/editor_shortcuts.h"
#include "app/src/editor/screen/editor_screen.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/export/export_screen.h"
#include "app/src/screens/gallery/gallery_screen.h"
#include "app/src/screens/gallery/gallery_view.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/new_canvas/new_canvas_screen.h"
#include "app/tests/support/app_run.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/screen_scale.h"
#include "app/tests/support/storage_fixture.h"
#include "app/tests/support/tab_stops.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace keyboard_reach_test {

using namespace Qt::StringLiterals;
using test::AppRun;
using test::contrast;
using test::stopFault;
using test::stopName;
using test::tabStops;
using test::waitUntil;

// A roomy desktop window and a small one, where the pages stack and scroll.
const QSize kSizes[] = {{1280, 800}, {720, 520}};

QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

// One key pressed on a stop reached by Tab, and what it must do.
struct Act {
  QString stop;  // its name
  Qt::Key key;
  const char* what;
  std::function<bool(AppRun&)> done;
};

struct Page {
  const char* name;
  std::function<void(AppRun&)> open;  // shows the page in the running application
  std::vector<QString> mustReach;     // stops Tab has to reach, in this order, in the roomy window
  std::vector<QString> mustReachSmall;  // and in the small one, where the frames fold their navigation
  std::vector<Act> acts;
};

class KeyboardReach : public test::StorageTest {
 protected:
  static QString toast(AppRun& run) {
    ToastHost* host = ToastHost::of(run.app.window());
    return host && host->isShowing() ? host->message() : QString();
  }
  static void go(AppRun& run, const QString& location) {
    run.router().go(location);
    test::drainEvents();
  }
  static bool stylusOnly(AppRun& run) {
    const AppSettings* settings = run.container.read(settingsProvider).current();
    return settings && settings->stylusOnly();
  }
  std::vector<Page> pages() {
    const QString missing = u": chưa có trong bản này"_s;
    return {
        {"the empty gallery",
         [](AppRun& run) {
           go(run, Locations::gallery());
           auto* gallery = run.top<GalleryScreen>();
           ASSERT_TRUE(gallery);
           ASSERT_TRUE(waitUntil([&] { return gallery->view()->emptyBody() != nullptr; }));
         },
         {u"Tạo canvas đầu tiên"_s, u"Mở mẫu hiệp sĩ 16×16"_s, u"Dự án"_s, u"Cài đặt"_s},
         {u"Tạo canvas đầu tiên"_s, u"Mở mẫu hiệp sĩ 16×16"_s},
         {{u"Tạo canvas đầu tiên"_s, Qt::Key_Space, "goes to the new canvas",
           [](AppRun& run) { return run.location() == Locations::newCanvas(); }},
          {u"Tạo canvas đầu tiên"_s, Qt::Key_Return, "goes to the new canvas",
           [](AppRun& run) { return run.location() == Locations::newCanvas(); }},
          {u"Cài đặt"_s, Qt::Key_Return, "goes to the settings",
           [](AppRun& run) { return run.location() == Locations::of(ScreenIds::kPencil); }}}},
        {"the settings page",
         [](AppRun& run) { go(run, Locations::of(ScreenIds::kPencil)); },
         {u"Chung"_s, u"Canvas & lưới"_s, u"Bảng màu mặc định"_s, u"Xuất mặc định"_s, u"Lưu trữ & sao lưu"_s,
          u"Chỉ vẽ bằng bút"_s, u"Đổi cỡ 1–3 px"_s},
         {u"Về trình vẽ"_s, u"Chỉ vẽ bằng bút"_s, u"Đổi cỡ 1–3 px"_s},
         {{u"Chung"_s, Qt::Key_Space, "tells that the section is not in this build",
           [missing](AppRun& run) { return toast(run) == u"Chung"_s + missing; }},
          {u"Canvas & lưới"_s, Qt::Key_Return, "tells that the section is not in this build",
           [missing](AppRun& run) { return toast(run) == u"Canvas & lưới"_s + missing; }},
          {u"Xuất mặc định"_s, Qt::Key_Space, "tells that the section is not in this build",
           [missing](AppRun& run) { return toast(run) == u"Xuất mặc định"_s + missing; }},
          {u"Lưu trữ & sao lưu"_s, Qt::Key_Enter, "tells that the section is not in this build",
           [missing](AppRun& run) { return toast(run) == u"Lưu trữ & sao lưu"_s + missing; }},
          {u"Chỉ vẽ bằng bút"_s, Qt::Key_Space, "turns pen only on", [](AppRun& run) { return stylusOnly(run); }}}},
        {"the export page",
         [](AppRun& run) { go(run, Locations::of(ScreenIds::kExport)); },
         {u"Đóng"_s, u"Sprite sheet"_s, u"GIF động"_s, u"Huỷ"_s, u"Xuất & chia sẻ"_s},
         {u"Đóng"_s, u"Sprite sheet"_s, u"GIF động"_s, u"Huỷ"_s, u"Xuất & chia sẻ"_s},
         {{u"GIF động"_s, Qt::Key_Space, "chooses the GIF",
           [](AppRun& run) { return run.top<ExportScreen>() && run.top<ExportScreen>()->choices().format == ExportFormat::gif; }},
          {u"Xuất & chia sẻ"_s, Qt::Key_Return, "exports and leaves",
           [](AppRun& run) { return !run.top<ExportScreen>(); }},
          {u"Huỷ"_s, Qt::Key_Space, "leaves", [](AppRun& run) { return !run.top<ExportScreen>(); }}}},
    };
  }
};

TEST_F(KeyboardReach, EveryTabStopShowsItsFocusAndActs) {
  AppRun run(root);
  ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));
  ASSERT_TRUE(test::activateWindow(run.app.window()));
  QWidget* window = run.app.window();
  std::vector<test::PageFault> found;
  for (const QSize& size : kSizes) {
    window->resize(size);
    const bool roomy = size == kSizes[0];
    const std::string wide = std::to_string(size.width()) + "×" + std::to_string(size.height());
    for (const Page& page : pages()) {
      SCOPED_TRACE(std::string(page.name) + " at " + wide);
      ASSERT_NO_FATAL_FAILURE(page.open(run));
      std::vector<QString> names;
      tabStops(window, [&](QWidget* stop) {
        names.push_back(stopName(stop));
        if (std::string fault = stopFault(window, stop); !fault.empty()) found.push_back({page.name, wide, std::move(fault)});
      });
      // The stops the page must offer, in their order.
      auto from = names.begin();
      for (const QString& must : roomy ? page.mustReach : page.mustReachSmall) {
        from = std::find(from, names.end(), must);
        EXPECT_NE(from, names.end()) << must.toStdString() << " is not reached in its order";
        if (from == names.end()) break;
      }
    }
  }
  window->close();
  EXPECT_TRUE(finishPendingWork());
  const std::string report = test::faultReport(found);
  EXPECT_TRUE(report.empty()) << report;
}

TEST_F(KeyboardReach, StopsActOnSpaceAndEnter) {
  AppRun run(root);
  ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));
  ASSERT_TRUE(test::activateWindow(run.app.window()));
  QWidget* window = run.app.window();
  for (const Page& page : pages()) {
    for (const Act& act : page.acts) {
      SCOPED_TRACE(std::string(page.name) + ": " + act.stop.toStdString() + " " + act.what);
      ASSERT_NO_FATAL_FAILURE(page.open(run));
      if (ToastHost* host = ToastHost::of(window)) host->dismiss();
      QWidget* reached = nullptr;
      tabStops(window, [&](QWidget* stop) {
        if (!reached && stopName(stop) == act.stop) reached = stop;
      });
      ASSERT_TRUE(reached) << "Tab never reaches it";
      reached->setFocus(Qt::TabFocusReason);
      qvtest::pressKey(window, act.key, Qt::NoModifier, act.key == Qt::Key_Space ? u" "_s : QString());
      EXPECT_TRUE(waitUntil([&] { return act.done(run); }));
    }
  }
  window->close();
  EXPECT_TRUE(finishPendingWork());
}

// Along the middle of the button's left edge, in device pixels of the window's picture: the page just
// outside, the ring (the outer 2 px), what lies just inside the ring, and the fill further in.
struct EdgeSample {
  QColor page, ring, inside, fill;
};

EdgeSample sampleEdge(QWidget* window, QvTapArea* button) {
  const QImage picture = qvtest::grabImage(window);
  const double ratio = picture.devicePixelRatio();
  const QRect body(button->mapTo(window, button->contentRect().topLeft()), button->contentRect().size());
  const auto at = [&](double x) {
    return picture.pixelColor(int(std::floor(x * ratio)), int(std::floor((body.top() + body.height() / 2.0) * ratio)));
  };
  return {at(body.left() - 3), at(body.left() + 1), at(body.left() + 3), at(body.left() + 6)};
}

// The accent-filled buttons reached by Tab at ratios 1 and 2: the ring is the accent and stands out (3:1
// at least) from the page outside and from what lies just inside it, which is no longer the accent fill.
TEST_F(KeyboardReach, AccentButtonsShowTheirRingAgainstTheirFill) {
  struct Button {
    const char* name;
    QString label;
    std::function<void(AppRun&)> open;
  };
  const std::vector<Button> buttons = {
      {"onboarding", u"Tiếp tục"_s, [](AppRun& run) { KeyboardReach::go(run, Locations::onboard(0)); }},
      {"gallery", u"Tạo canvas đầu tiên"_s,
       [](AppRun& run) {
         KeyboardReach::go(run, Locations::gallery());
         ASSERT_TRUE(waitUntil([&] { return run.top<GalleryScreen>()->view()->emptyBody() != nullptr; }));
       }},
      {"new_canvas", u"Tạo canvas"_s,
       [](AppRun& run) {
         KeyboardReach::go(run, Locations::newCanvas());
         // The page fades in over the gallery.
         ASSERT_TRUE(waitUntil([&] { return run.top<NewCanvasScreen>() && !run.top<NewCanvasScreen>()->graphicsEffect(); }));
       }},
      {"export", u"Xuất & chia sẻ"_s, [](AppRun& run) { KeyboardReach::go(run, Locations::of(ScreenIds::kExport)); }},
      // Accent-filled tap areas drawn by their pages, not buttons of the design system.
      {"phone_home", u"Tạo canvas mới"_s, [](AppRun& run) { KeyboardReach::go(run, Locations::of(ScreenIds::kPhoneHome)); }},
      {"template_detail", u"Tạo từ mẫu"_s,
       [](AppRun& run) { KeyboardReach::go(run, Locations::of(ScreenIds::kTemplateDetail)); }},
  };
  for (const double ratio : {1.0, 2.0}) {
    test::ScopedScreenScale scale(ratio);
    AppRun run(root);
    ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));
    ASSERT_TRUE(test::activateWindow(run.app.window()));
    QWidget* window = run.app.window();
    for (const Button& b : buttons) {
      SCOPED_TRACE(std::string(b.name) + " at ratio " + std::to_string(ratio));
      ASSERT_NO_FATAL_FAILURE(b.open(run));
      QvTapArea* button = nullptr;
      tabStops(window, [&](QWidget* stop) {
        auto* found = qobject_cast<QvTapArea*>(stop);
        if (!button && found && stopName(found) == b.label) button = found;
      });
      ASSERT_TRUE(button) << "Tab never reaches it";
      window->setFocus(Qt::OtherFocusReason);
      const EdgeSample before = sampleEdge(window, button);
      button->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(button->focusRingVisible());
      const EdgeSample focused = sampleEdge(window, button);
      EXPECT_TRUE(qvtest::saveGrab(window, shot(u"focus_ring_%1_x%2.png"_s.arg(QLatin1String(b.name)).arg(ratio))));

      const QColor accent(QvColors::accent);
      EXPECT_LE(contrast(before.inside, accent), 1.1) << "unfocused, the fill reaches the edge";
      EXPECT_LE(contrast(focused.ring, accent), 1.1) << focused.ring.name().toStdString();
      EXPECT_LE(contrast(focused.fill, accent), 1.1) << focused.fill.name().toStdString();
      EXPECT_GE(contrast(focused.ring, focused.page), 3.0) << focused.page.name().toStdString();
      EXPECT_GE(contrast(focused.ring, focused.inside), 3.0) << focused.inside.name().toStdString();
    }
    window->close();
    EXPECT_TRUE(finishPendingWork());
  }
}

// The page's scroll area: the largest one shown that scrolls down.
QvScrollArea* pageArea(QWidget* page) {
  QvScrollArea* largest = nullptr;
  for (QvScrollArea* area : page->findChildren<QvScrollArea*>()) {
    if (!area->isVisible() || area->verticalScrollBar()->maximum() <= 0) continue;
    if (!largest || area->viewport()->height() * area->viewport()->width() >
                        largest->viewport()->height() * largest->viewport()->width()) {
      largest = area;
    }
  }
  return largest;
}

// The item of the window's menu bar that shows text.
QAction* menuItem(QWidget* window, const QString& text) {
  auto* bar = window->findChild<DesktopMenuBar*>();
  if (!bar) return nullptr;
  for (QAction* action : bar->findChildren<QAction*>()) {
    // The label's "&" is doubled, so that it shows as written.
    if (QString(action->text()).replace(u"&&"_s, u"&"_s) == text) return action;
  }
  return nullptr;
}

// Pages whose scroll area holds stops, in the small window, as their menu item or a link leaves them:
// with the focus on no control, Page Down, Down and End scroll the page, and Home brings it back.
TEST_F(KeyboardReach, PageKeysScrollAPageThatHoldsStops) {
  struct Route {
    const char* name;
    QString menuItem;  // chosen from the menu bar; else the location is gone to
    QString location;
  };
  const Route routes[] = {
      {"breakpoints", u"Bố cục theo kích thước cửa sổ"_s, {}},
      {"tablet settings", u"Bút & bảng vẽ"_s, {}},
      {"devices", {}, Locations::of(ScreenIds::kDevices)},
      {"palette swap", {}, Locations::of(ScreenIds::kSwap)},
      {"gallery", u"Thư viện"_s, {}},
  };
  // Enough projects for the gallery to scroll.
  for (int i = 0; i < 12; ++i) test::createKnightProject(root);
  AppRun run(root);
  ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));
  ASSERT_TRUE(test::activateWindow(run.app.window()));
  QWidget* window = run.app.window();
  window->resize(kSizes[1]);
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    go(run, Locations::of(ScreenIds::kExport));
    if (route.menuItem.isEmpty()) {
      go(run, route.location);
    } else {
      QAction* item = menuItem(window, route.menuItem);
      ASSERT_TRUE(item);
      item->trigger();
      test::drainEvents();
    }
    QWidget* page = run.app.pages()->topPage();
    ASSERT_TRUE(page);
    // Shown once it has faded in and filled its list.
    QvScrollArea* area = nullptr;
    ASSERT_TRUE(waitUntil([&] {
      area = pageArea(page);
      return !page->graphicsEffect() && area &&
             area->verticalScrollBar()->maximum() > area->verticalScrollBar()->pageStep() + area->verticalScrollBar()->singleStep();
    }));
    // The page itself may hold the focus, as a click on it gives it: no control does.
    const QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(!focus || !(focus->focusPolicy() & Qt::TabFocus)) << test::stopName(focus).toStdString();
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);
    test::sendKey(window, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), bar->pageStep());
    test::sendKey(window, Qt::Key_Down);
    EXPECT_EQ(bar->value(), bar->pageStep() + bar->singleStep());
    test::sendKey(window, Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    test::sendKey(window, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
  }
  window->close();
  EXPECT_TRUE(finishPendingWork());
}

// The editor's keys are its own: from its page, which holds the focus, the page keys its bindings leave
// alone scroll none of its panels (at the desktop size the side panel scrolls, and holds controls).
TEST_F(KeyboardReach, PageKeysLeaveTheEditorsPanelsAlone) {
  AppRun run(root);
  ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));
  ASSERT_TRUE(test::activateWindow(run.app.window()));
  QWidget* window = run.app.window();
  for (const QSize& size : kSizes) {
    SCOPED_TRACE(std::to_string(size.width()) + "×" + std::to_string(size.height()));
    window->resize(size);
    go(run, Locations::of(ScreenIds::kMain));
    auto* editor = run.top<EditorScreen>();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(waitUntil([&] { return editor->shortcuts() && editor->shortcuts()->hasFocus(); }));
    const auto positions = [&] {
      std::vector<int> at;
      for (QvScrollArea* area : editor->findChildren<QvScrollArea*>()) {
        at.push_back(area->verticalScrollBar()->value());
        at.push_back(area->horizontalScrollBar()->value());
      }
      return at;
    };
    const std::vector<int> before = positions();
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home}) {
      test::sendKey(window, key);
      EXPECT_EQ(positions(), before) << key;
    }
  }
  window->close();
  EXPECT_TRUE(finishPendingWork());
}

}  // namespace keyboard_reach_test
}  // namespace quorvel
