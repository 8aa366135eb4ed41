#include "app/page_frame.h"

#include <QWidget>

#include "desktop/desktop_shell.h"
#include "platform/ipad_bridge.h"

namespace quorvel {

QWidget* wrapInPageFrame(ProviderContainer& container, QWidget* pages) {
  auto* shell = new DesktopShell(container, desktopShellActiveOn(currentTargetPlatform()), pages);
  return new IpadBridge(container, shell);
}

}  // namespace quorvel
