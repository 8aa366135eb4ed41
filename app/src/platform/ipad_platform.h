#pragma once
// The interface to a tablet host: it hands over documents, shows the editor's keyboard commands in its
// menu and reports pencil gestures and hovering. The desktop has no such host, so its implementation
// is inert: no event ever arrives and nothing is sent.

#include <QList>
#include <QVariantList>
#include <memory>

#include "app/src/async/future.h"
#include "app/src/async/provider.h"
#include "app/src/platform/event_stream.h"
#include "app/src/platform/ipad_events.h"
#include "app/src/platform/menu_key.h"

namespace quorvel {

class IpadPlatform {
 public:
  virtual ~IpadPlatform() = default;

  // The host's events, on the UI thread, for every listener (the bridge and each editor screen).
  virtual EventStream<IpadEvent>& events() = 0;
  // Offers the commands to the host's menu, each in its map form.
  virtual Future<void> setMenu(const QList<MenuKey>& keys) = 0;
  // Whether an editor holds the keyboard focus, so the host enables its menu.
  virtual Future<void> setEditorActive(bool active) = 0;
};

// The keys in the form the host receives them.
QVariantList menuKeyMaps(const QList<MenuKey>& keys);

// The desktop's host: an event stream that is done at once, and calls that complete without sending.
class ChannelIpadPlatform : public IpadPlatform {
 public:
  ChannelIpadPlatform();

  EventStream<IpadEvent>& events() override { return events_; }
  Future<void> setMenu(const QList<MenuKey>& keys) override;
  Future<void> setEditorActive(bool active) override;

 private:
  EventStream<IpadEvent> events_;
};

// One ChannelIpadPlatform per container; replace it to talk to another host.
extern const Provider<std::shared_ptr<IpadPlatform>> ipadPlatformProvider;

}  // namespace quorvel
