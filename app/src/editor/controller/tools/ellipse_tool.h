#pragma once
// The ellipse: inside the rectangle whose opposite corners are the first and latest cells; filled when
// that flag is on.

#include "app/src/editor/controller/tools/shape_tool.h"
#include "core/src/edit/stroke.h"

namespace quorvel {

class EllipseTool final : public ShapeTool {
 public:
  using ShapeTool::ShapeTool;

 private:
  void draw(PixelBuffer& buffer, PixelPoint from, PixelPoint to, const PaintOptions& options,
            bool filled) const override {
    Shapes::ellipse(buffer, from.x, from.y, to.x, to.y, options, filled);
  }
};

}  // namespace quorvel
