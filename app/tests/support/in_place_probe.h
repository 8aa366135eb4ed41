#pragma once
// What a view updating in place keeps across a new state: the widget under the pointer or the keyboard
// keeps its identity and its focus, and the scroll area it sits in keeps its position. A test marks a
// widget and an area, gives the view a state that changes data, then checks the mark.

#include <functional>
#include <memory>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/tests/support/event_loop.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel::test {

struct InPlaceMark {
  QString key;
  QPointer<QWidget> widget;
  QPointer<QAbstractScrollArea> area;
  int offset = 0;
};

// Focuses the widget keyed key inside view and scrolls area half-way down (it must have room to scroll).
inline InPlaceMark markInPlace(QWidget* view, const QString& key, QAbstractScrollArea* area) {
  InPlaceMark mark{key, qvtest::findByKey<QWidget>(view, key), area, 0};
  if (mark.widget) mark.widget->setFocus(Qt::TabFocusReason);
  if (area) {
    QScrollBar* bar = area->verticalScrollBar();
    mark.offset = bar->maximum() / 2;
    bar->setValue(mark.offset);
  }
  drainEvents();
  return mark;
}

// Passes while the marked widget is still the one keyed in view, visible, with the focus, and the area
// still shows the same offset.
inline ::testing::AssertionResult keptInPlace(const InPlaceMark& mark, QWidget* view) {
  drainEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const std::string key = mark.key.toStdString();
  if (!mark.widget) return ::testing::AssertionFailure() << key << " was deleted";
  if (qvtest::findByKey<QWidget>(view, mark.key) != mark.widget) {
    return ::testing::AssertionFailure() << key << " was replaced by another widget";
  }
  if (!mark.widget->isVisibleTo(view)) return ::testing::AssertionFailure() << key << " is no longer shown";
  if (!mark.widget->hasFocus()) return ::testing::AssertionFailure() << key << " lost the keyboard focus";
  if (!mark.area) return ::testing::AssertionFailure() << "the scroll area was deleted";
  if (mark.offset <= 0) return ::testing::AssertionFailure() << "the scroll area had no room to scroll";
  const int now = mark.area->verticalScrollBar()->value();
  if (now != mark.offset) {
    return ::testing::AssertionFailure() << "the scroll area moved from " << mark.offset << " to " << now;
  }
  return ::testing::AssertionSuccess();
}

// One change a view must show in place: the widget keyed focused keeps its identity and focus, the widget
// keyed alsoKept its identity, and the view's scroll area (areaOf, else its first) its position.
template <class View>
struct InPlaceCase {
  const char* change;
  const char* focused;
  std::function<void(typename View::State&)> apply;
  QString alsoKept = {};
  std::function<QAbstractScrollArea*(View&)> areaOf = {};
};

// A new view of the size, fed the state and shown (null, with a failure, when it could not be shown).
template <class View>
std::unique_ptr<View> shownView(QSize size, const typename View::State& state) {
  auto view = std::make_unique<View>();
  view->resize(size);
  view->setState(state);
  if (!qvtest::showWindow(view.get())) {
    ADD_FAILURE() << "the view was not shown";
    return nullptr;
  }
  return view;
}

// Feeds a new view of the size the state first, shows it, marks the case's widget and area, feeds it
// the state the case changes, and checks the mark.
template <class View>
void expectInPlace(QSize size, const typename View::State& first, const InPlaceCase<View>& c) {
  SCOPED_TRACE(c.change);
  const std::unique_ptr<View> shown = shownView<View>(size, first);
  ASSERT_NE(shown, nullptr);
  View& view = *shown;
  typename View::State state = first;
  QAbstractScrollArea* area = c.areaOf ? c.areaOf(view) : view.template findChild<QScrollArea*>();
  const InPlaceMark mark = markInPlace(&view, QString::fromUtf8(c.focused), area);
  QWidget* other = c.alsoKept.isEmpty() ? nullptr : qvtest::findByKey(&view, c.alsoKept);
  if (!c.alsoKept.isEmpty()) {
    ASSERT_NE(other, nullptr) << c.alsoKept.toStdString();
  }
  c.apply(state);
  view.setState(state);
  EXPECT_TRUE(keptInPlace(mark, &view));
  if (other) {
    EXPECT_EQ(qvtest::findByKey(&view, c.alsoKept), other) << c.alsoKept.toStdString();
  }
}

}  // namespace quorvel::test
