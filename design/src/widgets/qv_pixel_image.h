#pragma once
// A small raster image shown crisp at a magnification, optionally over a transparency
// checkerboard. QvPixelPainter paints one rectangle per run of equal pixels and skips transparent
// runs; it repaints only for another buffer object (identity, never a pixel comparison), so
// callers hand over a new buffer when the image changes.

#include <QColor>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "core/src/model/pixel_buffer.h"

class QPainter;

using QvPixelSource = std::shared_ptr<const quorvel::PixelBuffer>;

class QvPixelPainter {
 public:
  struct Checker {
    QColor base;
    QColor cell;
    friend bool operator==(const Checker&, const Checker&) = default;
  };

  QvPixelPainter(QvPixelSource pixels, std::optional<Checker> checker)
      : pixels_(std::move(pixels)), checker_(std::move(checker)) {}

  // Paints the image over (0, 0, size) without anti-aliasing, each pixel a whole block of device
  // pixels centred there (QvPixelBlocks::over). A null buffer or an empty size paints nothing.
  void paint(QPainter& painter, const QSizeF& size) const;
  // True unless previous has the very same buffer object, the same size and equal checker colours.
  bool shouldRepaint(const QvPixelPainter& previous) const;
  // Image pixels per checker cell for a screen cell of px screen pixels: 1 from 4 px up, else
  // the smallest integer not below 8 / px.
  static int checkerStep(double px);

 private:
  QvPixelSource pixels_;
  int width_ = pixels_ ? pixels_->width() : 0;
  int height_ = pixels_ ? pixels_->height() : 0;
  std::optional<Checker> checker_;
};

class QvPixelImage : public QWidget {
  Q_OBJECT

 public:
  QvPixelImage(QvPixelSource pixels, double scale, QWidget* parent = nullptr);

  // A new buffer object repaints; the same object (even with changed contents) does not.
  void setPixels(QvPixelSource pixels);
  void setScale(double scale);
  // Paints the checkerboard in base and cell colours (`inset` and `popup` in most uses).
  void setCheckerboard(bool on, QColor base, QColor cell);
  void setSemanticLabel(const QString& label);  // without one the image is hidden from accessibility
  QvPixelPainter painter() const;
  int paintCount() const { return paintCount_; }

  // The magnification that fits an image into a box: the smaller ratio, rounded down to a whole
  // number when it is at least 1. Zero for an empty image.
  static double fitScale(int imageWidth, int imageHeight, const QSizeF& box);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void change(const std::function<void()>& apply);

  QvPixelSource pixels_;
  double scale_;
  bool checkerboard_ = false;
  QColor checkerBase_;
  QColor checkerCell_;
  int paintCount_ = 0;
};
