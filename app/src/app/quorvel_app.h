#pragma once
// The application object: configures the toolkit once (theme, locale) and builds the one window, whose
// pages follow the router inside the page frame. Closing the window first stores the editor's last edits
// and lets the stores finish (quit_guard.h); the application ends after that, and only then: no dialog,
// notice, menu or popup that closes ends it (the start-up leaves quitting to this window,
// quitOnlyThroughOwnWindow in startup.h). A project whose last save failed as
// the editor let it go is asked about over the window (held_save_prompt.h).

#include <QPointer>
#include <QString>
#include <QWidget>

class QApplication;

namespace quorvel {

class HeldSavePrompt;
class PageStackView;
class QuitGuard;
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
  // Holds the window open while the last edits are saved; see quit_guard.h.
  QuitGuard* quitGuard() const { return quitGuard_; }
  // Asks to retry or discard a project held after a failed save; see held_save_prompt.h.
  HeldSavePrompt* heldSavePrompt() const { return heldSavePrompt_; }

  // Shows the window and runs the event loop until the window is closed; then deletes the window and
  // waits for the pending work. Returns the loop's exit code.
  int exec();

 private:
  QApplication& app_;
  QPointer<QWidget> window_;
  PageStackView* pages_ = nullptr;
  QuitGuard* quitGuard_ = nullptr;
  HeldSavePrompt* heldSavePrompt_ = nullptr;
};

}  // namespace quorvel
