#pragma once
// Quitting as the tests watch it: the requests to quit that reach the application, and the toolkit's
// quitting rule put back after a test that sets it as the start-up does.

#include <QApplication>
#include <QEvent>
#include <QObject>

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
