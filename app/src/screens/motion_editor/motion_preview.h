#pragma once
// The motion editor's preview: the current frame over a checkerboard, the neighbouring frames as red
// (before) and blue (after) onion silhouettes while stopped, the active layer's motion path with a dot
// per frame, and an optional pixel grid. The image is fitted at a real (not whole) scale and centred,
// then drawn as whole device pixels a document pixel within that square (QvPixelBlocks), so that every
// pixel shows the same size; the rounded corners clip only the preview's margin round the cells, never
// a cell, checker or picture.
//
// The checker, the onion tints and the frame are blended into one document-size image, drawn scaled in
// one call; only the path and the grid are drawn as shapes. Nothing is compared pixel by pixel.

#include <optional>
#include <vector>

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include "core/src/model/pixel_buffer.h"

class QPainter;
class QPainterPath;
class QTransform;
class QvPixelBlocks;

namespace quorvel {

class PixelDocument;

struct MotionScene {
  int width = 1;
  int height = 1;
  PixelBufferPtr current;
  PixelBufferPtr previous;  // none: no onion of the frame before
  PixelBufferPtr next;
  std::optional<std::vector<QPointF>> path;  // document pixels; none: no path
  int frame = 0;
  bool grid = false;
};

class MotionPreviewPainter {
 public:
  MotionPreviewPainter() = delete;

  static constexpr double kGridMinScale = 4;
  static constexpr double kCheckerSpan = 8;  // screen pixels a checker block spans at least, below the grid scale
  static constexpr double kPathWidth = 2;
  static constexpr double kCurrentDotRadius = 6;
  static constexpr double kDotRadius = 4;

  // The cell size: min(area width / width, area height / height), not rounded.
  static double scaleIn(const QSizeF& area, int width, int height);
  // Document pixels per checker block: 1 from the grid scale up, else ceil(8 / scale).
  static int checkerBlock(double scale);
  // The path of a leaf: per frame, the mean of its cel's opaque pixels plus the cel offset plus half a
  // pixel; none when any frame's cel is empty or the leaf is outside the document.
  static std::optional<std::vector<QPointF>> pathOf(const PixelDocument& document, int leaf);
  // The checker, onion tints and frame blended into image (document size, premultiplied ARGB),
  // reallocated only when its size differs.
  static void composeInto(QImage& image, const MotionScene& scene, int block);
  // Paints the scene over (0, 0, area), clipped to corners of that radius; scratch is the caller's
  // document-size image, kept between paints.
  static void paint(QPainter& painter, const QSizeF& area, const MotionScene& scene, QImage& scratch,
                    double cornerRadius = 0);

 private:
  // The rounded area with the picture's cells added back whole: the corners round the margin, never a cell.
  static QPainterPath frameClip(const QSizeF& area, double radius, const QTransform& toDevice,
                                const QvPixelBlocks& blocks);
};

class MotionPreview final : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kCornerRadius = 8;

  explicit MotionPreview(QWidget* parent = nullptr);

  void setScene(MotionScene scene);
  const MotionScene& scene() const { return scene_; }
  int paintCount() const { return paintCount_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MotionScene scene_;
  QImage scratch_;
  int paintCount_ = 0;
};

}  // namespace quorvel
