// The main window opens inside its screen: it starts with no position, at a size that fits the screen under
// the pointer, and the window manager places it; its frame, once known, is fitted into the screen's
// available geometry in device pixels, so the layout chosen is the one for the size the user sees. After
// that the user and the window manager decide: a restore from maximised, a move across monitors, a size
// spanning them and a panel that comes are left as they make them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#include <QWidget>
#include <QWindow>

#include "app/src/app/pending_work.h"
#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/app/window_fit.h"
#include "app/src/async/provider_container.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/framing_window_manager.h"
#include "app/tests/support/screen_geometry.h"
#include "app/tests/support/screen_scale.h"
#include "app/tests/support/storage_fixture.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace window_fit_test {

TEST(WindowFit, AWantedSizeIsFittedIntoTheAvailableGeometryWithItsFrame) {
  const QMargins frame(1, 30, 1, 1);  // a title bar and thin borders
  const QRect laptop(0, 0, 1366, 740);  // 1366 × 768 with a 28 px panel at the bottom
  struct Case {
    const char* what;
    QRect wanted;
    QMargins frame;
    QRect available;
    QRect fitted;
  };
  const Case cases[] = {
      {"a window that fits stays as it is", {320, 140, 1280, 800}, frame, {0, 0, 1920, 1050}, {320, 140, 1280, 800}},
      {"the first size on a 1366 × 768 laptop, centred", {43, -30, 1280, 800}, frame, laptop, {43, 30, 1280, 709}},
      {"a size restored from a larger screen", {200, 100, 2400, 1300}, frame, laptop, {1, 30, 1364, 709}},
      {"a screen to the right with a panel on top", {2000, 0, 1280, 800}, {}, {1920, 28, 1366, 740},
       {2000, 28, 1280, 740}},
      {"a window that fits the screen but sticks out of it is moved in", {-200, 50, 800, 600}, {}, {0, 0, 1920, 1050},
       {0, 50, 800, 600}},
      {"without a screen the size is kept", {0, 0, 1280, 800}, frame, {}, {0, 0, 1280, 800}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect fitted = WindowFit::fitted(c.wanted, c.frame, c.available);
    EXPECT_EQ(fitted, c.fitted);
    if (!c.available.isEmpty()) {
      EXPECT_TRUE(c.available.contains(fitted.marginsAdded(c.frame)));
    }
  }
}

// The frame as the window manager placed it, in device pixels, on screens of fractional ratios: the screen
// gives its available geometry in logical pixels, rounded, and a frame fitted in logical pixels may end a
// device pixel past the screen's edge. Qt's own mapping tells where the fitted window's pixels fall.
TEST(WindowFit, AFrameIsFittedInDevicePixels) {
  const QRect laptop(0, 0, 1366, 768);
  const QRect rightMonitor(1280, 0, 2006, 1080);
  const QMargins titleBar(1, 23, 1, 4);
  struct Case {
    const char* what;
    qreal ratio;
    QRect screen;     // device pixels, as all below
    QRect available;  // what the panels leave
    QRect client;     // as the window manager placed it
    QMargins frame;
    bool moved;
  };
  const Case cases[] = {
      {"the first size at 1.5, a pixel wider than the screen", 1.5, laptop, laptop, {1, 23, 1367, 768}, titleBar, true},
      {"the first size at 1.75, a pixel wider than the screen", 1.75, laptop, laptop, {1, 23, 1367, 768}, titleBar,
       true},
      {"at 1.25, under a panel", 1.25, laptop, {0, 0, 1366, 738}, {1, 23, 1280, 720}, titleBar, true},
      {"at 2, past the right edge", 2, laptop, laptop, {300, 23, 1200, 700}, titleBar, true},
      {"at 1, inside", 1, laptop, laptop, {43, 23, 1280, 740}, titleBar, false},
      {"at 1.5, inside", 1.5, laptop, laptop, {43, 23, 1280, 740}, titleBar, false},
      {"at 1.75, inside and touching the edges", 1.75, laptop, laptop, {1, 23, 1364, 741}, titleBar, false},
      {"on the right monitor at 1.5, past its right edge", 1.5, rightMonitor, {1280, 0, 2006, 1040},
       {2100, 23, 1280, 800}, titleBar, true},
      {"on the right monitor at 1.75, over both edges", 1.75, rightMonitor, {1280, 28, 2006, 1052},
       {1270, 20, 2100, 1100}, titleBar, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QPoint origin = c.screen.topLeft();
    const QRect reported = QHighDpi::fromNative(c.available, c.ratio, origin);
    const std::optional<QRect> fit = WindowFit::fittedInDevicePixels(c.client, c.frame, reported, {c.ratio, origin});
    ASSERT_EQ(fit.has_value(), c.moved);
    if (!fit) continue;
    const QRect device = QHighDpi::toNative(*fit, c.ratio, origin);
    const QRect framed = device.marginsAdded(c.frame);
    EXPECT_TRUE(c.available.contains(framed))
        << "frame " << framed.x() << "," << framed.y() << " " << framed.width() << "×" << framed.height();
    // As large as the rounding allows: less than a logical pixel lost on each side of what there is room for.
    const QSize room = c.client.size().boundedTo(c.available.marginsRemoved(c.frame).size());
    const int slack = static_cast<int>(std::ceil(2 * c.ratio));
    EXPECT_GE(device.width(), room.width() - slack);
    EXPECT_GE(device.height(), room.height() - slack);
  }
}

class WindowFitTest : public test::StorageTest {
 protected:
  // The window's frame lies in the screen's available geometry, as wide and high as allowed.
  static void expectFitted(const QWidget& window, QSize wanted) {
    const QRect available = window.screen()->availableGeometry();
    const QRect framed = window.frameGeometry();
    EXPECT_TRUE(available.contains(framed)) << "frame " << framed.x() << "," << framed.y() << " " << framed.width()
                                            << "×" << framed.height();
    const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    EXPECT_EQ(window.size(), wanted.boundedTo(available.marginsRemoved(frame).size()));
  }
};

// The pointer at a point for as long as it lives, then back where it was.
class ScopedPointer {
 public:
  explicit ScopedPointer(QPoint at) : was_(QCursor::pos()) { QCursor::setPos(at); }
  ~ScopedPointer() { QCursor::setPos(was_); }
  ScopedPointer(const ScopedPointer&) = delete;
  ScopedPointer& operator=(const ScopedPointer&) = delete;

 private:
  QPoint was_;
};

// A laptop with a panel at the bottom and a larger monitor to its right. The window is given only a size
// before it is shown, so the window manager places it; the size fits the screen under the pointer, where a
// window manager that follows the pointer opens it, or the primary screen when the pointer is on none.
TEST_F(WindowFitTest, TheWindowOpensUnplacedAtASizeForTheScreenUnderThePointer) {
  test::ScopedScreenGeometry laptop(QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 728));
  test::ScopedSecondScreen monitor(QRect(1366, 0, 1920, 1080));
  struct Case {
    const char* what;
    QPoint pointer;
    bool onTheMonitor;
    QSize size;
  };
  const Case cases[] = {
      {"the pointer on the monitor", {2000, 500}, true, {1280, 800}},
      {"the pointer on the laptop", {300, 300}, false, {1280, 728}},
      {"the pointer on no screen", {-400, 2000}, false, {1280, 728}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedPointer pointer(c.pointer);
    ASSERT_EQ(QCursor::pos(), c.pointer);
    QWidget window;
    WindowFit::open(window, QSize(1280, 800));
    EXPECT_FALSE(window.testAttribute(Qt::WA_Moved)) << "a position given before the window manager places it";
    EXPECT_EQ(window.size(), c.size);
    EXPECT_EQ(window.screen(), c.onTheMonitor ? monitor.screen() : QGuiApplication::primaryScreen());
    ASSERT_TRUE(qvtest::showWindow(&window));
    test::drainEvents();
    expectFitted(window, c.size);
  }
}

// A reparenting window manager frames and places the window after it is shown. Its frame, where it reaches
// out of the available geometry, is fitted in once; a frame inside is never moved; whatever the window
// manager does after the first fit stays. A window framed where it stands gets no Move: its first exposure
// with a frame is where the fit happens.
TEST_F(WindowFitTest, AFrameOutOfTheWorkAreaIsFittedOnceAndOneInsideIsNeverMoved) {
  test::ScopedScreenGeometry monitor(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
  ScopedPointer pointer(QPoint(960, 500));
  const QSize size(1280, 800);  // as given: the monitor has room for it
  struct Case {
    const char* what;
    QRect placed;
    bool framedWhereItStands;  // placed first, then framed there: no Move comes with the frame
    QRect fitted;
  };
  const Case cases[] = {
      {"placed inside the work area", {300, 100, 1280, 800}, false, {300, 100, 1280, 800}},
      {"placed past the right edge", {800, 100, 1280, 800}, false, {638, 100, 1280, 800}},
      {"placed under the panel", {300, 300, 1280, 800}, false, {300, 238, 1280, 800}},
      {"framed where it stands, out of the corner", {700, 300, 1280, 800}, true, {638, 238, 1280, 800}},
      {"framed where it stands, inside", {300, 100, 1280, 800}, true, {300, 100, 1280, 800}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget window;
    WindowFit::open(window, size);
    test::FramingWindowManager::takeOver(window);
    ASSERT_TRUE(qvtest::showWindow(&window));
    test::drainEvents();
    if (c.framedWhereItStands) {
      test::FramingWindowManager::place(window, c.placed);
      test::drainEvents();
      ASSERT_EQ(window.geometry(), c.placed);
    }
    ASSERT_TRUE(window.windowHandle()->frameMargins().isNull()) << "not framed yet";
    test::FramingWindowManager::frame(window, c.placed);
    test::drainEvents();
    ASSERT_FALSE(window.windowHandle()->frameMargins().isNull());
    EXPECT_EQ(window.geometry(), c.fitted);

    const QRect movedOut(900, 400, 1280, 800);
    test::FramingWindowManager::frame(window, movedOut);
    test::drainEvents();
    EXPECT_EQ(window.geometry(), movedOut) << "fitted once only";
  }
}

// A 1366 × 768 laptop at fractional ratios: the window's frame, the first time it is known, lies inside the
// screen in device pixels, where the window system draws it.
TEST_F(WindowFitTest, TheFirstFrameLiesInsideTheScreenInDevicePixels) {
  const QRect laptop(0, 0, 1366, 768);
  for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    SCOPED_TRACE(ratio);
    test::ScopedScreenScale scale(ratio);
    test::ScopedScreenGeometry screen(laptop, laptop);
    QWidget window;
    WindowFit::open(window, QSize(1280, 800));
    ASSERT_TRUE(qvtest::showWindow(&window));
    test::drainEvents();
    const QPlatformWindow* platform = window.windowHandle()->handle();
    const QRect framed = platform->geometry().marginsAdded(platform->frameMargins());
    EXPECT_TRUE(laptop.contains(framed)) << "frame " << framed.x() << "," << framed.y() << " " << framed.width()
                                         << "×" << framed.height();
  }
}

// The application's own window, on a 1366 × 768 laptop whose panel leaves 740 px: it starts inside the
// screen, 1280 wide and as high as there is room. On a larger monitor the user makes it larger; it keeps
// that size there.
TEST_F(WindowFitTest, TheApplicationWindowOpensInsideItsScreen) {
  test::ScopedScreenGeometry screen(QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 740));
  ProviderContainer container(storeOverrides(root));
  QuorvelApp application(*qApp, container);
  QWidget& window = *application.window();
  EXPECT_EQ(window.size(), QSize(1280, 740)) << "fitted before it is shown";
  ASSERT_TRUE(qvtest::showWindow(&window));
  test::drainEvents();
  expectFitted(window, QSize(1280, 800));
  EXPECT_EQ(window.width(), 1280);
  EXPECT_TRUE(qvtest::saveGrab(&window, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/window_on_a_laptop.png")));

  screen.set(QRect(0, 0, 2560, 1440), QRect(0, 0, 2560, 1400));
  window.setGeometry(100, 60, 2400, 1300);
  test::drainEvents();
  EXPECT_EQ(window.size(), QSize(2400, 1300));
  window.close();
  EXPECT_TRUE(finishPendingWork());
}

// Two 1366 × 768 monitors side by side, the left one with a 40 px panel at the bottom.
struct TwoMonitors {
  test::ScopedScreenGeometry left{QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 728)};
  test::ScopedSecondScreen right{QRect(1366, 0, 1366, 768)};
};

// A window opened by the application on the left monitor, as it starts.
struct OpenedWindow {
  QWidget window;
  OpenedWindow() {
    WindowFit::open(window, QSize(1280, 800));
    EXPECT_TRUE(qvtest::showWindow(&window));
    test::drainEvents();
  }
  QWindow* handle() { return window.windowHandle(); }
};

// Maximised and restored, the window comes back where the user had it and at that size, whether the
// window system restores it at once or, as a reparenting window manager does, tells the state before it
// gives the geometry back.
TEST_F(WindowFitTest, ARestoreFromMaximisedReturnsToTheUsersGeometry) {
  TwoMonitors monitors;
  struct Case {
    const char* what;
    QRect geometry;
  };
  const Case geometries[] = {
      {"inside the work area", {100, 100, 900, 550}},
      {"dropped across the monitors' edge", {1000, 100, 900, 550}},
      {"partly under the panel", {200, 300, 700, 450}},
  };
  for (const Case& c : geometries) {
    for (const bool stateFirst : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (stateFirst ? ", the state told before the geometry" : ", at once"));
      OpenedWindow opened;
      QWidget& window = opened.window;
      window.setGeometry(c.geometry);
      test::drainEvents();
      window.showMaximized();
      test::drainEvents();
      ASSERT_TRUE(window.isMaximized());
      if (stateFirst) {
        QWindowSystemInterface::handleWindowStateChanged(opened.handle(), Qt::WindowNoState);
        QWindowSystemInterface::flushWindowSystemEvents();
        test::drainEvents();
        QWindowSystemInterface::handleGeometryChange(opened.handle(), c.geometry);
        QWindowSystemInterface::flushWindowSystemEvents();
      } else {
        window.showNormal();
      }
      test::drainEvents();
      EXPECT_FALSE(window.isMaximized());
      EXPECT_EQ(window.geometry(), c.geometry);
    }
  }
}

// Whatever the user or the window manager makes of the window once it is open stays: a drop across the
// monitors' edge, a size spanning both monitors, a panel that comes under it.
TEST_F(WindowFitTest, AWindowIsLeftWhereAndAsLargeAsTheUserMadeIt) {
  TwoMonitors monitors;
  struct Case {
    const char* what;
    QRect geometry;
    bool onTheRightMonitor;  // the window system reports it there
    QRect leftAvailable;     // what the left monitor's panels leave afterwards
  };
  const Case cases[] = {
      {"dropped across the monitors' edge", {1000, 100, 900, 550}, true, {0, 0, 1366, 728}},
      {"a size spanning both monitors", {200, 40, 2400, 700}, true, {0, 0, 1366, 728}},
      {"a panel that comes under it", {100, 100, 900, 600}, false, {0, 0, 1366, 668}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenedWindow opened;
    QWidget& window = opened.window;
    window.setGeometry(c.geometry);
    test::drainEvents();
    if (c.onTheRightMonitor) {
      QWindowSystemInterface::handleWindowScreenChanged(opened.handle(), monitors.right.screen());
      QWindowSystemInterface::flushWindowSystemEvents();
    }
    monitors.left.set(QRect(0, 0, 1366, 768), c.leftAvailable);
    test::drainEvents();
    EXPECT_EQ(window.screen(), c.onTheRightMonitor ? monitors.right.screen() : QGuiApplication::primaryScreen());
    EXPECT_EQ(window.geometry(), c.geometry);
    monitors.left.set(QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 728));
  }
}

}  // namespace window_fit_test
}  // namespace quorvel
