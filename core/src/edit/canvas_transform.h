#pragma once
// Transforming the canvas of a whole document: every cel of every layer in every frame at once. The
// caller records it, as one structure step of the history.

namespace quorvel {

class PixelDocument;

// Mirrors every cel left to right, baking cel offsets into new canvas-size buffers (cels sharing a
// buffer and offset share the result; every cel ends at offset (0, 0)). Existing buffers are not
// written. The size must be the current canvas size: a side outside 1..512 is a RangeError ("width",
// "height"), any other size an ArgumentError, since cels would no longer match the canvas.
void transformCanvas(PixelDocument& document, int width, int height);

}  // namespace quorvel
