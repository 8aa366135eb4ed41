#pragma once
// The holder of the pen tablet's latest reading, fed by the tablet channel. The canvas and the tablet
// settings' test pad pass their pointer events through adapt(), so that a pen which reaches the window
// as a mouse is seen as a pen again.

#include <QObject>
#include <QVariant>
#include <memory>

#include "app/src/async/provider.h"
#include "app/src/platform/event_stream.h"
#include "app/src/platform/pointer_event.h"
#include "app/src/platform/tablet_reading.h"

namespace quorvel {

class TabletChannel;

class MacTablet : public QObject {
  Q_OBJECT

 public:
  // Listens to the channel's broadcast stream until disposed; errors on the stream are ignored and
  // the subscription stays.
  explicit MacTablet(EventStream<QVariant>& channel, QObject* parent = nullptr);

  const TabletReading& value() const { return value_; }

  // Takes one raw channel event: a reading it produces becomes the value (listeners are told only when
  // it differs); anything else changes nothing.
  void apply(const QVariant& raw);
  PointerEvent adapt(const PointerEvent& event) const;
  // Stops listening to the channel; the value stays.
  void dispose();

 signals:
  void changed();

 private:
  TabletReading value_;
  StreamSubscription subscription_;
};

// The holder on the channel of tabletChannelProvider, made on first read and kept for the life of the
// container, which disposes it.
extern const Provider<std::shared_ptr<MacTablet>> macTabletProvider;

}  // namespace quorvel
