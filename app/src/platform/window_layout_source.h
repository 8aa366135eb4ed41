#pragma once
// Where window layouts come from, and the two providers through which screens read them. The desktop
// has no fold report: its source delivers the non-foldable layout once and ends. Replacing
// windowLayoutSourceProvider in the container (a test, a folding device's bridge) replaces the source.

#include <memory>

#include <QObject>

#include "app/src/async/notifier.h"
#include "app/src/async/provider.h"
#include "app/src/platform/event_stream.h"
#include "app/src/platform/window_layout.h"

namespace quorvel {

class WindowLayoutSource {
 public:
  virtual ~WindowLayoutSource() = default;
  // A new stream of layouts; its first events arrive from the event loop, after the caller listened.
  virtual std::shared_ptr<EventStream<WindowLayout>> watch() = 0;
};

// The desktop's source: exactly one non-foldable layout, then done.
class ChannelWindowLayoutSource : public WindowLayoutSource {
 public:
  std::shared_ptr<EventStream<WindowLayout>> watch() override;
};

// The latest layout of the source; loading until the first one arrives. A later error keeps the last
// layout as the failed state's value.
class WindowLayoutNotifier : public AsyncNotifier<WindowLayout> {
 protected:
  Future<WindowLayout> build(Ref& ref) override;

 private:
  std::shared_ptr<EventStream<WindowLayout>> stream_;
  StreamSubscription subscription_;
};

extern const Provider<std::shared_ptr<WindowLayoutSource>> windowLayoutSourceProvider;
extern const NotifierProvider<WindowLayoutNotifier> windowLayoutProvider;

// The layout consumers use: the latest one, or the non-foldable layout while none has arrived.
WindowLayout currentWindowLayout(const AsyncValue<WindowLayout>& state);

// Follows windowLayoutProvider and signals only when the coarse form of the current layout changes,
// so that a screen laid out by posture is not rebuilt for every degree the hinge turns.
class CoarseWindowLayout : public QObject {
  Q_OBJECT

 public:
  CoarseWindowLayout(ProviderContainer& container, QObject* parent = nullptr);

  const WindowLayout& value() const { return coarse_; }
  // The latest full layout (with its exact angle), as the tabletop layout needs it.
  WindowLayout latest() const;

 signals:
  void changed();

 private:
  void sync();

  WindowLayoutNotifier& notifier_;
  WindowLayout coarse_;
};

}  // namespace quorvel
