#pragma once
// The application object: configures the toolkit once (theme, locale) and builds the one window, whose
// pages follow the router inside the page frame. Closing the window ends the application after the
// work already started (store writes above all) has finished.

#include <QPointer>
#include <QString>
#include <QWidget>

class QApplication;

namespace quorvel {

class PageStackView;
class ProviderContainer;

class QuorvelApp {
 public:
  static inline const QString kTitle = QStringLiteral("Quorvel");

  QuorvelApp(QApplication& app, ProviderContainer& container);
  ~QuorvelApp();
  QuorvelApp(const QuorvelApp&) = delete;
  QuorvelApp& operator=(const QuorvelApp&) = delete;

  QWidget* window() const { return window_; }
  PageStackView* pages() const { return pages_; }

  // Shows the window and runs the event loop until the window is closed; then deletes the window and
  // waits for the pending work. Returns the loop's exit code.
  int exec();

 private:
  QApplication& app_;
  QPointer<QWidget> window_;
  PageStackView* pages_ = nullptr;
};

}  // namespace quorvel
