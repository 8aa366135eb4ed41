#pragma once
// The view transform of the pixel canvas: how many screen pixels one document pixel covers (the zoom),
// where the canvas's top-left corner lies in the canvas area (the offset) and how large that area is
// (the viewport). It turns screen positions into cells, steps the zoom through a fixed ladder, fits a
// new canvas into the area and keeps the picture centred when the area changes size.
//
// Positions and sizes are in logical pixels, but the screen draws in device pixels (the device pixel
// ratio, fractional on some screens). So that every document pixel is drawn as an exact square of whole
// device pixels, and a click lands in the cell drawn under it, the view works on the screen's device
// grid: a zoom is a whole number of device pixels per document pixel (or a whole number of document
// pixels per device pixel below one), and the drawn corner sits on a device pixel's edge. At ratio 1
// the device grid is the logical one and every step is the plain ladder's.
//
// A fitted view re-fits whenever the area changes size; once the user has zoomed or panned (the moved
// flag) it keeps its zoom and only re-centres. UI thread only.

#include <array>
#include <optional>
#include <vector>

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

  // Logical pixels per document pixel.
  double zoom() const { return deviceZoom_ / ratio_; }
  // Device pixels per document pixel: a whole number, or 1/n below one.
  double deviceZoom() const { return deviceZoom_; }
  // Device pixels per logical pixel, as the canvas's screen has it.
  double ratio() const { return ratio_; }
  // Where the canvas's corner was put; it is drawn at the nearest device pixel edge (canvasRect).
  QPointF offset() const { return offset_; }
  QSizeF viewport() const { return viewport_; }
  bool moved() const { return moved_; }
  bool isDisposed() const { return disposed_; }

  // The canvas's rectangle in the canvas area, as drawn: its edges lie on device pixel edges.
  QRectF canvasRect() const;
  // The cell drawn under a point of the canvas area; it may lie outside the canvas (callers check).
  PixelPoint cellAt(QPointF point) const;

  // The device grid of the canvas area: its ratio, and where its corner falls inside a device pixel
  // (each coordinate in 0..1; a widget at an odd logical position on a 1.5 screen starts half-way).
  // A new ratio re-fits a fitted view and brings a moved one to the nearest step about its centre;
  // listeners are told once the current frame has been drawn.
  void setDeviceGrid(double ratio, QPointF phase);

  // At the ratio, a zoom whose device size is 1 or more becomes the nearest whole device size up to
  // the largest step; a smaller one 1/n device pixels with n the nearest whole number in 1..16.
  static double snap(double zoom, double ratio = 1);
  // The largest zoom whose whole device size fits a width x height canvas into the viewport with a
  // margin; it need not be on the ladder.
  static double fitZoom(QSizeF viewport, int width, int height, double ratio = 1);
  // The ladder's steps at the ratio, as device pixels per document pixel: each step's nearest whole
  // device size, and one device pixel per document pixel.
  static std::vector<double> deviceLadder(double ratio);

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
  // "zoom 8×", "zoom 1/4×": device pixels per document pixel, what the screen shows.
  QString label() const;

  // Silences the view for good: later changes and a fit notification still pending tell nobody.
  void dispose();

 signals:
  void changed();

 private:
  void notify();
  void notifyAfterFrame();
  void zoomToDevice(std::optional<QPointF> focal, double deviceZoom);
  // The device position of a logical one, and back.
  QPointF toDevice(QPointF logical) const { return logical * ratio_ + phase_; }
  QPointF toLogical(QPointF device) const { return (device - phase_) / ratio_; }
  // The drawn corner, in device coordinates.
  QPointF deviceCorner() const;

  double deviceZoom_ = 1;
  double ratio_ = 1;
  QPointF phase_;
  QPointF offset_;
  QSizeF viewport_{0, 0};
  bool moved_ = false;
  bool disposed_ = false;
};

}  // namespace quorvel
