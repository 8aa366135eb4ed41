/*
 * Carries layouts from a source's stream to the screens. The notifier listens to the source it
 * gets from the provider, settles its build with the first event and turns later ones into state
 * changes. CoarseWindowLayout listens to that notifier in turn and passes on only changes of the
 * coarse form.
 */
#include "app/src/platform/window_layout_source.h"

#include "app/src/async/provider_container.h"

namespace quorvel {

// The posted task holds its own reference to the stream, which therefore lives until the layout is
// delivered, even if the caller drops it.
std::shared_ptr<EventStream<WindowLayout>> ChannelWindowLayoutSource::watch() {
  auto stream = std::make_shared<EventStream<WindowLayout>>();
  // Later, so that the caller has listened before the layout arrives.
  detail::postToUiThread([stream] {
    stream->add(WindowLayout::nonFoldable());
    stream->close();
  });
  return stream;
}

Future<WindowLayout> WindowLayoutNotifier::build(Ref& ref) {
  const std::shared_ptr<WindowLayoutSource> source = ref.watch(windowLayoutSourceProvider);
  Promise<WindowLayout> first;
  // The first layout settles the build; later ones replace the state as they come.
  stream_ = source->watch();
  // Both handlers hold a copy of the same promise; whichever event comes first, layout or error,
  // settles it, and the other branch takes over from then on.
  subscription_ = stream_->listen(
      [this, first](const WindowLayout& layout) mutable {
        if (!first.isSettled()) {
          first.resolve(layout);
        } else {
          setState(AsyncValue<WindowLayout>::data(layout));
        }
      },
      [this, first](std::exception_ptr error) mutable {
        if (!first.isSettled()) {
          first.reject(error);
        } else {
          setState(state().asFailure(error));
        }
      });
  return first.future();
}

const Provider<std::shared_ptr<WindowLayoutSource>> windowLayoutSourceProvider(
    "windowLayoutSourceProvider",
    [](Ref&) -> std::shared_ptr<WindowLayoutSource> { return std::make_shared<ChannelWindowLayoutSource>(); });

const NotifierProvider<WindowLayoutNotifier> windowLayoutProvider("windowLayoutProvider");

WindowLayout currentWindowLayout(const AsyncValue<WindowLayout>& state) {
  if (const WindowLayout* value = state.valueOrNull()) return *value;
  return WindowLayout::nonFoldable();
}

// Takes the starting value before connecting, so construction itself emits nothing.
CoarseWindowLayout::CoarseWindowLayout(ProviderContainer& container, QObject* parent)
    : QObject(parent), notifier_(container.read(windowLayoutProvider)) {
  coarse_ = currentWindowLayout(notifier_.state()).coarse();
  connect(&notifier_, &NotifierBase::changed, this, &CoarseWindowLayout::sync);
}

WindowLayout CoarseWindowLayout::latest() const { return currentWindowLayout(notifier_.state()); }

// A turn from 100 to 120 degrees snaps to 90 both times and ends at the comparison; 149 to 151
// goes from 90 to 180 and signals. The new value is stored before the signal, so a slot that calls
// value() already sees it.
void CoarseWindowLayout::sync() {
  WindowLayout next = currentWindowLayout(notifier_.state()).coarse();
  if (next == coarse_) return;
  coarse_ = std::move(next);
  emit changed();
}

}  // namespace quorvel
