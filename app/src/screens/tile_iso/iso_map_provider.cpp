/*
 * Hands out the run's IsoMap as a shared_ptr, so an edit through one holder reaches all.
 */
#include "app/src/screens/tile_iso/iso_map_provider.h"

#include "core/src/game/iso/iso_map.h"

namespace quorvel {

const Provider<std::shared_ptr<IsoMap>> isoMapProvider("isoMapProvider",
                                                       [](Ref&) { return std::make_shared<IsoMap>(IsoMap::village()); });

}  // namespace quorvel
