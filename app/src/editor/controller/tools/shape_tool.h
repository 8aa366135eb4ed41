#pragma once
// The line, rectangle and ellipse: the shape from the first cell to the latest, drawn anew over the cel
// as it was at the start on every move; rectangles and ellipses filled when that flag is on.

#include "app/src/editor/controller/tools/painting_tool.h"

namespace quorvel {

class ShapeTool final : public PaintingTool {
 public:
  using PaintingTool::PaintingTool;

 private:
  bool paintFirst(PixelPoint p) override;
  void paintTo(PixelPoint p) override;
  const PixelBuffer& startCopy() const override { return *base_; }

  PixelBufferPtr base_;
};

}  // namespace quorvel
