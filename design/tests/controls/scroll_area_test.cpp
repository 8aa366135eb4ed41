// The one scroll area: Tab goes from a control before it to the controls inside it and on, never
// stopping on the area or its viewport (which would show nothing and do nothing), and a control Tab
// reaches below the fold, from outside the area or from inside it, is scrolled into view.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QScrollBar>
#include <QVBoxLayout>

#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_scroll_strip.h"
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

}  // namespace scroll_area_test
