/*
 * Passes method calls in both directions, each to the handler installed for the receiving side.
 * Without a handler the directions differ: invokeMethod() returns a failed future,
 * callApplication() a null answer.
 */
#include "app/src/desktop/window_channel.h"

#include <exception>
#include <utility>

#include "app/src/async/exception_boundary.h"
#include "app/src/desktop/native_window_side.h"

namespace quorvel {

namespace {

// Both directions run their handler here, so one that throws instead of returning a future still
// gives the caller a failed future.
Future<QVariant> call(const WindowChannel::Handler& handler, const QString& method, const QVariant& arguments) {
  return futureFrom([&] { return handler(method, arguments); });
}

}  // namespace

WindowChannel::WindowChannel(QObject* parent) : QObject(parent) {}

WindowChannel::~WindowChannel() = default;

Future<QVariant> WindowChannel::invokeMethod(const QString& method, const QVariant& arguments) {
  if (!nativeHandler_) {
    return failedFuture<QVariant>(std::make_exception_ptr(MissingChannelSideError(
        "No native handler for method " + method.toStdString() + " on channel " + kName.toStdString())));
  }
  return call(nativeHandler_, method, arguments);
}

void WindowChannel::setMethodCallHandler(Handler handler) { applicationHandler_ = std::move(handler); }

void WindowChannel::setNativeHandler(Handler handler) { nativeHandler_ = std::move(handler); }

Future<QVariant> WindowChannel::callApplication(const QString& method, const QVariant& arguments) {
  if (!applicationHandler_) return readyFuture(QVariant());
  return call(applicationHandler_, method, arguments);
}

// The launcher's paths are read when the provider builds the channel, so setLauncherPaths() must
// run before that; a later call does not reach this channel.
const Provider<std::shared_ptr<WindowChannel>> windowChannelProvider(
    "windowChannelProvider", [](Ref&) { return channelWithNativeSide(launcherPaths()); });

}  // namespace quorvel
