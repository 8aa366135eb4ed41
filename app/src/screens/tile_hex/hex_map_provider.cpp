/*
 * Hands out one shared map by pointer, so its readers see each other's edits.
 */
#include "app/src/screens/tile_hex/hex_map_provider.h"

namespace quorvel {

const Provider<std::shared_ptr<HexMap>> hexMapProvider("hexMapProvider",
                                                       [](Ref&) { return std::make_shared<HexMap>(HexMap::strategy()); });

}  // namespace quorvel
