/*
 * Turns pixels into a picture that can be shown at once: decode and sample both end in of, which
 * reduces the pixels, copies the cells into a QImage and moves name, pixels and preview out
 * together.
 */
#include "app/src/screens/image_import/import_picture.h"

#include <algorithm>

#include "app/src/data/import/image_decoder.h"
#include "app/src/data/samples/sample_images.h"
#include "core/src/io/image_import.h"

namespace quorvel {

ImportPicture ImportPicture::of(QString name, PixelBufferPtr pixels) {
  const PixelArtConverter::Size size = PixelArtConverter::fitSize(pixels->width(), pixels->height(), kPreviewCells);
  const std::shared_ptr<const PixelBuffer> cells = PixelArtConverter(size.width, size.height).convert(*pixels);
  QImage preview(cells->width(), cells->height(), QImage::Format_ARGB32);
  // Rows are copied value by value through scanLine; this needs Color to be laid out like QRgb,
  // with alpha in the top byte.
  for (int y = 0; y < cells->height(); ++y) {
    const Color* row = cells->data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(cells->width());
    std::copy(row, row + cells->width(), reinterpret_cast<QRgb*>(preview.scanLine(y)));
  }
  return {std::move(name), std::move(pixels), std::move(preview)};
}

ImportPicture ImportPicture::decode(const PickedFile& picked) {
  return of(picked.name, ImageDecoder::decodeImage(picked.bytes));
}

ImportPicture ImportPicture::sample() { return of(QStringLiteral("hoang_hon.png"), SampleImages::sunset()); }

}  // namespace quorvel
