#pragma once
// The pivot: a tap sets the active layer's pivot to the cell (layer_properties.h).

#include "app/src/editor/controller/tools/tap_tool.h"

namespace quorvel {

class PivotTool final : public TapTool {
 public:
  using TapTool::TapTool;

 private:
  void tap(PixelPoint p) override;
};

}  // namespace quorvel
