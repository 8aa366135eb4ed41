#include "app/src/screens/gallery/thumbnail_images.h"

#include <QPainter>
#include <QPointer>
#include <cmath>

#include "app/src/async/background.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_pixel_image.h"

namespace quorvel {

ThumbnailImages::ThumbnailImages(QObject* parent) : QObject(parent) {}

ThumbnailImages::~ThumbnailImages() = default;

QImage ThumbnailImages::render(const PixelBuffer& thumbnail, double ratio) {
  if (thumbnail.width() <= 0 || thumbnail.height() <= 0 || !(ratio > 0)) return {};
  const double scale = QvPixelImage::fitScale(thumbnail.width(), thumbnail.height(), QSizeF(kBoxSide, kBoxSide) * ratio);
  const int width = std::max(1, static_cast<int>(std::lround(thumbnail.width() * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(thumbnail.height() * scale)));
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  const QvPixelPainter pixels(std::make_shared<const PixelBuffer>(thumbnail),
                              QvPixelPainter::Checker{QColor::fromRgba(QvColors::inset), QColor::fromRgba(QvColors::popup)});
  pixels.paint(painter, image.deviceIndependentSize());
  return image;
}

QImage ThumbnailImages::imageFor(const PixelBufferPtr& thumbnail, double ratio) {
  if (!thumbnail) return {};
  auto [it, added] = entries_.try_emplace({thumbnail.get(), ratio}, Entry{thumbnail, {}, false});
  it->second.used = ++uses_;
  if (!added) return it->second.image;
  ++pending_;
  // The worker paints its own copy, taken here on the UI thread.
  Future<QImage> made = runInBackground<QImage, PixelBuffer>(
      PixelBuffer(*thumbnail), [ratio](const PixelBuffer& copy) { return render(copy, ratio); });
  QPointer<ThumbnailImages> self(this);
  made.whenDone([self, thumbnail, ratio](const Future<QImage>& done) {
    if (!self) return;
    --self->pending_;
    auto found = self->entries_.find({thumbnail.get(), ratio});
    if (found == self->entries_.end()) return;
    // A picture that could not be made leaves the card without one; nothing else depends on it.
    if (!done.hasError()) found->second.image = done.result();
    found->second.done = true;
    ++self->kept_;
    emit self->ready(thumbnail);
    self->forgetOldest();
  });
  return {};
}

void ThumbnailImages::forgetOldest() {
  while (kept_ > kKept) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.done && (oldest == entries_.end() || it->second.used < oldest->second.used)) oldest = it;
    }
    entries_.erase(oldest);
    --kept_;
  }
}

}  // namespace quorvel
