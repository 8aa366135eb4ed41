#pragma once
// One row of the layer tree as the layer panel and the timeline list it.

#include "core/src/model/layers.h"

namespace quorvel {

struct LayerRowInfo {
  LayerNodePtr node;
  int depth = 0;  // 0 for the children of the root group
};

}  // namespace quorvel
