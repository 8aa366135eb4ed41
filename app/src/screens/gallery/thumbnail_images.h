#pragma once
// The pictures of the gallery's project cards, made on background workers: each thumbnail buffer is
// painted once, at the scale that fits the card's 160 × 160 box and over the checker background, into an
// image that the card then only copies to the screen. A picture is made for the screen's device pixel
// ratio, so that each thumbnail pixel is a whole block of device pixels there. Painting a thumbnail pixel by pixel on every paint
// of a scrolling grid of many cards would cost the UI thread far more than one frame. Only the pictures
// asked for last are kept (kKept): scrolling through thousands of projects would otherwise keep one
// picture of each, hundreds of megabytes; a card keeps the picture it shows.

#include <map>
#include <memory>
#include <utility>

#include <QImage>
#include <QObject>
#include <QSizeF>

#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class ThumbnailImages : public QObject {
  Q_OBJECT

 public:
  // The box a thumbnail is fitted into.
  static constexpr double kBoxSide = 160;
  // Finished pictures kept: a few screenfuls of cards (about 10 MB at ratio 1, 40 MB at ratio 2).
  static constexpr int kKept = 96;

  explicit ThumbnailImages(QObject* parent = nullptr);
  ~ThumbnailImages() override;

  // The finished picture of the buffer for a screen of that device pixel ratio, or a null image while it
  // is being made (the first call starts it; ready() follows). The buffer must not change afterwards:
  // thumbnails are never written.
  QImage imageFor(const PixelBufferPtr& thumbnail, double ratio = 1);
  // How many pictures are still being made.
  int pending() const { return pending_; }
  // How many finished pictures are kept.
  int kept() const { return kept_; }

  // The picture of a thumbnail as a worker paints it: the image at QvPixelImage::fitScale for the box
  // counted in device pixels, checker background under it, carrying the ratio as its own. Null for an
  // empty buffer. Safe on any thread for a buffer no one writes.
  static QImage render(const PixelBuffer& thumbnail, double ratio = 1);

 signals:
  void ready(const quorvel::PixelBufferPtr& thumbnail);

 private:
  struct Entry {
    PixelBufferPtr buffer;  // held, so that its address is never reused while it is a key
    QImage image;
    bool done = false;
    quint64 used = 0;  // when it was last asked for
  };
  using Key = std::pair<const PixelBuffer*, double>;
  // Forgets the finished pictures asked for longest ago while more than kKept are kept.
  void forgetOldest();

  std::map<Key, Entry> entries_;
  int pending_ = 0;
  int kept_ = 0;
  quint64 uses_ = 0;
};

}  // namespace quorvel
