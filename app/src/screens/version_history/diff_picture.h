#pragma once
// A compared picture: fitted into its area at QvPixelImage::fitScale and centred, every pixel a square
// drawn without smoothing, pixels that are not fully opaque over a checker of their own square, and,
// with a difference, every differing pixel outlined in the warning colour. The painting is kept as an
// image and made again only for another picture or difference object (identity, never pixels) or
// another size, so rebuilding the screen at animation rate costs nothing here.

#include <memory>

#include <QImage>
#include <QWidget>

#include "core/src/model/pixel_buffer.h"
#include "core/src/render/timelapse.h"

namespace quorvel {

class DiffPicture : public QWidget {
  Q_OBJECT

 public:
  // The checker under translucent pixels: this colour where row + column is odd, `raised` where even.
  static constexpr QRgb kCheckerOdd = 0xFF262A31;

  explicit DiffPicture(QWidget* parent = nullptr);

  // A null picture leaves the area empty; a null diff outlines nothing.
  void setPicture(PixelBufferPtr picture, std::shared_ptr<const PixelDiff> diff = nullptr);
  const PixelBufferPtr& picture() const { return picture_; }
  const std::shared_ptr<const PixelDiff>& diff() const { return diff_; }
  // Paintings made so far: what the kept image could not spare.
  int renders() const { return renders_; }

  // Paints the picture (and the diff's outlines) into an area of that size, from (0, 0).
  static void paint(QPainter& painter, const QSize& area, const PixelBuffer& picture, const PixelDiff* diff);
  // The width of a diff outline at that scale: an eighth of a pixel's square, within 1 and 2.
  static double outlineWidth(double scale);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  PixelBufferPtr picture_;
  std::shared_ptr<const PixelDiff> diff_;
  QImage painted_;
  int renders_ = 0;
};

}  // namespace quorvel
