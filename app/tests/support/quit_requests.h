#pragma once
// Quitting as the tests watch it: the requests to quit that reach the application, those a top-level
// other than the window makes as it closes, and the toolkit's quitting rule put back after a test that
// sets it as the start-up does.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "app/tests/support/event_loop.h"

namespace quorvel::test {

// Counts the requests to quit that reach the application object.
class QuitRequests : public QObject {
 public:
  QuitRequests() { qApp->installEventFilter(this); }
  ~QuitRequests() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::Quit) ++count;
    return false;
  }
};

// From inside the running loop, with the window out of sight: shows and closes other (a top-level of no
// parent, which is deleted on close), the moment the toolkit's own rule would quit, and then shows and
// closes the window. Returns how many requests to quit the other's close made.
inline int quitsWhenAnotherTopLevelCloses(QWidget* window, QWidget* other) {
  QuitRequests quits;
  window->hide();
  other->setAttribute(Qt::WA_DeleteOnClose);
  other->show();
  other->close();
  drainEvents();
  const int count = quits.count;
  window->show();
  window->close();
  return count;
}

// Puts back, when it goes, the toolkit's rule of quitting when the last window closes, for the tests
// after this one in the process.
class KeptQuitRule {
 public:
  KeptQuitRule() : quitOnLastWindowClosed_(QApplication::quitOnLastWindowClosed()) {}
  ~KeptQuitRule() { QApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed_); }
  KeptQuitRule(const KeptQuitRule&) = delete;
  KeptQuitRule& operator=(const KeptQuitRule&) = delete;

 private:
  bool quitOnLastWindowClosed_;
};

}  // namespace quorvel::test
