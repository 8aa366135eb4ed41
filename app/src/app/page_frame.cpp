/*
 * Builds the frame from the inside out: the shell takes the pages, the bridge takes the shell and
 * is returned.
 */
#include "app/src/app/page_frame.h"

#include <QWidget>

#include "app/src/desktop/desktop_shell.h"
#include "app/src/platform/ipad_bridge.h"

namespace quorvel {

QWidget* wrapInPageFrame(ProviderContainer& container, QWidget* pages) {
  auto* shell = new DesktopShell(container, desktopShellActiveOn(currentTargetPlatform()), pages);
  return new IpadBridge(container, shell);
}

}  // namespace quorvel
