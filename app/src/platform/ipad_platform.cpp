#include "app/src/platform/ipad_platform.h"

namespace quorvel {

QVariantList menuKeyMaps(const QList<MenuKey>& keys) {
  QVariantList maps;
  maps.reserve(keys.size());
  for (const MenuKey& key : keys) maps.append(key.toMap());
  return maps;
}

ChannelIpadPlatform::ChannelIpadPlatform() { events_.close(); }

Future<void> ChannelIpadPlatform::setMenu(const QList<MenuKey>& keys) {
  // There is no host to receive the maps; building them keeps the conversion exercised the same way.
  menuKeyMaps(keys);
  return readyFuture();
}

Future<void> ChannelIpadPlatform::setEditorActive(bool) { return readyFuture(); }

const Provider<std::shared_ptr<IpadPlatform>> ipadPlatformProvider(
    "ipadPlatformProvider", [](Ref&) -> std::shared_ptr<IpadPlatform> { return std::make_shared<ChannelIpadPlatform>(); });

}  // namespace quorvel
