#pragma once
// The look of device sync that the devices page and the phone pages share: the icon of each device kind.

#include "app/src/data/sync/sync_records.h"
#include "design/src/qv_icon_data.h"

namespace quorvel {

// The icon of a device kind: "device-phone", "device-tablet", "device-laptop" or "device-desktop".
const QvIconDataPtr& deviceIcon(DeviceKind kind);

}  // namespace quorvel
