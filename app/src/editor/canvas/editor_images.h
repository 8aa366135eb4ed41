#pragma once
// Drawable images of the editor's pixels, kept until something they show has changed: the display image
// of the current frame (the flattened frame over a transparency checkerboard, with the previous frame as
// an onion skin) and one image per frame (thumbnails and the tiled preview).
//
// Each image lives in a slot with the key it shows and the key last asked for. A request whose key is
// shown costs nothing; a new key takes a snapshot of the flattened frame on the UI thread and converts
// it to an image on a worker (the upload), while the older image stays on screen. A frame the composite
// cache would flatten whole (the first picture of a document, or one after its layers changed) is
// flattened by the upload too, from a snapshot of the document, and handed back to the cache: the UI
// thread never flattens a whole frame of a large document. One upload per slot runs at a time and
// requests made meanwhile do not queue: the repaint that the finished upload causes asks again, and so
// the newest key is served next. changed() is emitted when an upload finishes. UI thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include <QImage>
#include <QObject>
#include <QString>

#include "app/src/editor/canvas/layer_view_keys.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/model/rgba.h"
#include "core/src/render/composite_cache.h"

namespace quorvel {

class EditorImageSource;
class Layer;
class PixelDocument;

// What the cache has done since it was made; the figures tests and benchmarks read.
struct EditorImagesWork {
  std::int64_t uploadsStarted = 0;   // snapshots taken and handed to a worker
  std::int64_t framesFlattened = 0;  // of those, frames the worker flattened before converting
  std::int64_t uploadsFinished = 0;  // images that became a slot's image
  std::int64_t onionBuilds = 0;      // onion pictures computed (not taken from the onion cache)
};

class EditorImages final : public QObject {
  Q_OBJECT

 public:
  // Values compared element by element.
  using Key = std::vector<std::variant<std::int64_t, QString>>;

  // The source must outlive the cache (or its dispose).
  explicit EditorImages(std::shared_ptr<EditorImageSource> source);
  ~EditorImages() override;

  // The display image of the current frame; a null image until the first upload has finished. May
  // start an upload.
  QImage display();
  // The image of that frame with the picture's own alpha; null for an index outside the frames or until
  // its first upload has finished. May start an upload.
  QImage frameImage(int frame);

  // The RGBA bytes (8 bits each, alpha always 255) of buffer over a checkerboard of checkerCell-pixel
  // cells, with the onion buffer (the same size, or none) blended under the picture at a fixed strength.
  static std::vector<std::uint8_t> displayPixels(const PixelBuffer& buffer, int checkerCell,
                                                 const PixelBuffer* onion = nullptr);
  // Each 0xAARRGGBB colour as the bytes R, G, B, A.
  static std::vector<std::uint8_t> argbToRgba(std::span<const Color> colors);
  // The drawable forms the uploads make on a worker, each written in one pass: the display image
  // (displayPixels, opaque, Format_RGB32) and a frame's image (its own alpha, premultiplied). Their
  // memory is that of released images of the same size where there is some. Safe on any thread for
  // buffers no other thread writes.
  static QImage displayImage(const PixelBuffer& buffer, int checkerCell, const PixelBuffer* onion = nullptr);
  static QImage pictureImage(const PixelBuffer& buffer);
  // The checker cell of a document: 1 up to 64 pixels on the longer side, 2 up to 128, else 4.
  static int checkerCellFor(int width, int height);
  // A text that changes whenever the visibility, opacity, blend or solo state of a layer, the opacity,
  // blend, child count or visibility of a group, or the identity of the layers changes.
  QString layerViewKey(const PixelDocument& document);

  const EditorImagesWork& work() const { return work_; }
  bool isUploading() const;
  // Releases every image and slot and drops the listeners; uploads still running release their results.
  void dispose();
  bool isDisposed() const { return disposed_; }

 signals:
  void changed();

 private:
  struct Slot {
    QImage image;
    std::optional<Key> shown;
    std::optional<Key> wanted;
    bool uploading = false;
  };
  // What a worker needs to make an image: its own copies of the pixels, the flattened frame or a
  // document whose frame it flattens first.
  struct Snapshot {
    std::optional<PixelBuffer> picture;
    std::shared_ptr<const PixelDocument> document;
    int frame = 0;
    std::optional<PixelBuffer> onion;
    int checkerCell = 0;  // 0: keep the picture's alpha, no checkerboard
    // What the cache keeps the document's flatten by; it names the live layers, so upload() keeps it on
    // this thread.
    std::optional<CompositeCache::Ticket> ticket;
  };
  // What the worker hands back: the image, and the frame it flattened for the composite cache.
  struct Made {
    QImage image;
    std::optional<CompositeCache::Flattened> flattened;
  };
  using SlotId = std::pair<QString, int>;

  template <class Produce>
  QImage imageOf(const SlotId& id, const Key& key, Produce produce);
  void upload(const SlotId& id, const Key& key, Snapshot snapshot);
  // The frame's picture for an upload: the flattened frame when the cache holds it or can bring it up to
  // date cheaply, else the document to flatten on the worker.
  void takePicture(Snapshot& snapshot, int frame, bool editing);
  static Made convert(const Snapshot& snapshot);
  PixelBufferPtr onionBuffer(int frame, const QString& viewKey);
  // The leaf of a running stroke when the editing composite applies to it, else none.
  std::optional<int> editingLeaf() const;

  std::shared_ptr<EditorImageSource> source_;
  std::map<SlotId, Slot> slots_;
  std::optional<Key> onionKey_;
  PixelBufferPtr onion_;
  LayerViewKeys viewKeys_;
  EditorImagesWork work_;
  bool disposed_ = false;
};

}  // namespace quorvel
