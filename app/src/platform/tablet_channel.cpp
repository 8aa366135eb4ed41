#include "app/src/platform/tablet_channel.h"

#include <QCoreApplication>
#include <QPointingDevice>
#include <QTabletEvent>
#include <algorithm>

namespace quorvel {

namespace {

// Qt's tilt at full deflection, in degrees.
constexpr double kFullTiltDegrees = 60;

bool isEraser(const QTabletEvent& event) {
  return event.pointerType() == QPointingDevice::PointerType::Eraser;
}

double tiltFraction(double degrees) { return std::clamp(degrees / kFullTiltDegrees, -1.0, 1.0); }

}  // namespace

std::optional<QVariantMap> tabletChannelMap(const QTabletEvent& event) {
  switch (event.type()) {
    case QEvent::TabletEnterProximity:
    case QEvent::TabletLeaveProximity:
      return QVariantMap{
          {QStringLiteral("type"), QStringLiteral("proximity")},
          {QStringLiteral("enter"), event.type() == QEvent::TabletEnterProximity},
          {QStringLiteral("eraser"), isEraser(event)},
      };
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      return QVariantMap{
          {QStringLiteral("type"), QStringLiteral("point")},
          {QStringLiteral("eraser"), isEraser(event)},
          {QStringLiteral("pressure"), std::clamp(event.pressure(), 0.0, 1.0)},
          {QStringLiteral("tiltX"), tiltFraction(event.xTilt())},
          {QStringLiteral("tiltY"), tiltFraction(event.yTilt())},
      };
    default:
      return std::nullopt;
  }
}

TabletChannel::TabletChannel(QObject* source) {
  if (source) source->installEventFilter(this);
}

bool TabletChannel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool proximity = type == QEvent::TabletEnterProximity || type == QEvent::TabletLeaveProximity;
  const bool point = type == QEvent::TabletPress || type == QEvent::TabletMove || type == QEvent::TabletRelease;
  // A pen point passes through the window and then through each widget it propagates to; taking it at
  // the window alone reports it once.
  if (proximity || (point && watched->isWindowType())) {
    try {
      if (auto map = tabletChannelMap(*static_cast<QTabletEvent*>(event))) stream_.add(QVariant(*map));
    } catch (...) {
      // A failing listener must not take the pen away from the window.
    }
  }
  return false;  // observe only: the widgets and the mouse events that follow must still get the pen
}

const Provider<std::shared_ptr<TabletChannel>> tabletChannelProvider("tabletChannelProvider", [](Ref&) {
  return std::make_shared<TabletChannel>(QCoreApplication::instance());
});

}  // namespace quorvel
