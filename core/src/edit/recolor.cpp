/*
 * Computes a new swatch set first and assigns it only inside a history edit, so an addition that
 * does not fit returns before an undo step is recorded.
 */
#include "core/src/edit/recolor.h"

#include "core/src/color/color.h"
#include "core/src/model/document.h"
#include "core/src/history/history.h"

namespace quorvel {

int Recolor::addCustom(PixelDocument& document, History& history, const std::vector<Color>& colors, bool asRamp) {
  Swatches::Added added = document.swatches->withAdded(colors, asRamp);
  if (added.taken == 0) return 0;
  history.editFrames(document, "Thêm màu tự tạo", [&] { document.swatches = added.swatches; });
  return added.taken;
}

bool Recolor::addRamp(PixelDocument& document, History& history, Color base, double contrast, double hueShift) {
  // The hue shift goes before the contrast here, the reverse of this method's own parameters; both
  // are doubles, so a swap would still compile.
  const std::vector<Color> ramp = ColorMath::generateRamp(base, hueShift, contrast);
  SwatchesPtr next = document.swatches->withRamp(ramp);
  if (!next) return false;
  return history.editFrames(document, "Tạo dải 7 bậc", [&] { document.swatches = next; });
}

}  // namespace quorvel
