#pragma once
// Adding the artist's own colours and generated shade ramps to the document's swatches, one undo step each.

#include <vector>

#include "core/src/model/rgba.h"

namespace quorvel {

class History;
class PixelDocument;

class Recolor {
 public:
  Recolor() = delete;

  // Adds as many colours as fit in the free custom slots ("Thêm màu tự tạo"); with asRamp and more than
  // two taken they also become one saved ramp. Answers the number taken; 0 records nothing. Duplicates
  // are the caller's to filter out.
  static int addCustom(PixelDocument& document, History& history, const std::vector<Color>& colors,
                       bool asRamp = false);
  // Generates the 7-step ramp of the base colour and stores it ("Tạo dải 7 bậc"), its six non-base
  // colours as custom colours. False, recording nothing, when fewer than six custom slots are free.
  static bool addRamp(PixelDocument& document, History& history, Color base, double contrast, double hueShift);
};

}  // namespace quorvel
