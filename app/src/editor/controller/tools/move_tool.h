#pragma once
// The move tool: lifts the selected pixels of the cel (all of them without a selection) and drags them;
// the selection travels with the pixels when the stroke records its step.

#include <optional>

#include "app/src/editor/controller/tools/painting_tool.h"
#include "core/src/edit/floating_selection.h"

namespace quorvel {

class MoveTool final : public PaintingTool {
 public:
  using PaintingTool::PaintingTool;

 private:
  // False when there is nothing to lift.
  bool paintFirst(PixelPoint p) override;
  void paintTo(PixelPoint p) override;
  const PixelBuffer& startCopy() const override { return *base_; }
  void recorded() override;

  PixelBufferPtr base_;  // the cel at the start
  PixelBufferPtr cut_;   // the cel with the lifted pixels cut out
  std::optional<FloatingSelection> lifted_;  // the lifted pixels at their place
};

}  // namespace quorvel
