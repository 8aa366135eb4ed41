/*
 * Fills connected areas through a Painter and reads single colours from the flattened frame. The
 * painter's source serves both for finding regions and as the earlier state that the result is
 * compared with.
 */
#include "core/src/edit/fill.h"

#include <utility>

#include "core/src/model/composite.h"
#include "core/src/model/document.h"
#include "core/src/edit/painter.h"
#include "core/src/model/region.h"

namespace quorvel {

std::int64_t floodFill(PixelBuffer& target, int x, int y, const PaintOptions& options) {
  // The mirror images become seeds of their own; each region is then painted without symmetry.
  Painter painter(target, options.copyWith({.symmetry = Symmetry::kNone}));
  const PixelBuffer& sample = painter.source();
  if (!sample.contains(x, y)) return 0;
  const bool plainColor = options.ink() == Ink::normal && !options.dither();
  for (const PixelPoint& seed : options.symmetry().mirror(x, y, sample.width(), sample.height())) {
    if (!sample.contains(seed.x, seed.y)) continue;
    // Plain paint of the same colour would change nothing; other inks and dither still can, so
    // they go on.
    if (plainColor && sample.get(seed.x, seed.y) == options.color()) continue;
    painter.paintMask(floodRegion(sample, seed.x, seed.y));
  }
  const PixelVector& before = sample.pixels();
  const PixelVector& after = std::as_const(target).pixels();
  std::int64_t changed = 0;
  // Comparing the two states counts a pixel once even when mirrored regions overlap.
  for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
  return changed;
}

Color pickColor(const PixelDocument& document, int frame, int x, int y) {
  // Checked before the point, so a bad frame throws even for a point outside the canvas.
  document.checkFrameIndex(frame);
  if (x < 0 || y < 0 || x >= document.width || y >= document.height) return 0;
  return Compositor::renderFrame(document, frame)->get(x, y);
}

}  // namespace quorvel
