/*
 * Turns a project's thumbnail into a picture ready to copy to the screen, painting it on a
 * background worker and keeping it in a map keyed by source and pixel ratio. imageFor enters an
 * unfinished entry and starts its worker; the completion callback fills that entry, emits ready
 * and then lets forgetOldest trim the map. pending_ counts the workers still running, kept_ the
 * finished entries.
 */
#include "app/src/screens/gallery/thumbnail_images.h"

#include <QPainter>
#include <QPointer>
#include <cmath>

#include "app/src/async/background.h"
#include "app/src/data/projects/project_files.h"
#include "app/src/data/projects/project_summary.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_pixel_image.h"

namespace quorvel {

ThumbnailImages::Source ThumbnailImages::Source::of(const ProjectSummary& project) {
  if (project.thumbnail()) return {project.thumbnail(), {}, {}};
  if (project.thumbnailFile().isEmpty()) return {};
  return {nullptr, project.thumbnailFile(), project.updatedAt()};
}

ThumbnailImages::ThumbnailImages(QObject* parent) : QObject(parent) {}

ThumbnailImages::~ThumbnailImages() = default;

QImage ThumbnailImages::render(const PixelBuffer& thumbnail, double ratio) {
  // Written as !(ratio > 0) so that a NaN ratio is refused along with zero and negative ones.
  if (thumbnail.width() <= 0 || thumbnail.height() <= 0 || !(ratio > 0)) return {};
  // The box is counted in device pixels: at ratio 1.5 it is 240 × 240. A side that rounds to 0
  // still gets one pixel.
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

ThumbnailImages::Key ThumbnailImages::keyOf(const Source& source, double ratio) {
  // The ratio is part of the key, so one thumbnail shown on two screens of different density has
  // two entries.
  return {source.buffer.get(), source.file, source.savedAt.toMSecsSinceEpoch(), ratio};
}

std::optional<QImage> ThumbnailImages::imageFor(const Source& source, double ratio) {
  if (source.isEmpty()) return QImage();
  auto [it, added] = entries_.try_emplace(keyOf(source, ratio), Entry{source, {}, false});
  it->second.used = ++uses_;
  // An unfinished entry answers nullopt without starting a second worker.
  if (!added) return it->second.done ? std::optional(it->second.image) : std::nullopt;
  ++pending_;
  // The worker paints its own copy of a buffer, taken here on the UI thread, or the thumbnail it reads.
  Future<QImage> made = source.buffer
      ? runInBackground<QImage, PixelBuffer>(PixelBuffer(*source.buffer),
                                             [ratio](const PixelBuffer& copy) { return render(copy, ratio); })
      : runInBackground<QImage>(std::function<QImage()>([file = source.file, ratio] {
          const PixelBufferPtr read = ProjectFiles::readThumbnail(file);
          return read ? render(*read, ratio) : QImage();
        }));
  // The work may finish after this object is gone.
  QPointer<ThumbnailImages> self(this);
  made.whenDone([self, source, ratio](const Future<QImage>& done) {
    if (!self) return;
    --self->pending_;
    auto found = self->entries_.find(keyOf(source, ratio));
    if (found == self->entries_.end()) return;
    // A picture that could not be made leaves the card with its placeholder; nothing else depends on it.
    if (!done.hasError()) found->second.image = done.result();
    found->second.done = true;
    ++self->kept_;
    emit self->ready(source);
    // Trimming comes after ready, so a listener that asks for the new picture at once still finds
    // it.
    self->forgetOldest();
  });
  return std::nullopt;
}

// Unfinished entries are passed over, since their callbacks still look them up. kept_ above kKept
// means a finished entry exists, so oldest is valid at the erase.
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
