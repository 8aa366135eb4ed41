#pragma once
// Free-hand strokes and the line, rectangle and ellipse tools, painted through a Painter.

#include <vector>

#include "core/src/edit/painter.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/model/points.h"
#include "core/src/edit/paint_options.h"

namespace quorvel {

// One free-hand drag: fills the gaps between pointer samples with line points and, for one-pixel
// brushes with pixelPerfect, takes back the corner pixel of every L so diagonal lines stay one pixel thin.
// One painter serves the whole drag, so each pixel changes at most once.
class Stroke {
 public:
  // pixelPerfect is kept only for a brush of size 1. A selection of another size than the target: the
  // ArgumentError of checkSelectionSize.
  Stroke(PixelBufferPtr target, PaintOptions options, bool pixelPerfect);

  // Extends the stroke to the pointer position: the first call dabs there, later ones every line point
  // after the previous position. A repeat of the last point paints nothing.
  void addPoint(int x, int y);

  Painter& painter() { return painter_; }
  const Painter& painter() const { return painter_; }
  bool pixelPerfect() const { return pixelPerfect_; }
  // The dabbed points in order, without the corners taken back.
  const std::vector<PixelPoint>& points() const { return points_; }

 private:
  void plot(int x, int y);

  PixelBufferPtr target_;  // keeps the painter's target alive
  Painter painter_;
  bool pixelPerfect_;
  std::vector<PixelPoint> points_;
};

// The shape tools. Each call makes its own painter over the target: outlines are dabbed with the brush,
// filled shapes paint single pixels (no brush size) with the options' symmetry, dither, clip and ink.
class Shapes {
 public:
  Shapes() = delete;

  static void line(PixelBuffer& target, int x0, int y0, int x1, int y1, const PaintOptions& options);
  static void rect(PixelBuffer& target, int x0, int y0, int x1, int y1, const PaintOptions& options, bool filled);
  static void ellipse(PixelBuffer& target, int x0, int y0, int x1, int y1, const PaintOptions& options,
                      bool filled);

 private:
  static void shape(PixelBuffer& target, const std::vector<PixelPoint>& outline, const PaintOptions& options,
                    bool filled);
};

}  // namespace quorvel
