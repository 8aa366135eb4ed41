// The walk's judge of whether a key acted (pressAndSee), held to stops whose action is known: one that does
// nothing is found out, on a still window and beside a picture that moves by itself, and each kind of
// effect a user can notice counts, the answer of background work included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/src/async/background.h"
#include "app/tests/support/key_effect.h"
#include "app/tests/support/key_input.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace key_effect_test {

// A square that changes its colour on every tick of a 16 ms timer, as a playing preview does.
class Blinker : public QWidget {
 public:
  Blinker() {
    setFixedSize(40, 40);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
      on_ = !on_;
      update();
    });
    timer->start(16);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), on_ ? Qt::red : Qt::blue); }

 private:
  bool on_ = false;
};

// A window with a label, a text field and the stop (a tap area showing a label), and what the stop's
// action may reach.
struct Stand {
  QWidget window;
  QLabel* label = nullptr;
  QLineEdit* field = nullptr;
  QvTapArea* stop = nullptr;
  QString place = QStringLiteral("page");
};

struct Case {
  const char* name;
  std::function<void(Stand&)> make;  // gives the stop its action, and the window what it needs
  std::string change;                // the change it must make, or "" for none
};

void nothing(Stand& stand) {
  stand.stop->setOnTap([] {});
}

const Case kCases[] = {
    {"does nothing", nothing, ""},
    {"does nothing beside a picture that moves by itself",
     [](Stand& stand) {
       stand.window.layout()->addWidget(new Blinker);
       nothing(stand);
     },
     ""},
    {"changes a text", [](Stand& stand) { stand.stop->setOnTap([label = stand.label] { label->setText(QStringLiteral("Đã lưu")); }); },
     "picture"},
    {"toggles itself",
     [](Stand& stand) { stand.stop->setOnTap([stop = stand.stop] { stop->setToggled(!stop->toggled().value_or(false)); }); },
     "state"},
    {"moves the focus", [](Stand& stand) { stand.stop->setOnTap([field = stand.field] { field->setFocus(Qt::OtherFocusReason); }); },
     "focus"},
    {"goes to another page", [](Stand& stand) { stand.stop->setOnTap([&stand] { stand.place = QStringLiteral("other"); }); },
     "place"},
    {"opens an overlay",
     [](Stand& stand) {
       stand.stop->setOnTap([&stand] {
         auto* overlay = new QWidget(&stand.window);
         overlay->setGeometry(0, 0, 50, 50);
         overlay->show();
       });
     },
     "layers"},
    {"opens a menu",
     [](Stand& stand) {
       stand.stop->setOnTap([&stand] {
         auto* menu = new QMenu(&stand.window);
         menu->setAttribute(Qt::WA_DeleteOnClose);
         menu->addAction(QStringLiteral("Sao chép"));
         menu->popup(stand.window.mapToGlobal(QPoint(10, 10)));
       });
     },
     "windows"},
    {"answers after background work",
     [](Stand& stand) {
       stand.stop->setOnTap([label = QPointer<QLabel>(stand.label)] {
         runInBackground(std::function<int()>([] {
           QThread::msleep(50);
           return 1;
         })).whenDone([label](const Future<int>&) {
           if (label) label->setText(QStringLiteral("Đã xuất"));
         });
       });
     },
     "picture"},
};

TEST(KeyEffect, TellsAStopThatActsFromOneThatDoesNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Stand stand;
    auto* column = new QVBoxLayout(&stand.window);
    stand.label = new QLabel(QStringLiteral("Chưa lưu"));
    stand.field = new QLineEdit;
    stand.stop = new QvTapArea;
    stand.stop->setContent(new QLabel(QStringLiteral("Lưu")));
    column->addWidget(stand.label);
    column->addWidget(stand.field);
    column->addWidget(stand.stop);
    c.make(stand);
    stand.window.resize(240, 200);
    ASSERT_TRUE(qvtest::showWindow(&stand.window));
    stand.stop->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(stand.stop->hasFocus());

    const test::WindowSight before = test::sightOf(&stand.window, stand.stop, stand.place, false);
    const std::optional<std::vector<std::string>> pressed =
        test::pressAndSee(&stand.window, stand.stop, Qt::Key_Space, [&stand] { return stand.place; });
    ASSERT_TRUE(pressed);
    const std::vector<std::string>& changes = *pressed;
    if (c.change.empty()) {
      EXPECT_TRUE(changes.empty()) << "it changed: " << changes.front();
      continue;
    }
    EXPECT_NE(std::find(changes.begin(), changes.end(), c.change), changes.end()) << "it did not change its " << c.change;
    // What it opened closes with Escape.
    if (c.change == "windows") {
      EXPECT_TRUE(test::closeWhatOpened(&stand.window, before));
    }
  }
}

}  // namespace key_effect_test
}  // namespace quorvel
