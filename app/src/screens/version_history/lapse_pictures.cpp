#include "app/src/screens/version_history/lapse_pictures.h"

#include <QPointer>

#include "app/src/async/background.h"

namespace quorvel {

PixelBufferPtr LapsePictures::at(const Timelapse& lapse, int index) {
  if (lapse.size() == 0) return nullptr;
  // Kept pictures are immutable and shared, so the picture's identity says whether it is the one shown.
  wanted_ = lapse.picture(index);
  if (wanted_ != shownPicture_ && wanted_ != decoding_ && !decoding_) start(wanted_);
  return shown_;
}

void LapsePictures::start(std::shared_ptr<const TimelapsePicture> picture) {
  decoding_ = picture;
  ++decodes_;
  runInBackground<PixelBufferPtr>([picture] { return picture->decode(); })
      .whenDone([self = QPointer<LapsePictures>(this), picture](const Future<PixelBufferPtr>& done) {
        if (!self) return;
        self->decoding_.reset();
        // A picture that could not be decoded (memory) is not shown and not asked for again by itself.
        if (done.hasError()) return;
        self->shownPicture_ = picture;
        self->shown_ = done.result();
        if (self->wanted_ != self->shownPicture_) self->start(self->wanted_);
        emit self->ready();
      });
}

}  // namespace quorvel
