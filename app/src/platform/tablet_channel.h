#pragma once
// The tablet channel "com.brenlow.quorvel/mac_tablet" and its native side. Qt reports the pen as
// QTabletEvents and, when no widget takes them, as mouse events that have lost pressure, tilt and the
// eraser end. The native side watches the tablet events before any widget sees them and broadcasts
// one map per event, exactly in the channel's wire form:
//   {"type": "proximity", "enter": bool, "eraser": bool}
//   {"type": "point", "eraser": bool, "pressure": 0..1, "tiltX": -1..1, "tiltY": -1..1}
// Widgets that read the pen through the channel leave tablet events ignored, so that the mouse events
// follow; the pixel canvas takes tablet events itself and reads the pen from them.

#include <QObject>
#include <QVariant>
#include <memory>
#include <optional>

#include "app/src/async/provider.h"
#include "app/src/platform/event_stream.h"

class QTabletEvent;

namespace quorvel {

inline constexpr char kTabletChannelName[] = "com.brenlow.quorvel/mac_tablet";

// The channel map of one tablet event, or none for event types the channel does not carry. Tilts are
// Qt's degrees as fractions of the 60-degree full deflection (negative tiltY leans toward the top).
std::optional<QVariantMap> tabletChannelMap(const QTabletEvent& event);

class TabletChannel : public QObject {
  Q_OBJECT

 public:
  // Watches the tablet events of the application object source (proximity events go to the application
  // object, pen points to the window they happen in); none watches nothing, for a channel fed by hand.
  explicit TabletChannel(QObject* source);

  EventStream<QVariant>& stream() { return stream_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  EventStream<QVariant> stream_;
};

// The channel of the running application, watching qApp; made on first read.
extern const Provider<std::shared_ptr<TabletChannel>> tabletChannelProvider;

}  // namespace quorvel
