// The shared scroll strip: a sideways strip scrolled by a plain vertical wheel, handing the wheel on at
// its ends; and the tap area that never lets a row squeeze it below its face.
#include <gtest/gtest.h>

#include <vector>

#include <QHBoxLayout>
#include <QScrollBar>
#include <QWheelEvent>

#include "design/src/widgets/qv_scroll_strip.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace scroll_strip_test {

// Wheel events that reach the strip's surroundings, once the strip has let them go.
class WheelCatcher : public QWidget {
 public:
  int caught = 0;

 protected:
  void wheelEvent(QWheelEvent* event) override {
    caught += 1;
    event->accept();
  }
};

// A fixed-size face, as menu titles and chips have.
QWidget* face(int width) {
  auto* widget = new QWidget;
  widget->setFixedSize(width, 30);
  return widget;
}

TEST(ScrollStripTest, AVerticalWheelScrollsASidewaysStripAndPassesOnAtItsEnds) {
  WheelCatcher around;
  around.resize(300, 60);
  auto* strip = new QvScrollStrip(Qt::Horizontal, &around);
  strip->setGeometry(0, 0, 300, 60);
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  QWidget* first = face(200);
  layout->addWidget(first);
  for (int i = 0; i < 4; ++i) layout->addWidget(face(200));
  strip->setContent(row);
  ASSERT_TRUE(qvtest::showWindow(&around));
  QScrollBar* bar = strip->horizontalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_FALSE(bar->isVisible()) << "a sideways strip shows no bar";

  // Over the strip's middle, where a child lies: the child ignores it and the strip takes it.
  qvtest::turnWheel(strip, 1);
  EXPECT_GT(bar->value(), 0);
  int turns = 0;
  while (bar->value() < bar->maximum() && turns++ < 100) qvtest::turnWheel(strip, 1);
  EXPECT_EQ(bar->value(), bar->maximum()) << "the far end is reached by the wheel alone";
  EXPECT_EQ(around.caught, 0);
  qvtest::turnWheel(strip, 1);
  EXPECT_EQ(around.caught, 1) << "at the end the wheel belongs to what lies around the strip";
  qvtest::turnWheel(strip, -1);
  EXPECT_LT(bar->value(), bar->maximum()) << "turning back scrolls back";
}

TEST(ScrollStripTest, ARowNeverSqueezesATapAreaBelowItsFace) {
  QWidget window;
  auto* row = new QHBoxLayout(&window);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  std::vector<QvTapArea*> areas;
  for (int width : {30, 90, 60}) {
    auto* area = new QvTapArea;
    area->setContent(face(width));
    row->addWidget(area);
    areas.push_back(area);
  }
  EXPECT_EQ(areas[0]->minimumSizeHint().width(), 44) << "the standard hit box stays the least";
  EXPECT_EQ(areas[1]->minimumSizeHint().width(), 90);
  window.resize(100, 40);  // far narrower than the faces need
  ASSERT_TRUE(qvtest::showWindow(&window));
  int right = -1;
  for (QvTapArea* area : areas) {
    EXPECT_GE(area->width(), area->content()->width());
    EXPECT_GT(area->x(), right) << "areas follow each other without overlapping";
    right = area->geometry().right();
  }
}

}  // namespace scroll_strip_test
