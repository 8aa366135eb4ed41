#pragma once
// Pictures brought in from outside, decoded to a buffer of straight (non-premultiplied) 0xAARRGGBB
// pixels. The size is checked from the file's header before any pixel is decoded.

#include "core/src/io/bytes.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class ImageDecoder {
 public:
  ImageDecoder() = delete;
  // Wider or taller than this: FormatDecodeException "image" "Ảnh lớn hơn 4096 px".
  static constexpr int kMaxSide = 4096;

  // PNG through the engine's decoder; HEIC through libheif; JPEG, GIF (first frame), WebP, BMP and
  // whatever else Qt reads through QImageReader. A file Qt cannot read: FormatError "Unreadable image"
  // carrying Qt's reason; a broken PNG or HEIC: FormatDecodeException.
  static PixelBufferPtr decodeImage(ByteView bytes);
};

}  // namespace quorvel
