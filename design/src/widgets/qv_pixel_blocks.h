#pragma once
// Pixel pictures on whole device pixels. On a screen of device pixel ratio r a picture shown at a
// logical scale s has art pixels s × r device pixels wide: 4.5 at scale 3 and ratio 1.5, which the
// rasteriser turns into columns of 4 and 5. QvPixelBlocks places a picture instead as blocks of a whole
// number of device pixels from a whole device pixel, and QvDevicePixels lets a painter draw in those
// coordinates. With a whole scale at whole positions and ratio 1 the placement is the logical one.

#include <QPointF>
#include <QRectF>
#include <QTransform>

class QImage;
class QPainter;
class QSinglePointEvent;
class QWidget;

// While it lives, the painter draws in the device's pixels (one unit a device pixel, the origin at the
// device's top-left corner); it restores the painter's state when it goes.
class QvDevicePixels {
 public:
  explicit QvDevicePixels(QPainter& painter);
  ~QvDevicePixels();
  QvDevicePixels(const QvDevicePixels&) = delete;
  QvDevicePixels& operator=(const QvDevicePixels&) = delete;

  // The painter's coordinates before, mapped to device pixels.
  const QTransform& toDevice() const { return toDevice_; }

  // The widget's coordinates mapped to the device pixels of its window, where it is painted.
  static QTransform of(const QWidget& widget);
  // Where a pointer event lies in the widget, as exactly as the window has it: Qt hands a child widget
  // the position rounded to a whole logical pixel, which on a screen of ratio 2 is two device pixels.
  static QPointF pointerIn(const QWidget& widget, const QSinglePointEvent& event);
  // A device coordinate computed from a logical one may miss a whole number by a rounding error (device
  // pixel 7 of a 1.5 screen arrives at 7 / 1.5): a value that close to a whole number is taken as it.
  static double settled(double value);
  // The centre of the device pixel a device position lies in: where a pointer on that pixel is taken,
  // so that a picture shows, and a press picks, what lies under the middle of the pixel, never what
  // lies under its corner, which a whole scale puts on the border between two picture pixels.
  static QPointF centreOf(const QPointF& device);

 private:
  QPainter& painter_;
  QTransform toDevice_;
};

class QvPixelBlocks {
 public:
  QvPixelBlocks() = default;

  // The picture of width × height art pixels meant to cover `picture` (a rectangle in the coordinates
  // toDevice maps to device pixels): each art pixel a square block of the logical side × ratio rounded
  // down to whole device pixels, the whole centred on the rectangle's centre from a whole device pixel.
  // Art pixels smaller than one device pixel keep the rectangle's fractional size from its corner.
  static QvPixelBlocks over(const QTransform& toDevice, const QRectF& picture, int width, int height);
  // Device pixels per logical pixel: the transform's horizontal scale (1 when it is degenerate).
  static double ratioOf(const QTransform& toDevice);
  // The whole device pixel nearest to point mapped by toDevice, mapped back.
  static QPointF snapped(const QTransform& toDevice, const QPointF& point);

  // The device position of the picture's top-left corner.
  QPointF origin() const { return origin_; }
  // Device pixels per art pixel across: whole from 1 up.
  double block() const { return blockX_; }
  // Whether each art pixel is a whole block of device pixels.
  bool whole() const { return blockX_ == blockY_ && blockX_ >= 1; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The device rectangle of the cells [left, right) × [top, bottom).
  QRectF cells(int left, int top, int right, int bottom) const;
  QRectF bounds() const { return cells(0, 0, width_, height_); }

  // Draws image, one image pixel an art pixel, on a painter in device pixels (QvDevicePixels).
  void drawImage(QPainter& devicePainter, const QImage& image) const;

 private:
  QvPixelBlocks(QPointF origin, double blockX, double blockY, int width, int height)
      : origin_(origin), blockX_(blockX), blockY_(blockY), width_(width), height_(height) {}

  QPointF origin_;
  double blockX_ = 1;
  double blockY_ = 1;
  int width_ = 0;
  int height_ = 0;
};
