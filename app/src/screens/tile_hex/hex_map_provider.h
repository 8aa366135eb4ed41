#pragma once
// The hexagonal editor's map, kept for the whole run: made from the strategy demo at its first read, so
// painted terrain and the chosen orientation survive leaving and reopening the editor.

#include <memory>

#include "app/src/async/provider.h"
#include "core/src/game/hex/hex_map.h"

namespace quorvel {

extern const Provider<std::shared_ptr<HexMap>> hexMapProvider;

}  // namespace quorvel
