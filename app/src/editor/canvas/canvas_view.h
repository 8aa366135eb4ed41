#pragma once
// The view transform of the pixel canvas: how many screen pixels one document pixel covers (the zoom),
// where the canvas's top-left corner lies in the canvas area (the offset) and how large that area is
// (the viewport). It turns screen positions into cells, steps the zoom through a fixed ladder, fits a
// new canvas into the area and keeps the picture centred when the area changes size.
//
// A fitted view re-fits whenever the area changes size; once the user has zoomed or panned (the moved
// flag) it keeps its zoom and only re-centres. UI thread only.

#include <array>
#include <optional>

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "core/src/model/points.h"

namespace quorvel {

class CanvasView final : public QObject {
  Q_OBJECT

 public:
  static constexpr std::array<double, 12> kLadder{1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64};
  static constexpr double kMaxZoom = 64;
  static constexpr int kMaxShrink = 16;  // the smallest snapped zoom is 1/16

  CanvasView() = default;

  // Canvas size in document pixels; set by the editor screen when it attaches a controller (no
  // notification).
  int width = 16;
  int height = 16;

  double zoom() const { return zoom_; }
  QPointF offset() const { return offset_; }
  QSizeF viewport() const { return viewport_; }
  bool moved() const { return moved_; }
  bool isDisposed() const { return disposed_; }

  // The canvas's rectangle in the canvas area.
  QRectF canvasRect() const;
  // The cell under a point of the canvas area; it may lie outside the canvas (callers check).
  PixelPoint cellAt(QPointF point) const;

  // A zoom of 1 or more becomes the nearest whole number in 1..64; a smaller one 1/n with n the nearest
  // whole number to 1/zoom in 1..16.
  static double snap(double zoom);
  // The zoom that fits a width x height canvas into the viewport with a margin; it need not be on the
  // ladder.
  static double fitZoom(QSizeF viewport, int width, int height);

  // Zooms about the focal point (the viewport's centre when none), keeping the document point under it
  // in place to a whole logical pixel. Nothing when the snapped zoom is the current one.
  void zoomTo(std::optional<QPointF> focal, double zoom);
  // One ladder step up when direction >= 1, else one step down (halving below 1).
  void zoomStep(int direction, std::optional<QPointF> focal = std::nullopt);
  // Moves the offset; nothing for a zero delta.
  void panBy(QPointF delta);
  // The canvas area's size, told on every layout; an unchanged size returns at once.
  void setViewport(QSizeF size);
  // Fits and centres the canvas and clears the moved flag, without notifying.
  void fit();
  // "zoom 8×", "zoom 1/4×".
  QString label() const;

  // Silences the view for good: later changes and a fit notification still pending tell nobody.
  void dispose();

 signals:
  void changed();

 private:
  void notify();

  double zoom_ = 1;
  QPointF offset_;
  QSizeF viewport_{0, 0};
  bool moved_ = false;
  bool disposed_ = false;
};

}  // namespace quorvel
