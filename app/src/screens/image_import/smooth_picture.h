#pragma once
// The source picture as cells: its reduced preview averaged again to n cells on the longer side, n being
// half the frame's shorter side (8 to 256), each cell filled without anti-aliasing, so any source size
// draws at once and without stair steps. The cells keep the picture's proportions, centred in the frame:
// a 400 × 300 picture shows 4 : 3, not stretched to the square.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QWidget>

#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class SmoothPicture : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFewestCells = 8;
  static constexpr int kMostCells = 256;

  explicit SmoothPicture(QWidget* parent = nullptr);

  // The preview (averaged cells, at most kMostCells a side) of a source of sourceSize pixels. Repaints
  // only for another image.
  void setImage(const QImage& image, QSize sourceSize);
  const QImage& image() const { return image_; }

  // The cells drawn for the current size: the source's proportions, kFewestCells..kMostCells on the
  // longer side; null without an image.
  const PixelBufferPtr& cells() const { return cells_; }
  // Where the cells are drawn: the largest rectangle of the source's proportions centred in the widget.
  QRectF pictureRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void recountCells();

  QImage image_;
  QSize sourceSize_;
  PixelBufferPtr preview_;  // image_ as pixels, the source of every reduction
  PixelBufferPtr cells_;
};

}  // namespace quorvel
