#pragma once
// The rectangle selection: drags a rectangle of canvas cells, both corners included, that becomes the
// selection at the end; a cancel keeps the selection as it was.

#include "app/src/editor/controller/tools/canvas_tool.h"

namespace quorvel {

class SelectRectTool final : public CanvasTool {
 public:
  using CanvasTool::CanvasTool;

  bool begin(PixelPoint p) override;
  void move(PixelPoint p) override;
  void end() override;
  void cancel() override;
};

}  // namespace quorvel
