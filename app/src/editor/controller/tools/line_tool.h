#pragma once
// The line: from the first cell to the latest.

#include "app/src/editor/controller/tools/shape_tool.h"
#include "core/src/edit/stroke.h"

namespace quorvel {

class LineTool final : public ShapeTool {
 public:
  using ShapeTool::ShapeTool;

 private:
  void draw(PixelBuffer& buffer, PixelPoint from, PixelPoint to, const PaintOptions& options, bool) const override {
    Shapes::line(buffer, from.x, from.y, to.x, to.y, options);
  }
};

}  // namespace quorvel
