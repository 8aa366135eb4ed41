// The window of a launch that cannot reach the running copy: it names the folder, and its button closes
// it, which ends the launch.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <QPointer>

#include "app/src/app/startup.h"
#include "app/src/app/unreachable_notice.h"
#include "app/tests/support/quit_requests.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/event_wait.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace unreachable_notice_test {

TEST(UnreachableNoticeTest, NamesTheFolderAndClosesFromItsButton) {
  QPointer<QWidget> window = showUnreachableNotice(QStringLiteral("/home/an/Tài liệu <b>"));
  ASSERT_TRUE(window);
  ASSERT_TRUE(qvtest::showWindow(window));
  EXPECT_EQ(window->objectName(), QLatin1String(kUnreachableNoticeKey));
  bool named = false;
  for (const QvStyledText* text : window->findChildren<QvStyledText*>()) {
    named = named || text->text().contains(QStringLiteral("“/home/an/Tài liệu <b>”"));
  }
  EXPECT_TRUE(named) << "the folder is named, as plain text";
  EXPECT_TRUE(qvtest::saveGrab(window, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/unreachable_notice.png")));
  auto* close = qvtest::findByKey<QvButton>(window, QStringLiteral("unreachable-close"));
  ASSERT_NE(close, nullptr);
  qvtest::click(close);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull()) << "closed and deleted";
}

// The notice is the whole run of its launch: with quitting left to the run's own window, as the start-up
// leaves it, its close ends the running loop.
TEST(UnreachableNoticeTest, ClosingItEndsTheRunningLoop) {
  const test::KeptQuitRule kept;
  quitOnlyThroughOwnWindow(*qApp);
  QPointer<QWidget> window = showUnreachableNotice(QStringLiteral("/home/an/Tài liệu"));
  QTimer::singleShot(0, window, [window] {
    ASSERT_TRUE(qvtest::showWindow(window));
    qvtest::click(qvtest::findByKey<QvButton>(window, QStringLiteral("unreachable-close")));
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  watchdog.start(qvtest::kEventWaitLimitMs);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(window.isNull());
}

}  // namespace unreachable_notice_test
}  // namespace quorvel
