#pragma once
// The part move: drags the active cel's offset in canvas cells; the part layers carry the drag and
// record its one step at the end (part_layers.h).

#include "app/src/editor/controller/tools/canvas_tool.h"

namespace quorvel {

class PartMoveTool final : public CanvasTool {
 public:
  using CanvasTool::CanvasTool;

  // False with the layer's notice when the active layer is locked or hidden.
  bool begin(PixelPoint p) override;
  void move(PixelPoint p) override;
  void end() override;
  void cancel() override;
};

}  // namespace quorvel
