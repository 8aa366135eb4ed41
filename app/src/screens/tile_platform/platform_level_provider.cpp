/*
 * Starts the level as a copy of the demo behind a shared pointer, so its readers edit one object.
 */
#include "app/src/screens/tile_platform/platform_level_provider.h"

#include "core/src/game/platformer/platform_level.h"

namespace quorvel {

const Provider<std::shared_ptr<PlatformLevel>> platformLevelProvider(
    "platformLevelProvider", [](Ref&) { return std::make_shared<PlatformLevel>(PlatformLevel::demo()); });

}  // namespace quorvel
