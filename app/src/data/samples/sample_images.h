#pragma once

#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// Pictures drawn by code: the application ships no image files.
class SampleImages {
 public:
  SampleImages() = delete;
  // The 256 by 256 sunset over water that the image-import screen starts with; a new buffer per call.
  static PixelBufferPtr sunset();
};

}  // namespace quorvel
