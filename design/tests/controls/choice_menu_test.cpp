// The choice menu: a real click on a choice, a click elsewhere and Escape each answer once, after the
// menu has closed, and never after the receiver has gone.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "design/src/widgets/qv_choice_menu.h"
#include "design/tests/support/event_wait.h"
#include "design/tests/support/widget_harness.h"

namespace choice_menu_test {

// The values 1 and 7 differ from the positions 0 and 1, so a menu that answered with the index
// would fail.
const std::vector<QvMenuChoice> kChoices = {{QStringLiteral("Một"), 1}, {QStringLiteral("Hai"), 7}};

// Null when no popup is open or when the popup is not a QMenu.
QMenu* openPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Opens the menu over window and records every answer.
QMenu* openOver(QWidget* window, QObject* receiver, std::vector<std::optional<int>>& answers) {
  // The callback keeps a reference to answers, so the vector has to outlive the menu.
  return QvChoiceMenu::open(window, receiver, kChoices, window->mapToGlobal(QPoint(20, 20)),
                            [&answers](std::optional<int> value) { answers.push_back(value); });
}

// A picked choice answers with its value; both ways of dismissing the menu answer with nullopt.
TEST(ChoiceMenu, EveryWayOfClosingAnswersOnceAfterTheMenuHasClosed) {
  struct Case {
    const char* way;
    std::optional<int> answer;
  };
  const Case cases[] = {{"pick Hai", 7}, {"click elsewhere", std::nullopt}, {"Escape", std::nullopt}};
  for (const Case& c : cases) {
    QWidget window;
    window.resize(400, 300);
    ASSERT_TRUE(qvtest::showWindow(&window));
    std::vector<std::optional<int>> answers;
    // The QPointer turns null when the menu is deleted, which the last check relies on.
    QPointer<QMenu> menu = openOver(&window, &window, answers);
    ASSERT_EQ(openPopup(), menu.data()) << c.way;
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Một"));
    const std::string way = c.way;
    if (way == "pick Hai") {
      qvtest::click(menu, menu->actionGeometry(menu->actions()[1]).center());
    } else if (way == "click elsewhere") {
      // The far corner of the 400 by 300 window, well away from the menu opened at (20, 20).
      qvtest::click(&window, QPoint(390, 290));
    } else {
      // Sent to the window rather than to the menu, so Escape has to reach the open popup through
      // Qt's own routing.
      QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    }
    ASSERT_TRUE(qvtest::waitUntil([&] { return !answers.empty(); })) << c.way;
    // Deferred deletes are flushed explicitly, as processEvents() alone may leave them queued. The
    // pass after it gives a second answer the chance to arrive before the exact comparison.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, std::vector<std::optional<int>>{c.answer}) << c.way;
    EXPECT_TRUE(menu.isNull()) << c.way << ": a closed menu does not linger";
  }
}

// The receiver is separate from the window, so it can be deleted while the menu stays open.
TEST(ChoiceMenu, NoAnswerReachesAReceiverThatHasGone) {
  QWidget window;
  window.resize(400, 300);
  ASSERT_TRUE(qvtest::showWindow(&window));
  auto* receiver = new QObject;
  std::vector<std::optional<int>> answers;
  QPointer<QMenu> menu = openOver(&window, receiver, answers);
  ASSERT_NE(menu, nullptr);
  delete receiver;
  // Picks a real choice, for which a living receiver would get the value 1.
  qvtest::click(menu, menu->actionGeometry(menu->actions()[0]).center());
  // No answer will come to wait for, so the menu's deletion marks the end instead.
  ASSERT_TRUE(qvtest::waitUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return menu.isNull();
  }));
  QCoreApplication::processEvents();
  EXPECT_TRUE(answers.empty());
}

}  // namespace choice_menu_test
