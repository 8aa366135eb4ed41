#pragma once
// The base of the tools that act once at the pointer down (picker, magic wand, pivot): begin taps and
// answers that no stroke runs, so no move, end or cancel ever comes.

#include "app/src/editor/controller/tools/canvas_tool.h"

namespace quorvel {

class TapTool : public CanvasTool {
 public:
  using CanvasTool::CanvasTool;

  bool begin(PixelPoint p) final {
    tap(p);
    return false;
  }
  void move(PixelPoint) final {}
  void end() final {}
  void cancel() final {}

 protected:
  virtual void tap(PixelPoint p) = 0;
};

}  // namespace quorvel
