// The breakpoint explainer at three window widths (card widths 312, 418 and 460 px with the large,
// expanded and compact card marked), the medium card under a vertical hinge, the texts of the classes,
// and its two ways back to the gallery. Grabs go to the build's test output.
#include <gtest/gtest.h>

#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/routing/router.h"
#include "app/src/screens/settings/breakpoint_info.h"
#include "app/src/screens/settings/breakpoints_screen.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/startup_doubles.h"
#include "design/src/qv_media_query.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace breakpoints_screen_test {

// Members are destroyed in reverse order, so the window and the page inside it go before the
// container that the page was built on. Keep the window declared after the container.
class BreakpointsScreenTest : public ::testing::Test {
 protected:
  // Call it once per test: a widget takes only one layout, and later sizes go through resize().
  // The layout makes the page a child of the window, which then owns it. The window is activated
  // so that it can receive key presses.
  void show(QSize size) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    screen = new BreakpointsScreen(container);
    layout->addWidget(screen);
    window.resize(size);
    ASSERT_TRUE(qvtest::showWindow(&window));
    ASSERT_TRUE(test::activateWindow(&window));
    test::drainEvents();
  }
  void resize(QSize size) {
    window.resize(size);
    test::drainEvents();
  }
  QWidget* card(const char* name) { return qvtest::findByKey(screen, QStringLiteral("bp-") + QLatin1String(name)); }
  // A card without a marker and a card whose marker is hidden both count as not marked.
  bool marked(const char* name) {
    QWidget* marker = qvtest::findByKey(card(name), QStringLiteral("bp-current"));
    return marker != nullptr && marker->isVisible();
  }

  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  ProviderContainer container{{routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))}};
  QWidget window;
  BreakpointsScreen* screen = nullptr;
};

TEST_F(BreakpointsScreenTest, CardWidthsAndTheMarkedClassFollowTheWindow) {
  show({1400, 900});
  struct Case {
    int width;
    int columns;
    int cardWidth;
    const char* current;
  };
  // The card width is the window less the side margins and the 24 px gaps, divided by the columns.
  // At 1400 that is (1400 − 80 − 72) / 4 = 312, at 900 (900 − 40 − 24) / 2 = 418, at 700 (700 − 40
  // − 24) / 2 = 318 and at 500 it is 500 − 40 = 460.
  const Case cases[] = {{1400, 4, 312, "large"}, {900, 2, 418, "expanded"}, {500, 1, 460, "compact"}, {700, 2, 318, "medium"}};
  for (const Case& c : cases) {
    resize({c.width, 900});
    EXPECT_EQ(screen->columns(), c.columns) << c.width;
    for (const char* name : {"compact", "medium", "expanded", "large"}) {
      ASSERT_TRUE(card(name)) << name;
      EXPECT_EQ(card(name)->width(), c.cardWidth) << c.width << " " << name;
      // Comparing the marker of all four cards with the expected name proves that the current
      // class is marked and that no other one is.
      EXPECT_EQ(marked(name), QLatin1String(name) == QLatin1String(c.current)) << c.width << " " << name;
    }
    if (c.width == 1400) {
      EXPECT_EQ(card("compact")->y(), card("large")->y());  // one row
      EXPECT_TRUE(qvtest::saveGrab(&window, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/breakpoints_1400.png")));
    }
    if (c.width == 900) {
      EXPECT_TRUE(qvtest::saveGrab(&window, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/breakpoints_900.png")));
    }
  }
  // A vertical hinge caps a wide window at medium.
  resize({1400, 900});
  // The hinge covers x from 690 to 710, which leaves 690 px on either side; that width lies in the
  // 600–840 range of the medium class.
  QvMediaQuery::attach(&window)->setDisplayFeatures(
      {{QRectF(690, 0, 20, 900), QvDisplayFeature::Type::hinge, QvDisplayFeature::State::flat}});
  test::drainEvents();
  EXPECT_TRUE(marked("medium"));
  EXPECT_FALSE(marked("large"));
}

TEST_F(BreakpointsScreenTest, TheClassesReadTheirRangesAndRules) {
  const auto& all = BreakpointInfo::all();
  EXPECT_EQ(all[0].range(), QStringLiteral("< 600 dp"));
  EXPECT_EQ(all[1].range(), QStringLiteral("600–840 dp"));
  EXPECT_EQ(all[2].range(), QStringLiteral("840–1200 dp"));
  EXPECT_EQ(all[3].range(), QStringLiteral("> 1200 dp"));
  EXPECT_EQ(all[2].devices, QStringLiteral("iPad 11\" · tablet Android ngang"));
  EXPECT_EQ(all[3].rows[5], QStringLiteral("Pencil, Wacom, áp lực & nghiêng"));
  EXPECT_EQ(BreakpointInfo::notes()[1].first, QStringLiteral("Fold gập 90° (tabletop)"));
  // The margins take 80 px in total at 1000 and 1300 but 40 at 639. The results are 448 for two
  // columns, 287 for four and 599 for one.
  EXPECT_EQ(BreakpointsScreen::cardWidthFor(1000), (1000 - 80 - 24) / 2);
  EXPECT_EQ(BreakpointsScreen::cardWidthFor(1300), (1300 - 80 - 72) / 4);
  EXPECT_EQ(BreakpointsScreen::cardWidthFor(639), 639 - 40);
}

TEST_F(BreakpointsScreenTest, EscapeAndTheProjectButtonGoToTheGallery) {
  show({1000, 800});
  qvtest::click(qvtest::findByKey(screen, QStringLiteral("nav-back")));
  test::sendKey(&window, Qt::Key_Escape);
  // The recording router only notes the target, so the page is still there for the Escape after
  // the click. Comparing the whole list also shows that each way navigates exactly once.
  EXPECT_EQ(router->gone, QStringList({QStringLiteral("/gallery"), QStringLiteral("/gallery")}));
}

}  // namespace breakpoints_screen_test
}  // namespace quorvel
