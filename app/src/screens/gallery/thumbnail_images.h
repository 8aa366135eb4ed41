#pragma once
// The pictures of the gallery's project cards, made on background workers: each thumbnail is read from its
// file when it has to be and painted once, at the scale that fits the card's 160 × 160 box and over the
// checker background, into an image that the card then only copies to the screen. A picture is made for
// the screen's device pixel ratio, so that each thumbnail pixel is a whole block of device pixels there.
// Reading, decoding and painting a thumbnail on every paint of a scrolling grid of many cards would cost the
// UI thread far more than one frame. Only the pictures asked for last are kept (kKept): scrolling through
// thousands of projects would otherwise keep one picture of each, hundreds of megabytes; a card keeps the
// picture it shows.

#include <map>
#include <optional>
#include <tuple>

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>

#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class ProjectSummary;

class ThumbnailImages : public QObject {
  Q_OBJECT

 public:
  // The box a thumbnail is fitted into.
  static constexpr double kBoxSide = 160;
  // Finished pictures kept: a few screenfuls of cards (about 10 MB at ratio 1, 40 MB at ratio 2).
  static constexpr int kKept = 96;

  // What a picture is made from: the thumbnail that a create or a save of this session gave, else the
  // stored PNG, read and decoded by the worker that paints it. A file is known by its path and the
  // project's time of last save, so that the picture of a file a save has replaced is never shown for it.
  struct Source {
    PixelBufferPtr buffer;  // must not change once asked for: thumbnails are never written
    QString file;
    QDateTime savedAt;

    static Source of(const ProjectSummary& project);
    bool isEmpty() const { return !buffer && file.isEmpty(); }
    bool operator==(const Source& other) const = default;
  };

  explicit ThumbnailImages(QObject* parent = nullptr);
  ~ThumbnailImages() override;

  // The picture of the source for a screen of that device pixel ratio: nothing while it is being made
  // (the first call starts it; ready() follows), a null image when there is none to show (an empty
  // source, a file that is missing or is no thumbnail), else the finished picture.
  std::optional<QImage> imageFor(const Source& source, double ratio = 1);
  // How many pictures are still being made.
  int pending() const { return pending_; }
  // How many finished pictures are kept.
  int kept() const { return kept_; }

  // The picture of a thumbnail as a worker paints it: the image at QvPixelImage::fitScale for the box
  // counted in device pixels, checker background under it, carrying the ratio as its own. Null for an
  // empty buffer. Safe on any thread for a buffer no one writes.
  static QImage render(const PixelBuffer& thumbnail, double ratio = 1);

 signals:
  void ready(const quorvel::ThumbnailImages::Source& source);

 private:
  struct Entry {
    Source source;  // holds the buffer, so that its address is never reused while it is a key
    QImage image;
    bool done = false;
    quint64 used = 0;  // when it was last asked for
  };
  using Key = std::tuple<const PixelBuffer*, QString, qint64, double>;
  static Key keyOf(const Source& source, double ratio);
  // Forgets the finished pictures asked for longest ago while more than kKept are kept.
  void forgetOldest();

  std::map<Key, Entry> entries_;
  int pending_ = 0;
  int kept_ = 0;
  quint64 uses_ = 0;
};

}  // namespace quorvel
