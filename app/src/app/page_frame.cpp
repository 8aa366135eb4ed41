#include "app/page_frame.h"

#include <QWidget>

#include "desktop/desktop_shell.h"

namespace quorvel {

QWidget* wrapInPageFrame(ProviderContainer& container, QWidget* pages) {
  return new DesktopShell(container, desktopShellActiveOn(currentTargetPlatform()), pages);
}

}  // namespace quorvel
