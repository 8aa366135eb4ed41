/*
 * Maps a device kind to its icon; desktop leaves the switch and shares the last return with any
 * value outside the listed kinds.
 */
#include "app/src/screens/kit_sync/device_icon.h"

#include "design/src/qv_icons.h"

namespace quorvel {

const QvIconDataPtr& deviceIcon(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::phone: return QvIcons::devicePhone();
    case DeviceKind::tablet: return QvIcons::deviceTablet();
    case DeviceKind::laptop: return QvIcons::deviceLaptop();
    case DeviceKind::desktop: break;
  }
  return QvIcons::deviceDesktop();
}

}  // namespace quorvel
