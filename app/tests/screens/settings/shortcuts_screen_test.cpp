// The shortcut reference at the widths where its columns change, its key caps on Apple and other
// systems, the short last row of empty cells, and its three ways out (Escape, the button, the backdrop)
// while taps on the card stay. Grabs go to the build's test output.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QGridLayout>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/commands/shortcut_table.h"
#include "app/src/routing/router.h"
#include "app/src/screens/settings/shortcuts_screen.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/startup_doubles.h"
#include "design/src/widgets/qv_card.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace shortcuts_screen_test {

class ShortcutsScreenTest : public ::testing::Test {
 protected:
  // Call once in a test: window takes one layout, and the page stays in it until the fixture goes.
  // The default platform makes the caps read "Ctrl" and "Alt".
  void show(QSize size, TargetPlatform platform = TargetPlatform::linuxOS) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    screen = new ShortcutsScreen(container, platform);
    layout->addWidget(screen);
    window.resize(size);
    ASSERT_TRUE(qvtest::showWindow(&window));
    // Keyboard focus belongs to the active window, so the Escape test needs this before it sends
    // its key.
    ASSERT_TRUE(test::activateWindow(&window));
    test::drainEvents();
  }
  void resize(QSize size) {
    window.resize(size);
    test::drainEvents();
  }

  // Destruction runs from the bottom up: window takes the page with it first, then the container
  // the page was built on goes, then the router.
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  ProviderContainer container{{routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))}};
  QWidget window;
  ShortcutsScreen* screen = nullptr;
};

TEST_F(ShortcutsScreenTest, ColumnsFollowTheWidthAndAShortLastRowKeepsEmptyCells) {
  // Tall enough to leave space above and below the card, which the checks on its vertical place
  // need.
  constexpr int kHeight = 2600;
  show({1100, kHeight});
  struct Case {
    int width;
    int columns;
    int margin;
  };
  // Widths on both sides of the changes at 1100 and 760. The card takes the width less its
  // margins, up to 1200: 1100 gives 1020, 759 gives 735, and 1400 would give 1320 and is held at
  // 1200.
  for (const Case c : {Case{1100, 4, 40}, Case{1099, 2, 40}, Case{760, 2, 40}, Case{759, 1, 12}, Case{1400, 4, 40}}) {
    resize({c.width, kHeight});
    EXPECT_EQ(screen->columns(), c.columns) << c.width;
    const QRect card = screen->card()->geometry();
    EXPECT_EQ(card.width(), std::min(c.width - 2 * c.margin, 1200)) << c.width;
    EXPECT_NEAR(card.center().x(), c.width / 2, 1) << c.width;
    const int above = card.top();
    const int below = kHeight - 1 - card.bottom();
    EXPECT_GE(std::min(above, below), c.margin);
    if (c.columns == 4) {
      ASSERT_LT(card.height(), kHeight - 2 * c.margin) << "the grid fits: the card's place shows";
      // A fifth of the free height past the margins goes above the card. For a card 2000 px high,
      // 600 is left over; less 80 of margin that is 520, so the card starts at 40 + 104 = 144 and
      // 456 stays below.
      EXPECT_NEAR(above - c.margin, (above + below - 2 * c.margin) * 0.2, 1) << "raised above the middle";
    } else {
      EXPECT_NEAR(above, below, 1) << c.width;
    }
  }
  // Ten groups in four columns: three rows, the last with two cards and two empty cells of equal width.
  resize({1100, kHeight});
  QGridLayout* grid = screen->grid();
  ASSERT_EQ(grid->rowCount(), 3);
  ASSERT_EQ(grid->columnCount(), 4);
  // Groups 8 and 9, counted from 0, take the first two cells of row 2. From column 2 on a plain
  // widget stands in place of a card, and its equal width keeps the two cards from spreading over
  // the row.
  const QWidget* card = grid->itemAtPosition(2, 1)->widget();
  const QWidget* empty = grid->itemAtPosition(2, 2)->widget();
  EXPECT_TRUE(qobject_cast<const QvCard*>(card));
  EXPECT_FALSE(qobject_cast<const QvCard*>(empty));
  EXPECT_EQ(card->width(), empty->width());
  EXPECT_TRUE(qvtest::saveGrab(&window, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/shortcuts_4.png")));
  resize({900, kHeight});
  EXPECT_EQ(screen->grid()->rowCount(), 5);
  EXPECT_TRUE(qvtest::saveGrab(&window, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/shortcuts_2.png")));
}

TEST_F(ShortcutsScreenTest, KeyCapsShowCtrlAndAltOffApple) {
  struct Case {
    QString cap;
    QString mac;
    QString other;
  };
  // Only a cap that is exactly "⌘" or "⌥" is renamed: "⌘Z" stays as it is off Apple too, and so do
  // "⇧" and "↩".
  const Case cases[] = {{QStringLiteral("⌘"), QStringLiteral("⌘"), QStringLiteral("Ctrl")},
                        {QStringLiteral("⌥"), QStringLiteral("⌥"), QStringLiteral("Alt")},
                        {QStringLiteral("⇧"), QStringLiteral("⇧"), QStringLiteral("⇧")},
                        {QStringLiteral("↩"), QStringLiteral("↩"), QStringLiteral("↩")},
                        {QStringLiteral("⌘Z"), QStringLiteral("⌘Z"), QStringLiteral("⌘Z")},
                        {QStringLiteral("Z"), QStringLiteral("Z"), QStringLiteral("Z")}};
  for (const Case& c : cases) {
    EXPECT_EQ(ShortcutsScreen::capText(c.cap, TargetPlatform::macOS), c.mac);
    EXPECT_EQ(ShortcutsScreen::capText(c.cap, TargetPlatform::iOS), c.mac);
    EXPECT_EQ(ShortcutsScreen::capText(c.cap, TargetPlatform::linuxOS), c.other);
    EXPECT_EQ(ShortcutsScreen::capText(c.cap, TargetPlatform::windows), c.other);
  }
  // The rows as shown: every "⌘" of the table becomes "Ctrl" here.
  show({1200, 900});
  int commandCaps = 0;
  for (const ShortcutGroup& group : shortcutGroups()) {
    for (const ShortcutEntry& entry : group.entries) commandCaps += int(entry.keys.count(QStringLiteral("⌘")));
  }
  // With no such key in the table, the comparison below would pass at 0 and 0.
  ASSERT_GT(commandCaps, 0);
  int ctrl = 0;
  for (KeyCapView* cap : screen->findChildren<KeyCapView*>()) {
    EXPECT_NE(cap->text(), QStringLiteral("⌘"));
    ctrl += cap->text() == QStringLiteral("Ctrl") ? 1 : 0;
    EXPECT_GE(cap->width(), 24);
    EXPECT_EQ(cap->height(), 24);
  }
  EXPECT_EQ(ctrl, commandCaps);
}

TEST_F(ShortcutsScreenTest, TheBackdropEscapeAndTheButtonCloseButTheCardDoesNot) {
  show({1200, 900});
  // Two bare spots of the card, near its lower edge and in its corner: neither may fall through to
  // the backdrop.
  qvtest::click(screen->card(), QPoint(screen->card()->width() / 2, screen->card()->height() - 8));
  qvtest::click(screen->card(), QPoint(6, 6));
  EXPECT_TRUE(router->gone.isEmpty());
  // At 1200 px the side margin is 40, so (10, 10) lies outside the card.
  qvtest::click(screen, QPoint(10, 10));
  qvtest::click(qvtest::findByKey(screen, QStringLiteral("nav-Main")));
  test::sendKey(&window, Qt::Key_Escape);
  // Three routes, one for each way out. The router only records them, so the page is still open
  // for the next.
  EXPECT_EQ(router->gone, QStringList({QStringLiteral("/main"), QStringLiteral("/main"), QStringLiteral("/main")}));
}

TEST_F(ShortcutsScreenTest, TheCaptionNamesTheModifierOfThePlatform) {
  show({1200, 900}, TargetPlatform::macOS);
  auto* caption = qvtest::findByKey<QvStyledText>(screen, QStringLiteral("shortcuts-caption"));
  ASSERT_TRUE(caption);
  EXPECT_TRUE(caption->text().startsWith(QStringLiteral("Giữ phím ⌘")));
  int command = 0;
  for (KeyCapView* cap : screen->findChildren<KeyCapView*>()) command += cap->text() == QStringLiteral("⌘") ? 1 : 0;
  EXPECT_GT(command, 0);
}

// The card's height as the page opened afresh at size gives it.
int freshCardHeight(ProviderContainer& container, QSize size) {
  // Same container as the page under test but a window of its own, which goes with its page on
  // return.
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* screen = new ShortcutsScreen(container, TargetPlatform::linuxOS);
  layout->addWidget(screen);
  window.resize(size);
  EXPECT_TRUE(qvtest::showWindow(&window));
  test::drainEvents();
  return screen->card()->height();
}

// A resize that changes the column count while the page is open gives the card the height the page
// opened at that size has, at each desktop size and from each other column count.
TEST_F(ShortcutsScreenTest, AResizeAcrossAColumnCountKeepsTheWholeCardAtDesktopSizes) {
  show({700, 768});
  for (const QSize& size : test::kDesktopSizes) {
    const int expected = freshCardHeight(container, size);
    EXPECT_GT(expected, 300) << "the card shows its groups";
    // One, two and four columns. At most one start shares the target's column count and is
    // skipped, so at least two resizes are checked, and the window stands at size for the grab
    // below.
    for (const int from : {700, 1099, 1300}) {
      if (ShortcutsScreen::columnsFor(from) == ShortcutsScreen::columnsFor(size.width())) continue;
      SCOPED_TRACE(QStringLiteral("%1 from %2 px").arg(test::sizeName(size)).arg(from).toStdString());
      // The height is set first, so that the second resize changes the width alone.
      resize({from, size.height()});
      resize(size);
      EXPECT_EQ(screen->columns(), ShortcutsScreen::columnsFor(size.width()));
      EXPECT_EQ(screen->card()->height(), expected);
    }
    EXPECT_TRUE(qvtest::saveGrab(&window, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/shortcuts_%1.png").arg(test::sizeName(size))));
  }
}

}  // namespace shortcuts_screen_test
}  // namespace quorvel
