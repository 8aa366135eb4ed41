// Quitting from the keyboard or the menu: Control+Q and "Thoát" close the window with the same close
// event as the window's close button, so a window that refuses to close (an editor still writing) refuses
// all three alike.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QVBoxLayout>
#include <QWindow>

#include "app/src/async/provider_container.h"
#include "app/src/desktop/desktop_shell.h"
#include "app/src/desktop/menu_bar.h"
#include "app/src/desktop/window_channel.h"
#include "app/tests/support/key_input.h"

namespace quorvel {
namespace desktop_quit_test {

// The application's top-level window as far as closing goes: it counts the close events it gets and
// accepts them unless told to refuse.
class ClosingWindow : public QWidget {
 public:
  int closeEvents = 0;
  bool refuse = false;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closeEvents;
    if (refuse) {
      event->ignore();
    } else {
      event->accept();
    }
  }
};

QAction* quitItem(DesktopShell& shell) {
  for (QAction* action : shell.menuBar()->findChildren<QAction*>()) {
    if (action->text() == QString::fromUtf8("Thoát")) return action;
  }
  return nullptr;
}

TEST(DesktopQuit, KeyboardAndMenuCloseLikeTheCloseButton) {
  enum class Way { closeButton, controlQ, menuItem };
  struct Case {
    Way way;
    const char* name;
  };
  const Case ways[] = {{Way::closeButton, "close button"}, {Way::controlQ, "Control+Q"}, {Way::menuItem, "Thoát"}};
  for (const Case& c : ways) {
    for (bool refuse : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (refuse ? ", refused" : ""));
      ProviderContainer container({windowChannelProvider.overrideWithValue(std::make_shared<WindowChannel>())});
      ClosingWindow window;
      window.refuse = refuse;
      auto* layout = new QVBoxLayout(&window);
      layout->setContentsMargins(0, 0, 0, 0);
      auto* shell = new DesktopShell(container, true, new QWidget);
      layout->addWidget(shell);
      window.resize(640, 400);
      ASSERT_TRUE(test::activateWindow(&window));

      switch (c.way) {
        case Way::closeButton: {
          // What the window system sends when its close button is pressed.
          QCloseEvent event;
          QCoreApplication::sendEvent(window.windowHandle(), &event);
          break;
        }
        case Way::controlQ:
          test::sendKey(shell, Qt::Key_Q, Qt::ControlModifier);
          break;
        case Way::menuItem:
          ASSERT_NE(quitItem(*shell), nullptr);
          quitItem(*shell)->trigger();
          break;
      }
      QCoreApplication::processEvents();
      EXPECT_EQ(window.closeEvents, 1);
      EXPECT_EQ(window.isVisible(), refuse);
    }
  }
}

}  // namespace desktop_quit_test
}  // namespace quorvel
