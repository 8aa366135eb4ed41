#pragma once
// A picture brought in to become pixel art: its file name, the decoded pixels and a reduced copy for the
// smooth preview. Decoding and reducing are done together on a worker, so the UI thread only receives a
// finished picture.

#include <QImage>
#include <QString>

#include "app/src/platform/picked_file.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

struct ImportPicture {
  // The preview's cells on the longer side: drawing it costs at most this squared rectangles.
  static constexpr int kPreviewCells = 256;

  QString name;
  PixelBufferPtr pixels;
  QImage preview;  // at most kPreviewCells a side, averaged cells

  // Decodes the picked file (more than 4096 px a side is refused by the decoder). Worker-safe.
  static ImportPicture decode(const PickedFile& picked);
  // The built-in sunset, "hoang_hon.png".
  static ImportPicture sample();
  // The picture with its preview made from the pixels. Worker-safe.
  static ImportPicture of(QString name, PixelBufferPtr pixels);
};

}  // namespace quorvel
