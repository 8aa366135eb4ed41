// The main window inside its screen: the size it starts with, a size it is restored to and its size
// when the screen's free area shrinks, fitted into the screen's available geometry with the window's
// frame, so the layout chosen is the one for the size the user sees.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "app/src/app/pending_work.h"
#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/app/window_fit.h"
#include "app/src/async/provider_container.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/screen_geometry.h"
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

// The application's own window, on a 1366 × 768 laptop whose panel leaves 740 px: it starts inside the
// screen, 1280 wide and as high as there is room. Made larger on a larger monitor, it is fitted again when
// it comes back to the laptop's screen; restored from maximised, it is fitted too.
TEST_F(WindowFitTest, TheApplicationWindowStaysInsideItsScreen) {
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

  // On a larger monitor the user makes it larger; it keeps that size there.
  screen.set(QRect(0, 0, 2560, 1440), QRect(0, 0, 2560, 1400));
  window.setGeometry(100, 60, 2400, 1300);
  test::drainEvents();
  EXPECT_EQ(window.size(), QSize(2400, 1300));

  // The monitor is unplugged: the window comes back to the laptop's screen with that size.
  screen.set(QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 740));
  test::drainEvents();
  expectFitted(window, QSize(2400, 1300));

  // Maximised by the window system, and restored to a size it keeps for the window.
  window.showMaximized();
  test::drainEvents();
  window.showNormal();
  test::drainEvents();
  EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()))
      << window.width() << "×" << window.height();
  window.close();
  EXPECT_TRUE(finishPendingWork());
}

}  // namespace window_fit_test
}  // namespace quorvel
