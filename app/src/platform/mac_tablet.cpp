/*
 * Keeps the newest tablet reading and applies it to pointer events. Raw channel events pass
 * through apply(), which parses each one against the reading already held; adapt() works with
 * whatever reading is current when it is called.
 */
#include "app/src/platform/mac_tablet.h"

#include "app/src/async/provider_container.h"
#include "app/src/platform/tablet_channel.h"
#include "app/src/platform/tablet_pointer.h"

namespace quorvel {

MacTablet::MacTablet(EventStream<QVariant>& channel, QObject* parent) : QObject(parent) {
  subscription_ = channel.listen([this](const QVariant& raw) { apply(raw); }, [](std::exception_ptr) {});
}

void MacTablet::apply(const QVariant& raw) {
  const std::optional<TabletReading> next = TabletReading::fromMap(raw, value_);
  if (!next || *next == value_) return;
  // Stored before the signal, so a slot that calls value() or adapt() already sees the new
  // reading.
  value_ = *next;
  emit changed();
}

PointerEvent MacTablet::adapt(const PointerEvent& event) const { return adaptTabletPointer(event, value_); }

void MacTablet::dispose() { subscription_.cancel(); }

const Provider<std::shared_ptr<MacTablet>> macTabletProvider("macTabletProvider", [](Ref& ref) {
  const std::shared_ptr<TabletChannel> channel = ref.read(tabletChannelProvider);
  // The holder keeps the channel alive: the native side must outlive the stream it feeds.
  auto* tablet = new MacTablet(channel->stream());
  // The deleter's captured channel is released only after the holder is gone, so the subscription
  // is cancelled while its stream still exists.
  return std::shared_ptr<MacTablet>(tablet, [channel](MacTablet* holder) {
    holder->dispose();
    delete holder;
  });
});

}  // namespace quorvel
