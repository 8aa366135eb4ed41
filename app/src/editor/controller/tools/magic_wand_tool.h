#pragma once
// The magic wand: a tap on the canvas selects the cells of the flattened current frame that hold the
// tapped cell's colour; a tap outside the canvas does nothing.

#include "app/src/editor/controller/tools/tap_tool.h"

namespace quorvel {

class MagicWandTool final : public TapTool {
 public:
  using TapTool::TapTool;

 private:
  void tap(PixelPoint p) override;
};

}  // namespace quorvel
