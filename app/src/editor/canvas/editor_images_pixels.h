#pragma once
// The pixel work behind the editor's drawable images, written in one pass straight into the form the
// painter draws: the display picture as opaque 0xFFRRGGBB words (QImage::Format_RGB32) and a frame's
// picture premultiplied (QImage::Format_ARGB32_Premultiplied). No intermediate byte array and no second
// conversion: at 512 x 512 each extra canvas-size array costs more in fresh pages than the arithmetic.
//
// Image memory comes from the pixel pool, so an image of the size just released (the picture that the
// previous stroke step replaced) reuses memory that is already mapped in. Memory is reused only after
// the last holder of the old image lets it go: an image someone still draws is never written.
// Safe on any thread for buffers no other thread writes.

#include <QImage>

#include "core/src/model/pixel_buffer.h"
#include "core/src/model/rgba.h"

namespace quorvel::editor_pixels {

// A width x height image of a 32-bit format over pooled memory, its pixels unspecified; a null image for
// an empty size. std::bad_alloc when the size cannot be held.
QImage pooledImage(int width, int height, QImage::Format format);

// The display colour of every pixel of buffer (0xFF opaque each) written row by row into out, whose rows
// are stride colours apart: the picture over the checkerboard of checkerCell-pixel cells, with onion (the
// same size, or none) blended under it at the fixed onion strength.
void writeDisplay(const PixelBuffer& buffer, int checkerCell, const PixelBuffer* onion, Color* out,
                  std::ptrdiff_t stride);

// The display picture of buffer as a Format_RGB32 image.
QImage displayImage(const PixelBuffer& buffer, int checkerCell, const PixelBuffer* onion);
// The picture of buffer with its own alpha as a Format_ARGB32_Premultiplied image.
QImage pictureImage(const PixelBuffer& buffer);

}  // namespace quorvel::editor_pixels
