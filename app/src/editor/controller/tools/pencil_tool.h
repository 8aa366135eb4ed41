#pragma once
// The pencil and the eraser: a freehand stroke of the brush through every pointer cell, pixel-perfect
// for one-pixel brushes when that flag is on; the eraser paints transparent with the normal ink.

#include <memory>

#include "app/src/editor/controller/tools/painting_tool.h"
#include "core/src/edit/stroke.h"

namespace quorvel {

class PencilTool final : public PaintingTool {
 public:
  using PaintingTool::PaintingTool;

 private:
  bool paintFirst(PixelPoint p) override;
  void paintTo(PixelPoint p) override;
  const PixelBuffer& startCopy() const override { return stroke_->painter().source(); }

  std::unique_ptr<Stroke> stroke_;
};

}  // namespace quorvel
