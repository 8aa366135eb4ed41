#pragma once
// The timelapse picture the history screen shows, decoded on a worker: a kept picture is stored
// deflated, and playback asks for a new one up to forty times a second. at() answers the picture when it
// has been decoded and otherwise starts decoding it and answers the one shown before, so the UI thread
// never inflates; ready() tells when the asked-for picture has arrived. One decode runs at a time, and
// only the newest request waits behind it.

#include <memory>

#include <QObject>

#include "core/src/render/timelapse.h"

namespace quorvel {

class LapsePictures : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The picture at index of the timelapse, or the last one shown while it decodes; null when the
  // timelapse is empty or nothing has arrived yet.
  PixelBufferPtr at(const Timelapse& lapse, int index);
  // Decodes started so far.
  int decodes() const { return decodes_; }

 signals:
  void ready();

 private:
  void start(std::shared_ptr<const TimelapsePicture> picture);

  // The picture wanted now, the one on the worker, and the last decoded one with its pixels.
  std::shared_ptr<const TimelapsePicture> wanted_;
  std::shared_ptr<const TimelapsePicture> decoding_;
  std::shared_ptr<const TimelapsePicture> shownPicture_;
  PixelBufferPtr shown_;
  int decodes_ = 0;
};

}  // namespace quorvel
