#pragma once
// The isometric editor's map for the whole run: made from the demo village at the first read and
// edited in place by every visit of the editor, never reset.

#include <memory>

#include "app/src/async/provider.h"

namespace quorvel {

class IsoMap;

extern const Provider<std::shared_ptr<IsoMap>> isoMapProvider;

}  // namespace quorvel
