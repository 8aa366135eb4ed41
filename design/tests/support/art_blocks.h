#pragma once
// The block test of pixel pictures: a checkerboard of two art colours, drawn by a picture at some device
// pixel ratio, must show every art pixel as a uniform square of device pixels, all of one whole size.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QWidget>
#include <memory>
#include <string>

#include "core/src/model/pixel_buffer.h"

namespace qvtest {

// Two colours no control paints.
inline constexpr QRgb kArtFirst = 0xFFE0115F;
inline constexpr QRgb kArtSecond = 0xFF11D0A0;

// A width × height checkerboard of the two art colours, the top-left pixel first.
inline std::shared_ptr<quorvel::PixelBuffer> artChecker(int width, int height) {
  auto buffer = std::make_shared<quorvel::PixelBuffer>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) buffer->set(x, y, (x + y) % 2 == 0 ? kArtFirst : kArtSecond);
  }
  return buffer;
}

struct ArtBlocks {
  std::string fault;  // empty when every art pixel is a uniform whole block
  int block = 0;      // device pixels an art pixel, when found
  QRect bounds;       // the art's device pixels
};

// Finds the art of a width × height artChecker in image (its pixels of exactly the two colours) and
// checks that it covers (width × n) by (height × n) device pixels for a whole n, each n × n square of one
// colour, the colours alternating as in the checkerboard.
inline ArtBlocks findArtBlocks(const QImage& picture, int width, int height) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  ArtBlocks found;
  const auto isArt = [&image](int x, int y) {
    const QRgb c = image.pixel(x, y);
    return c == kArtFirst || c == kArtSecond;
  };
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (isArt(x, y)) found.bounds = found.bounds.united(QRect(x, y, 1, 1));
    }
  }
  if (found.bounds.isEmpty()) {
    found.fault = "no art pixel drawn";
    return found;
  }
  const QRect b = found.bounds;
  if (b.width() % width != 0 || b.height() % height != 0 || b.width() / width != b.height() / height) {
    found.fault = "art covers " + std::to_string(b.width()) + " x " + std::to_string(b.height()) +
                  " device pixels, no whole block for " + std::to_string(width) + " x " + std::to_string(height);
    return found;
  }
  found.block = b.width() / width;
  const int n = found.block;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const int cx = x / n;
      const int cy = y / n;
      const QRgb want = (cx + cy) % 2 == 0 ? kArtFirst : kArtSecond;
      const QRgb got = image.pixel(b.left() + x, b.top() + y);
      if (got != want) {
        found.fault = "art pixel (" + std::to_string(cx) + ", " + std::to_string(cy) + ") of block " +
                      std::to_string(n) + " has device pixel (" + std::to_string(b.left() + x) + ", " +
                      std::to_string(b.top() + y) + ") of " + QColor::fromRgba(got).name(QColor::HexArgb).toStdString();
        return found;
      }
    }
  }
  return found;
}

// What the widget paints, rendered into an image of ratio device pixels a logical pixel.
inline QImage renderAt(QWidget* widget, double ratio) {
  QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  widget->render(&image);
  return image;
}

}  // namespace qvtest
