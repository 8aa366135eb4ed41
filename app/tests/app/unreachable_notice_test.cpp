// The window of a launch that cannot reach the running copy: it names the folder, and its button closes
// it, which ends the launch.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "app/src/app/unreachable_notice.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"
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

}  // namespace unreachable_notice_test
}  // namespace quorvel
