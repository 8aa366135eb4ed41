#pragma once
// The rectangle: the first and latest cells are opposite corners; filled when that flag is on.

#include "app/src/editor/controller/tools/shape_tool.h"
#include "core/src/edit/stroke.h"

namespace quorvel {

class RectTool final : public ShapeTool {
 public:
  using ShapeTool::ShapeTool;

 private:
  void draw(PixelBuffer& buffer, PixelPoint from, PixelPoint to, const PaintOptions& options,
            bool filled) const override {
    Shapes::rect(buffer, from.x, from.y, to.x, to.y, options, filled);
  }
};

}  // namespace quorvel
