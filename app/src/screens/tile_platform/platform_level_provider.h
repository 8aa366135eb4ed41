#pragma once
// The platformer editor's level for the whole run: made from the demo level at the first read and
// edited in place by every visit of the editor, never reset.

#include <memory>

#include "app/src/async/provider.h"

namespace quorvel {

class PlatformLevel;

extern const Provider<std::shared_ptr<PlatformLevel>> platformLevelProvider;

}  // namespace quorvel
