#pragma once
// The native side of the window channel. It collects the documents the program is asked to open: the
// paths the launcher was given and, later, those the operating system sends (QFileOpenEvent, as macOS
// does for Finder). Paths that arrive before the application is ready are kept and given as the answer to
// "ready"; afterwards each arrival is sent to the application as "openFiles".

#include <memory>

#include <QObject>
#include <QStringList>

#include "app/src/async/provider.h"

namespace quorvel {

class WindowChannel;

class NativeWindowSide : public QObject {
  Q_OBJECT

 public:
  // Installs itself as the channel's native handler and, when an application object exists, as its
  // event filter. The channel owns it.
  NativeWindowSide(WindowChannel* channel, QStringList launcherPaths);
  ~NativeWindowSide() override;

  // Documents the operating system asks to open: kept until "ready", sent as "openFiles" afterwards.
  void receive(const QStringList& paths);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowChannel* channel_;
  QStringList waiting_;
  bool ready_ = false;
};

// A new channel whose native side starts with the launcher's paths (absolute file paths).
std::shared_ptr<WindowChannel> channelWithNativeSide(QStringList launcherPaths);

// For tests: the window channel whose native side answers "ready" with these paths.
ProviderOverride windowChannelWithLauncherPaths(QStringList launcherPaths);

// The documents the program was launched with, as the launcher (main) hands them over before the
// application starts; the default window channel's native side begins with them. The application code
// itself never reads the command line.
void setLauncherPaths(QStringList paths);
QStringList launcherPaths();

}  // namespace quorvel
