#pragma once
// The fill: floods the region of the pointer cell in the cel at the pointer down, as one step; a fill
// that changes nothing records nothing.

#include "app/src/editor/controller/tools/painting_tool.h"

namespace quorvel {

class FillTool final : public PaintingTool {
 public:
  using PaintingTool::PaintingTool;

 private:
  // Always false: the fill acts once, recording and announcing by itself.
  bool paintFirst(PixelPoint p) override;
  // A fill runs no stroke: it has no moves and nothing to put back, so these are never called.
  void paintTo(PixelPoint) override {}
  const PixelBuffer& startCopy() const override { return *target(); }
};

}  // namespace quorvel
