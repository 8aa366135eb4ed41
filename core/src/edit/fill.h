#pragma once
// The fill bucket and the colour picker.

#include <cstdint>

#include "core/src/model/pixel_buffer.h"
#include "core/src/edit/paint_options.h"

namespace quorvel {

class PixelDocument;

// Paints the 4-connected area of the exact colour at (x, y), and the areas at its mirror images, through a
// painter with the options' ink, dither and selection clip. Regions are found in the buffer as it was
// before the fill, so mirrored fills do not see each other's paint. Answers the number of pixels that now
// differ from before: 0 for a point outside the buffer. The buffer's revision is left to the caller. A
// selection of another size: the ArgumentError of checkSelectionSize, nothing painted.
std::int64_t floodFill(PixelBuffer& target, int x, int y, const PaintOptions& options);

// The colour at (x, y) of the flattened frame; 0 outside the canvas. A bad frame index: RangeError.
Color pickColor(const PixelDocument& document, int frame, int x, int y);

}  // namespace quorvel
