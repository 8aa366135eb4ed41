#pragma once
// The base of the shape tools (line, rectangle, ellipse): the shape from the first cell to the latest,
// drawn anew over the cel as it was at the start on every move; a tool says only which shape it draws.

#include "app/src/editor/controller/tools/painting_tool.h"
#include "core/src/edit/paint_options.h"

namespace quorvel {

class ShapeTool : public PaintingTool {
 public:
  using PaintingTool::PaintingTool;

 protected:
  // Draws the shape from one cell to another into the buffer; filled asks for a filled shape where the
  // shape has an inside.
  virtual void draw(PixelBuffer& buffer, PixelPoint from, PixelPoint to, const PaintOptions& options,
                    bool filled) const = 0;

 private:
  bool paintFirst(PixelPoint p) final;
  void paintTo(PixelPoint p) final;
  const PixelBuffer& startCopy() const final { return *base_; }

  PixelBufferPtr base_;
};

}  // namespace quorvel
