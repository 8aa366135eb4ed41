// The pen from QTabletEvents to the widget: the channel's native side turns tablet events into maps,
// the holder keeps the reading, and the mouse events that Qt makes of the pen become pen events again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <numbers>

#include "app/src/async/provider_container.h"
#include "app/src/platform/mac_tablet.h"
#include "app/src/platform/pointer_event.h"
#include "app/src/platform/tablet_channel.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/test_pen_device.h"

namespace quorvel {
namespace mac_tablet_test {

constexpr double kPi = std::numbers::pi;

// A drawing surface as the canvas will be: it leaves tablet events to Qt, takes the mouse events that
// follow, and passes each through the tablet holder.
class Pad : public QWidget {
 public:
  explicit Pad(MacTablet& tablet, QWidget* parent) : QWidget(parent), tablet_(tablet) {
    setMouseTracking(true);
    setTabletTracking(true);  // hovering pens too
  }
  std::vector<PointerEvent> seen;
  int tabletEvents = 0;

 protected:
  void mousePressEvent(QMouseEvent* e) override { record(*e); }
  void mouseMoveEvent(QMouseEvent* e) override { record(*e); }
  void mouseReleaseEvent(QMouseEvent* e) override { record(*e); }
  void tabletEvent(QTabletEvent* e) override {
    ++tabletEvents;
    e->ignore();
  }

 private:
  void record(const QMouseEvent& e) { seen.push_back(tablet_.adapt(pointerEventFromMouse(e))); }
  MacTablet& tablet_;
};

class MacTabletPipelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 160);
    pad = new Pad(*tablet, &window);
    pad->setGeometry(20, 20, 160, 120);
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);
    test::drainEvents();
    maps = std::make_unique<StreamSubscription>(
        container.read(tabletChannelProvider)->stream().listen([this](const QVariant& map) { sent << map; }));
  }

  // What the window system does with a pen: proximity to the application, then each point as a tablet
  // event to the window and, since no widget takes it, the same point as a mouse event.
  void proximity(bool enter, bool eraser) {
    QTabletEvent event(enter ? QEvent::TabletEnterProximity : QEvent::TabletLeaveProximity, test::testPenDevice(eraser),
                       QPointF(), QPointF(), 0, 0, 0, 0, 0, 0, Qt::NoModifier, Qt::NoButton, Qt::NoButton);
    QApplication::sendEvent(qApp, &event);
  }
  void pen(QEvent::Type type, QPointF at, double pressure, float xTilt, float yTilt, bool eraser = false) {
    const Qt::MouseButton button = type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::TabletRelease || (type == QEvent::TabletMove && pressure == 0)
                                         ? Qt::MouseButtons(Qt::NoButton)
                                         : Qt::MouseButtons(Qt::LeftButton);
    const QPointF inWindow = at + QPointF(20, 20);
    QTabletEvent tablet(type, test::testPenDevice(eraser), inWindow, window.mapToGlobal(inWindow), pressure, xTilt, yTilt, 0, 0,
                        0, Qt::NoModifier, button, buttons);
    QApplication::sendEvent(window.windowHandle(), &tablet);
    mouse(type == QEvent::TabletPress     ? QEvent::MouseButtonPress
          : type == QEvent::TabletRelease ? QEvent::MouseButtonRelease
                                          : QEvent::MouseMove,
          at, button, buttons);
  }
  void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF inWindow = at + QPointF(20, 20);
    QMouseEvent event(type, inWindow, inWindow, window.mapToGlobal(inWindow), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &event);
  }

  ProviderContainer container;
  std::shared_ptr<MacTablet> tablet = container.read(macTabletProvider);
  QWidget window;
  Pad* pad = nullptr;
  QVariantList sent;
  std::unique_ptr<StreamSubscription> maps;
};

TEST_F(MacTabletPipelineTest, PenStrokeReachesThePadAsPenEvents) {
  proximity(true, false);
  EXPECT_EQ(tablet->value(), (TabletReading{true, false, 0, 0, 0}));

  pen(QEvent::TabletPress, {30, 40}, 0.6, 30, -30);
  pen(QEvent::TabletMove, {32, 41}, 0.8, 0, 60);
  pen(QEvent::TabletRelease, {33, 41}, 0, 0, 60);
  pen(QEvent::TabletMove, {50, 50}, 0, -15, 0);  // hovering

  ASSERT_EQ(pad->seen.size(), 4u);
  EXPECT_EQ(pad->tabletEvents, 4);  // the pad saw the pen but left it to the mouse events

  const PointerEvent& down = pad->seen[0];
  EXPECT_EQ(down.type, PointerEventType::down);
  EXPECT_EQ(down.kind, PointerDeviceKind::stylus);
  EXPECT_DOUBLE_EQ(down.pressure, 0.6);
  EXPECT_EQ(down.position, QPointF(30, 40));
  EXPECT_EQ(down.buttons, pointer_buttons::primary);
  EXPECT_NEAR(down.tilt, std::sqrt(0.5) * kPi / 3, 1e-6);  // half deflection on both axes
  EXPECT_NEAR(down.orientation, kPi / 4, 1e-6);            // leaning up and to the right

  const PointerEvent& move = pad->seen[1];
  EXPECT_EQ(move.type, PointerEventType::move);
  EXPECT_DOUBLE_EQ(move.pressure, 0.8);
  EXPECT_NEAR(move.tilt, kPi / 3, 1e-6);
  EXPECT_NEAR(move.orientation, kPi, 1e-6);  // leaning toward the user

  EXPECT_EQ(pad->seen[2].type, PointerEventType::up);
  EXPECT_EQ(pad->seen[2].pressure, 0);
  EXPECT_EQ(pad->seen[3].type, PointerEventType::hover);
  EXPECT_EQ(pad->seen[3].kind, PointerDeviceKind::stylus);
  EXPECT_EQ(pad->seen[3].pressure, 0);
  EXPECT_NEAR(pad->seen[3].orientation, -kPi / 2, 1e-6);

  // One map per event, although each pen point also travelled through the pad and the window widget.
  ASSERT_EQ(sent.size(), 5);
  EXPECT_EQ(sent[0].toMap(), (QVariantMap{{"type", "proximity"}, {"enter", true}, {"eraser", false}}));
  const QVariantMap press = sent[1].toMap();
  EXPECT_EQ(press.value("type"), "point");
  EXPECT_EQ(press.value("eraser"), false);
  EXPECT_NEAR(press.value("pressure").toDouble(), 0.6, 1e-9);
  EXPECT_NEAR(press.value("tiltX").toDouble(), 0.5, 1e-6);
  EXPECT_NEAR(press.value("tiltY").toDouble(), -0.5, 1e-6);
}

TEST_F(MacTabletPipelineTest, EraserEndAndLeavingProximity) {
  proximity(true, true);
  pen(QEvent::TabletPress, {10, 10}, 0.5, 0, 0, true);
  EXPECT_TRUE(tablet->value().eraser);
  ASSERT_EQ(pad->seen.size(), 1u);
  EXPECT_EQ(pad->seen[0].kind, PointerDeviceKind::invertedStylus);
  EXPECT_DOUBLE_EQ(pad->seen[0].pressure, 0.5);
  pen(QEvent::TabletRelease, {10, 10}, 0, 0, 0, true);

  proximity(false, true);
  EXPECT_EQ(tablet->value(), TabletReading::idle());
  // The pen has gone: a real mouse is a mouse again.
  mouse(QEvent::MouseButtonPress, {40, 40}, Qt::LeftButton, Qt::LeftButton);
  ASSERT_EQ(pad->seen.size(), 3u);
  EXPECT_EQ(pad->seen[2].kind, PointerDeviceKind::mouse);
  EXPECT_EQ(pad->seen[2].pressure, 1);
  EXPECT_EQ(pad->seen[2].pressureMin, 1);
  EXPECT_EQ(pad->seen[2].pressureMax, 1);
  EXPECT_EQ(pad->seen[2].tilt, 0);
  mouse(QEvent::MouseButtonRelease, {40, 40}, Qt::LeftButton, Qt::NoButton);
}

TEST(MacTabletTest, NotifiesOnlyOnChangeAndSurvivesErrors) {
  EventStream<QVariant> channel;
  MacTablet tablet(channel);
  int changes = 0;
  QObject::connect(&tablet, &MacTablet::changed, [&] { ++changes; });
  const QVariantMap point{{"type", "point"}, {"pressure", 0.5}};

  channel.add(point);
  channel.add(point);
  EXPECT_EQ(changes, 1);
  channel.add(QVariantMap{{"type", "point"}, {"pressure", "heavy"}});  // malformed: dropped
  channel.add(QStringLiteral("noise"));
  EXPECT_EQ(changes, 1);
  EXPECT_DOUBLE_EQ(tablet.value().pressure, 0.5);

  channel.addError(std::make_exception_ptr(std::runtime_error("native side failed")));
  channel.add(QVariantMap{{"type", "proximity"}, {"enter", false}});
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(tablet.value(), TabletReading::idle());

  tablet.dispose();
  channel.add(point);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(tablet.value(), TabletReading::idle());
  EXPECT_FALSE(channel.hasListeners());
}

TEST(MacTabletTest, TouchIsNeverRewritten) {
  EventStream<QVariant> channel;
  MacTablet tablet(channel);
  channel.add(QVariantMap{{"type", "point"}, {"pressure", 0.5}, {"tiltX", 0.2}});
  PointerEvent touch;
  touch.type = PointerEventType::down;
  touch.kind = PointerDeviceKind::touch;
  touch.pressure = 1;
  EXPECT_EQ(tablet.adapt(touch), touch);
}

TEST(MacTabletTest, ProviderKeepsOneHolderOnTheChannel) {
  ProviderContainer container;
  const std::shared_ptr<MacTablet> first = container.read(macTabletProvider);
  EXPECT_EQ(first, container.read(macTabletProvider));
  container.read(tabletChannelProvider)->stream().add(QVariantMap{{"type", "point"}, {"pressure", 0.25}});
  EXPECT_DOUBLE_EQ(first->value().pressure, 0.25);
}

}  // namespace mac_tablet_test
}  // namespace quorvel
