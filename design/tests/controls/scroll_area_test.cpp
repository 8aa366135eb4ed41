// The one scroll area: Tab goes from a control before it to the controls inside it and on, never
// stopping on the area or its viewport (which would show nothing and do nothing), and a control Tab
// reaches below the fold, from outside the area or from inside it, is scrolled into view. Focus that
// comes any other way (a press, the window active again, a menu or an overlay closing) leaves the area
// where the user scrolled it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "design/src/widgets/qv_choice_menu.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_scroll_strip.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace scroll_area_test {

QvTapArea* tap(const QString& key, int* taps) {
  auto* area = new QvTapArea;
  area->setObjectName(key);
  auto* face = new QWidget;
  face->setFixedSize(120, 60);
  area->setContent(face);
  area->setOnTap([taps] { ++*taps; });
  return area;
}

// A window of a tap area over a 200 px tall scroll area of six 60 px tap areas, then a last tap area.
struct Scene {
  QWidget window;
  QScrollArea* scroll = nullptr;
  std::vector<QvTapArea*> inside;
  QvTapArea* before = nullptr;
  QvTapArea* after = nullptr;
  int taps = 0;

  explicit Scene(QScrollArea* area) : scroll(area) {
    window.resize(200, 400);
    auto* column = new QVBoxLayout(&window);
    before = tap(QStringLiteral("before"), &taps);
    column->addWidget(before);
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    for (int i = 0; i < 6; ++i) {
      inside.push_back(tap(QStringLiteral("inside-%1").arg(i), &taps));
      rows->addWidget(inside.back());
    }
    scroll->setWidget(content);
    scroll->setFixedHeight(200);
    column->addWidget(scroll);
    after = tap(QStringLiteral("after"), &taps);
    column->addWidget(after);
  }

  // The part of the scrolled content the area shows.
  QRect shown() const { return QRect(-scroll->widget()->pos(), scroll->viewport()->size()); }
};

TEST(ScrollAreaTest, TabSkipsTheAreaAndScrollsWhatItReachesIntoView) {
  const std::vector<QScrollArea*> areas = {new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded),
                                           new QvScrollStrip(Qt::Vertical)};
  for (QScrollArea* area : areas) {
    SCOPED_TRACE(area->metaObject()->className());
    Scene scene(area);
    ASSERT_TRUE(qvtest::showWindow(&scene.window));
    EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(area->viewport()->focusPolicy(), Qt::NoFocus);
    std::vector<QWidget*> expected{scene.before};
    expected.insert(expected.end(), scene.inside.begin(), scene.inside.end());
    expected.push_back(scene.after);
    std::vector<QWidget*> unseen;
    const std::vector<QWidget*> stops = qvtest::walkTabs(scene.before, [&](QWidget* stop) {
      if (!area->widget()->isAncestorOf(stop)) return;
      if (!scene.shown().contains(QRect(stop->mapTo(area->widget(), QPoint(0, 0)), stop->size()))) unseen.push_back(stop);
    });
    EXPECT_EQ(stops, expected);
    EXPECT_EQ(unseen, std::vector<QWidget*>{});

    // Backtab from the control after the area comes in at its last control, from below.
    area->verticalScrollBar()->setValue(0);
    scene.after->setFocus(Qt::TabFocusReason);
    qvtest::pressKey(&scene.window, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), scene.inside.back());
    EXPECT_TRUE(scene.shown().contains(QRect(scene.inside.back()->pos(), scene.inside.back()->size())));
  }
}

// A settings page: one scroll area 200 px tall holding six sliders (a press gives a slider's track the
// focus), then a tap area below it.
struct SliderPage {
  QWidget window;
  QvScrollArea* scroll = new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  std::vector<QvSlider*> sliders;
  QvTapArea* after = nullptr;
  int taps = 0;

  SliderPage() {
    window.resize(300, 300);
    auto* column = new QVBoxLayout(&window);
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    for (int i = 0; i < 6; ++i) {
      sliders.push_back(new QvSlider(QStringLiteral("Độ nhạy %1").arg(i), 50, 0, 100, 100,
                                     [](double v) { return QString::number(v); }));
      sliders.back()->setOnChanged([](double) {});
      rows->addWidget(sliders.back());
    }
    scroll->setContent(content);
    scroll->setFixedHeight(200);
    column->addWidget(scroll);
    after = tap(QStringLiteral("after"), &taps);
    column->addWidget(after);
  }

  int position() const { return scroll->verticalScrollBar()->value(); }
  QRect shown() const { return QRect(-scroll->widget()->pos(), scroll->viewport()->size()); }
  QRect placeOf(const QWidget* control) const {
    return QRect(control->mapTo(scroll->widget(), QPoint(0, 0)), control->size());
  }
  // The first slider whose track the view shows only in part.
  QvSlider* halfHidden() const {
    for (QvSlider* slider : sliders) {
      const QRect track = placeOf(slider->track());
      if (shown().intersects(track) && !shown().contains(track)) return slider;
    }
    return nullptr;
  }
  // The first slider has the focus, scrolled out of sight at the end of the page.
  void focusFirstThenScrollToTheEnd() {
    sliders.front()->track()->setFocus(Qt::TabFocusReason);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    ASSERT_FALSE(shown().intersects(placeOf(sliders.front())));
  }
};

TEST(ScrollAreaTest, OnlyTheKeyboardScrollsTheAreaToTheFocus) {
  struct Case {
    const char* what;
    std::function<void(SliderPage&)> setUp;  // the page as the user left it
    std::function<void(SliderPage&)> act;    // what gives a slider the focus
  };
  const Case cases[] = {
      {"a press on a half-hidden slider", [](SliderPage&) {},
       [](SliderPage& page) {
         QvSlider* slider = page.halfHidden();
         ASSERT_NE(slider, nullptr);
         QWidget* track = slider->track();
         const QRect visible = page.shown().intersected(page.placeOf(track));
         const QPoint at = track->mapFrom(page.scroll->widget(), visible.center());
         qvtest::press(track, at);
         EXPECT_EQ(QApplication::focusWidget(), track);
         qvtest::release(track, at);
       }},
      {"the window active again after another", &SliderPage::focusFirstThenScrollToTheEnd,
       [](SliderPage& page) {
         QWidget other;
         other.resize(200, 100);
         ASSERT_TRUE(qvtest::showWindow(&other));
         ASSERT_EQ(QApplication::focusWidget(), nullptr);
         page.window.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&page.window));
         EXPECT_EQ(QApplication::focusWidget(), page.sliders.front()->track());
       }},
      {"a menu closing", &SliderPage::focusFirstThenScrollToTheEnd,
       [](SliderPage& page) {
         // The menu deletes itself once closed.
         QPointer<QMenu> menu = QvChoiceMenu::open(&page.window, &page.window, {{QStringLiteral("Một"), 1}},
                                                   page.window.mapToGlobal(QPoint(20, 20)), [](std::optional<int>) {});
         ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
         QTest::keyClick(menu, Qt::Key_Escape);
         ASSERT_TRUE(QTest::qWaitFor([&] { return !menu || !menu->isVisible(); }));
         EXPECT_EQ(QApplication::focusWidget(), page.sliders.front()->track());
       }},
      {"an overlay closing that gives the focus back",
       [](SliderPage& page) { page.sliders.back()->track()->setFocus(Qt::TabFocusReason); },
       [](SliderPage& page) {
         // As the application's sheets do: cover the page, take the focus, hide, give the focus back.
         // Qt hands the focus of the hidden overlay on to the page's first slider first.
         auto* overlay = new QWidget(&page.window);
         overlay->setFocusPolicy(Qt::StrongFocus);
         overlay->setGeometry(page.window.rect());
         overlay->show();
         overlay->setFocus(Qt::OtherFocusReason);
         overlay->hide();
         page.sliders.back()->track()->setFocus(Qt::OtherFocusReason);
         overlay->deleteLater();
         EXPECT_EQ(QApplication::focusWidget(), page.sliders.back()->track());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SliderPage page;
    ASSERT_TRUE(qvtest::showWindow(&page.window));
    c.setUp(page);
    const int kept = page.position();
    c.act(page);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.position(), kept);

    // Backtab from below the area still brings its last slider into view from the top.
    page.scroll->verticalScrollBar()->setValue(0);
    page.after->setFocus(Qt::TabFocusReason);
    qvtest::pressKey(&page.window, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), page.sliders.back()->track());
    EXPECT_TRUE(page.shown().contains(page.placeOf(page.sliders.back()->track())));
  }
}

// Focus that leaves the area by Tab or Backtab leaves it where the user scrolled it, away from the control
// the focus leaves; Tab between controls inside it still brings the one it reaches into view.
TEST(ScrollAreaTest, FocusLeavingByTabLeavesTheAreaWhereItStands) {
  struct Case {
    const char* what;
    Qt::Key key;
    bool fromLast;   // else from the first control inside
    bool viewAtEnd;  // where the user scrolled the area, away from that control
  };
  const Case cases[] = {
      {"Backtab from the first control to the one before", Qt::Key_Backtab, false, true},
      {"Tab from the last control to the one after", Qt::Key_Tab, true, false},
  };
  for (const Case& c : cases) {
    for (const bool strip : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (strip ? " of a strip" : " of an area"));
      QScrollArea* area = strip ? static_cast<QScrollArea*>(new QvScrollStrip(Qt::Vertical))
                                : new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
      Scene scene(area);
      ASSERT_TRUE(qvtest::showWindow(&scene.window));
      QvTapArea* left = c.fromLast ? scene.inside.back() : scene.inside.front();
      left->setFocus(Qt::TabFocusReason);
      QScrollBar* bar = area->verticalScrollBar();
      bar->setValue(c.viewAtEnd ? bar->maximum() : 0);
      ASSERT_FALSE(scene.shown().intersects(QRect(left->pos(), left->size())));
      const int kept = bar->value();
      qvtest::pressKey(&scene.window, c.key);
      ASSERT_EQ(QApplication::focusWidget(), c.fromLast ? scene.after : scene.before);
      EXPECT_EQ(bar->value(), kept);

      // Back in by the other key, the control reached comes into view.
      qvtest::pressKey(&scene.window, c.key == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget(), left);
      EXPECT_TRUE(scene.shown().contains(QRect(left->pos(), left->size())));
    }
  }
}

// A page of a tap area over a 200 px tall area of rows: plain rows, or tap areas with a text field and a
// sideways strip of tap areas among them. The focus goes to one of them, to nothing, or to a sheet over
// the page.
enum class Focus { before, none, row, strip, field, overlay };

struct KeyPage {
  QWidget window;
  QvScrollArea* area = new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  QvTapArea* before = nullptr;
  QvTapArea* row = nullptr;
  QvTapArea* stripped = nullptr;
  QLineEdit* field = nullptr;
  QvTapArea* onOverlay = nullptr;
  int taps = 0;

  explicit KeyPage(bool rowsAreStops) {
    window.resize(300, 400);
    auto* column = new QVBoxLayout(&window);
    before = tap(QStringLiteral("before"), &taps);
    column->addWidget(before);
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    for (int i = 0; i < 12; ++i) {
      QWidget* one = rowsAreStops ? tap(QStringLiteral("row-%1").arg(i), &taps) : new QWidget;
      one->setFixedSize(120, 60);
      rows->addWidget(one);
      if (i == 1 && rowsAreStops) row = static_cast<QvTapArea*>(one);
    }
    if (rowsAreStops) {
      auto* strip = new QvScrollStrip(Qt::Horizontal);
      auto* tiles = new QWidget;
      auto* line = new QHBoxLayout(tiles);
      for (int i = 0; i < 8; ++i) line->addWidget(tap(QStringLiteral("tile-%1").arg(i), &taps));
      strip->setContent(tiles);
      strip->setFixedHeight(80);
      rows->insertWidget(2, strip);
      stripped = tiles->findChild<QvTapArea*>(QStringLiteral("tile-0"));
      field = new QLineEdit(QStringLiteral("Hiệp sĩ 16×16"));
      rows->insertWidget(0, field);
    }
    area->setContent(content);
    area->setFixedHeight(200);
    column->addWidget(area);
  }

  // A sheet over the whole window, holding the focus on a tap area of its own.
  void coverWithOverlay() {
    auto* overlay = new QWidget(&window);
    overlay->setGeometry(window.rect());
    onOverlay = tap(QStringLiteral("on-overlay"), &taps);
    onOverlay->setParent(overlay);
    overlay->show();
    overlay->raise();
    onOverlay->setFocus(Qt::TabFocusReason);
  }

  void place(Focus focus) {
    switch (focus) {
      case Focus::before: before->setFocus(Qt::TabFocusReason); break;
      case Focus::none:
        if (QWidget* now = QApplication::focusWidget()) now->clearFocus();
        break;
      case Focus::row: row->setFocus(Qt::TabFocusReason); break;
      case Focus::strip: stripped->setFocus(Qt::TabFocusReason); break;
      case Focus::field:
        field->setFocus(Qt::TabFocusReason);
        field->setCursorPosition(4);
        break;
      case Focus::overlay: coverWithOverlay(); break;
    }
  }
};

// Page Up, Page Down, Home, End, Up and Down that no control takes scroll the page, wherever the window's
// focus stands: beside the area, nowhere, on a control inside it that passes the key on, or on one in a
// sideways strip inside it. A control that takes a key keeps it (a text field its Home and End, a sheet
// over the page every key), and a key with a modifier is not one of them.
TEST(ScrollAreaTest, KeysNoControlTakesScrollThePage) {
  struct Case {
    const char* name;
    bool rowsAreStops;
    Focus focus;
    Qt::KeyboardModifiers modifiers;
    std::set<Qt::Key> kept;  // the keys the focus keeps: the page stays
  };
  const std::set<Qt::Key> all = {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Home};
  const Case cases[] = {
      {"a list of no stop, from a control before it", false, Focus::before, Qt::NoModifier, {}},
      {"a list of no stop, from no focus", false, Focus::none, Qt::NoModifier, {}},
      {"a list of stops, from a control before it", true, Focus::before, Qt::NoModifier, {}},
      {"a list of stops, from no focus", true, Focus::none, Qt::NoModifier, {}},
      {"a list of stops, from a control inside", true, Focus::row, Qt::NoModifier, {}},
      {"a list of stops, from a control in a strip inside", true, Focus::strip, Qt::NoModifier, {}},
      {"a list of stops, from a text field inside", true, Focus::field, Qt::NoModifier, {Qt::Key_End, Qt::Key_Home}},
      {"under a sheet that holds the focus", true, Focus::overlay, Qt::NoModifier, all},
      {"with Ctrl", true, Focus::before, Qt::ControlModifier, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyPage page(c.rowsAreStops);
    ASSERT_TRUE(qvtest::showWindow(&page.window));
    QScrollBar* bar = page.area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), bar->pageStep() + 2 * bar->singleStep());
    page.place(c.focus);
    QWidget* focus = QApplication::focusWidget();
    struct Step {
      Qt::Key key;
      std::function<int(int)> value;  // where the page stands after it, from where it stood
    };
    const Step steps[] = {{Qt::Key_PageDown, [&](int was) { return was + bar->pageStep(); }},
                          {Qt::Key_Down, [&](int was) { return was + bar->singleStep(); }},
                          {Qt::Key_End, [&](int) { return bar->maximum(); }},
                          {Qt::Key_Up, [&](int was) { return was - bar->singleStep(); }},
                          {Qt::Key_PageUp, [&](int was) { return was - bar->pageStep(); }},
                          {Qt::Key_Home, [](int) { return 0; }}};
    for (const Step& step : steps) {
      const int was = bar->value();
      qvtest::pressKey(&page.window, step.key, c.modifiers);
      const int expected = c.kept.count(step.key) ? was : std::clamp(step.value(was), 0, bar->maximum());
      EXPECT_EQ(bar->value(), expected) << step.key;
      EXPECT_EQ(QApplication::focusWidget(), focus) << step.key;
      if (c.focus == Focus::field && (step.key == Qt::Key_Home || step.key == Qt::Key_End)) {
        EXPECT_EQ(page.field->cursorPosition(), step.key == Qt::Key_Home ? 0 : page.field->text().size());
      }
    }
    EXPECT_EQ(page.taps, 0);
  }
}

}  // namespace scroll_area_test
