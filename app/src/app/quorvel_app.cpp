#include "app/src/app/quorvel_app.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLocale>
#include <QThread>
#include <QVBoxLayout>

#include "app/src/app/held_save_prompt.h"
#include "app/src/app/page_frame.h"
#include "app/src/app/pending_work.h"
#include "app/src/app/quit_guard.h"
#include "app/src/app/screen_builders.h"
#include "app/src/app/window_fit.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/screens/kit_notice/toast.h"
#include "design/src/qv_theme.h"

namespace quorvel {

namespace {

// The size the window starts with, where the screen leaves room for it.
constexpr QSize kInitialSize(1280, 800);

// The top-level window. Closing it (its close button, Control+Q, "Thoát") is the one way to end the
// application, and it closes only once the guard has stored the last edits (or the user chose to quit
// without them).
class MainWindow : public QWidget {
 public:
  explicit MainWindow(ProviderContainer& container)
      : guard_(new QuitGuard(container, this)), heldSaves_(new HeldSavePrompt(container, this)) {}

  QuitGuard* guard() const { return guard_; }
  HeldSavePrompt* heldSaves() const { return heldSaves_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (!guard_->allowClose()) return event->ignore();
    QWidget::closeEvent(event);
    // Only a running loop can end; a window closed with none running (in a test) just closes.
    if (event->isAccepted() && QThread::currentThread()->loopLevel() > 0) QCoreApplication::quit();
  }

 private:
  QuitGuard* guard_;
  HeldSavePrompt* heldSaves_;
};

}  // namespace

QuorvelApp::QuorvelApp(QApplication& app, ProviderContainer& container) : app_(app) {
  // One theme only: the design is dark, whatever the system prefers.
  QvTheme::dark().applyTo(app_);
  // The toolkit's number formats follow the one supported locale; its texts come from the Vietnamese
  // catalogue installed at start, and the program's words are its own Vietnamese strings.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

  auto* window = new MainWindow(container);
  quitGuard_ = window->guard();
  heldSavePrompt_ = window->heldSaves();
  window->setWindowTitle(kTitle);
  WindowFit::open(*window, kInitialSize);
  window->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  pages_ = appPageStack(container);
  layout->addWidget(wrapInPageFrame(container, pages_));
  ToastHost::install(window);
  window_ = window;
}

QuorvelApp::~QuorvelApp() { delete window_; }

int QuorvelApp::exec() {
  window_->show();
  const int code = app_.exec();
  // Screens go first: whatever they start while closing down is waited for too.
  delete window_;
  if (!finishPendingWork()) qWarning("Work was still arriving when the application closed");
  return code;
}

}  // namespace quorvel
