/*
 * Sends made-up tablet events through the harness and checks where they land. A recorder widget,
 * partly covered by a child, stores what reaches it and accepts it, so the test can set the result
 * of sendTablet against the list of events seen, in the order sent.
 */
#include <gtest/gtest.h>

#include <QTabletEvent>

#include "design/tests/support/widget_harness.h"

namespace harness_test {

// Records the tablet events that reach it; its child ignores them, so they propagate here.
class TabletRecorder : public QWidget {
 public:
  struct Seen {
    QEvent::Type type;
    QPointF pos;
    double pressure;
    bool eraser;
  };
  std::vector<Seen> seen;

 protected:
  void tabletEvent(QTabletEvent* event) override {
    seen.push_back({event->type(), event->position(), event->pressure(),
                    event->pointerType() == QPointingDevice::PointerType::Eraser});
    event->accept();
  }
};

TEST(WidgetHarness, TabletEventsReachTheWidgetUnderThePointAndPropagate) {
  QWidget window;
  window.resize(200, 200);
  auto* recorder = new TabletRecorder;
  recorder->setParent(&window);
  recorder->setGeometry(50, 50, 100, 100);
  auto* child = new QWidget(recorder);
  child->setObjectName(QStringLiteral("inner"));
  child->setGeometry(10, 10, 40, 40);
  ASSERT_TRUE(qvtest::showWindow(&window));
  ASSERT_EQ(qvtest::findByKey(&window, QStringLiteral("inner")), child);

  // The child covers 10 to 49 on both axes of the recorder, so (20, 25) hits it at its own (10,
  // 15) and has to climb, while (70, 70) misses it and lands on the recorder directly.
  EXPECT_TRUE(qvtest::sendTablet(recorder, QEvent::TabletPress, {QPointF(20, 25), 0.7, 0, 0, true}));
  EXPECT_TRUE(qvtest::sendTablet(recorder, QEvent::TabletMove, {QPointF(70, 70), 0.3}));
  EXPECT_TRUE(qvtest::sendTablet(recorder, QEvent::TabletRelease, {QPointF(70, 70), 0.0}));
  // Outside the recorder nobody accepts.
  EXPECT_FALSE(qvtest::sendTablet(&window, QEvent::TabletMove, {QPointF(5, 5), 0.3}));

  ASSERT_EQ(recorder->seen.size(), 3u);
  EXPECT_EQ(recorder->seen[0].type, QEvent::TabletPress);
  EXPECT_EQ(recorder->seen[0].pos, QPointF(20, 25));  // delivered through the child, in our coordinates
  EXPECT_DOUBLE_EQ(recorder->seen[0].pressure, 0.7);
  EXPECT_TRUE(recorder->seen[0].eraser);
  EXPECT_EQ(recorder->seen[1].pos, QPointF(70, 70));
  EXPECT_FALSE(recorder->seen[1].eraser);
}

}  // namespace harness_test
