/*
 * Holds document paths back until the application calls "ready" and pushes them to it afterwards.
 * The constructor and early receive() calls fill waiting_; the "ready" handler hands that list
 * over as its answer and sets ready_, after which receive() calls the application directly.
 * File-open events of the operating system reach receive() through the event filter.
 */
#include "app/src/desktop/native_window_side.h"

#include <utility>

#include <QCoreApplication>
#include <QFileOpenEvent>

#include "app/src/desktop/window_channel.h"

namespace quorvel {

NativeWindowSide::NativeWindowSide(WindowChannel* channel, QStringList launcherPaths)
    : QObject(channel), channel_(channel), waiting_(std::move(launcherPaths)) {
  channel_->setNativeHandler([this](const QString& method, const QVariant&) -> Future<QVariant> {
    if (method != QLatin1String("ready")) {
      return failedFuture<QVariant>(
          std::make_exception_ptr(ChannelCallError("Method not implemented: " + method.toStdString())));
    }
    ready_ = true;
    // The exchange empties the list, so a second "ready" is answered with a null QVariant instead
    // of the same paths again.
    const QStringList paths = std::exchange(waiting_, {});
    return readyFuture(paths.isEmpty() ? QVariant() : QVariant(paths));
  });
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

NativeWindowSide::~NativeWindowSide() = default;

void NativeWindowSide::receive(const QStringList& paths) {
  if (paths.isEmpty()) return;
  if (!ready_) {
    waiting_ += paths;
    return;
  }
  // The answer carries nothing; an error of the application's handler is its own to report.
  channel_->callApplication(QStringLiteral("openFiles"), QVariant(paths));
}

bool NativeWindowSide::eventFilter(QObject* watched, QEvent* event) {
  // A filter on the application object sees the events of other objects too, hence the test of
  // watched. A file-open event without a path is swallowed as well.
  if (event->type() == QEvent::FileOpen && watched == QCoreApplication::instance()) {
    const QString path = static_cast<QFileOpenEvent*>(event)->file();
    if (!path.isEmpty()) receive({path});
    return true;
  }
  return QObject::eventFilter(watched, event);
}

std::shared_ptr<WindowChannel> channelWithNativeSide(QStringList launcherPaths) {
  auto channel = std::make_shared<WindowChannel>();
  // The channel becomes the QObject parent and deletes this object.
  new NativeWindowSide(channel.get(), std::move(launcherPaths));
  return channel;
}

namespace {
QStringList& launcherPathStore() {
  static QStringList paths;
  return paths;
}
}  // namespace

void setLauncherPaths(QStringList paths) { launcherPathStore() = std::move(paths); }

QStringList launcherPaths() { return launcherPathStore(); }

ProviderOverride windowChannelWithLauncherPaths(QStringList launcherPaths) {
  return windowChannelProvider.overrideWithValue(channelWithNativeSide(std::move(launcherPaths)));
}

}  // namespace quorvel
