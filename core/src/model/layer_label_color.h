#pragma once
// The colour each layer label shows as, in the layer rows and the layer colour dots.

#include "core/src/model/layers.h"
#include "core/src/model/rgba.h"

namespace quorvel {

// 0xAARRGGBB; 0 (transparent) for none.
Color layerLabelColor(LayerLabel label);

}  // namespace quorvel
