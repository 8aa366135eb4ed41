#pragma once
// How tool screens draw a picture cell by cell: each pixel over a checker square where it is not fully
// opaque, an optional pixel grid, and a hairline around the picture. The document canvas paints with it;
// so does its cached form, which is why both give the same pixels.

#include <cstdint>
#include <optional>

#include <QColor>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QTransform>

#include "app/src/screens/kit_canvas/doc_transform.h"
#include "core/src/model/pixel_buffer.h"

class QPainter;

namespace quorvel {

class DocPicture {
 public:
  DocPicture() = delete;

  // The checker square of a cell whose row and column add up to an odd number; even ones are `raised`.
  static constexpr QRgb kCheckerOdd = 0xFF262A31;
  // The grid: black at this alpha, drawn only from this scale up.
  static constexpr int kGridAlpha = 0x22;
  static constexpr double kGridMinScale = 6;

  // Paints the picture with anti-aliasing off, as described above. The buffer's size is the transform's.
  static void paint(QPainter& painter, const PixelBuffer& picture, const DocTransform& transform, bool grid);
  // Whether the grid is drawn at that scale when asked for.
  static bool showsGrid(double scale) { return scale >= kGridMinScale; }
};

// The picture as DocPicture paints it, kept as an image of the view while the picture (buffer and
// revision), the transform, the grid and the view stay the same: what changes at animation rate (the
// marching ants) then costs one image copy, not a rectangle per pixel. Every pixel the picture covers is
// opaque and the rest transparent, so drawing the image gives exactly what painting the cells directly
// gives.
class DocPictureCache {
 public:
  // The picture in device pixels: image, one pixel a device pixel (its ratio set to the device's), to
  // be drawn with its corner at the device position at.
  struct Layer {
    QImage image;
    QPointF at;
  };

  // The layer for a view of that logical size shown through toDevice; painted anew only when something
  // above changed.
  const Layer& layer(const PixelBufferPtr& picture, const DocTransform& transform, bool grid, const QSize& view,
                     const QTransform& toDevice);
  // The image of a view placed at the top-left corner of a device of pixelRatio device pixels a logical
  // one, to be drawn at (0, 0).
  const QImage& image(const PixelBufferPtr& picture, const DocTransform& transform, bool grid, const QSize& view,
                      double pixelRatio) {
    return layer(picture, transform, grid, view, QTransform::fromScale(pixelRatio, pixelRatio)).image;
  }
  // Times the image was painted anew.
  int renders() const { return renders_; }

 private:
  struct Key {
    PixelBufferPtr buffer;  // held, so its identity cannot pass to another buffer
    std::int64_t revision = 0;
    DocTransform transform;
    bool grid = false;
    QSize view;
    QTransform toDevice;
    friend bool operator==(const Key&, const Key&) = default;
  };

  Layer layer_;
  std::optional<Key> key_;
  int renders_ = 0;
};

}  // namespace quorvel
