#pragma once
// The picker: a tap takes the colour of the flattened current frame at the cell as the primary.

#include "app/src/editor/controller/tools/tap_tool.h"

namespace quorvel {

class PickerTool final : public TapTool {
 public:
  using TapTool::TapTool;

 private:
  void tap(PixelPoint p) override;
};

}  // namespace quorvel
