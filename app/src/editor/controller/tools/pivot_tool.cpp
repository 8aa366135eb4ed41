/*
 * Hands the tapped cell to the layer properties as the pivot.
 */
#include "app/src/editor/controller/tools/pivot_tool.h"

#include "app/src/editor/controller/layer_properties.h"

namespace quorvel {

void PivotTool::tap(PixelPoint p) { layerProps().setLayerPivot(p.x, p.y); }

}  // namespace quorvel
