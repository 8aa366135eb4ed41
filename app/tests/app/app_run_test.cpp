// The end-to-end runs quit as the program does: under the start-up's rule, where only the window's close
// ends the run, and with the toolkit's own rule back once the run is over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "app/tests/support/app_run.h"
#include "app/tests/support/quit_requests.h"
#include "app/tests/support/storage_fixture.h"

namespace quorvel {
namespace app_run_test {

class AppRunTest : public test::StorageTest {};

// A dialog of no parent that closes inside the running loop while the window is out of sight, the moment
// the toolkit's own rule would quit, makes no request to quit; the window's close then ends the run.
TEST_F(AppRunTest, ADialogsCloseNeverEndsTheRunTheWindowsCloseDoes) {
  const bool toolkitRule = QApplication::quitOnLastWindowClosed();
  {
    test::AppRun run(root);
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    QPointer<QWidget> window = run.app.window();
    int quitsAfterTheDialogClosed = -1;
    const int code = test::execRunning(run.app, [&] {
      quitsAfterTheDialogClosed = test::quitsWhenAnotherTopLevelCloses(window, new QWidget(nullptr, Qt::Dialog));
    });
    EXPECT_EQ(quitsAfterTheDialogClosed, 0);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(window.isNull()) << "the run ended through the window's close";
  }
  EXPECT_EQ(QApplication::quitOnLastWindowClosed(), toolkitRule) << "the rule found is back after the run";
}

}  // namespace app_run_test
}  // namespace quorvel
