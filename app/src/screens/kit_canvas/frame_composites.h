#pragma once
// A tool screen's cache of the live document's flattened frames, plain and with only the onion-skin
// layers, so its canvases, thumbnails and previews do not flatten a frame again while nothing in it
// changed. An entry stays valid while the frame's revision, the layer view key (and the onion layers) and
// the canvas size stay the same; pixels are never compared. At most one entry per frame index and kind;
// nothing is ever cleared. Callers draw from the buffers handed out and never write into them.

#include <QString>
#include <cstdint>
#include <map>

#include "app/src/editor/canvas/layer_view_keys.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class EditorController;

class FrameComposites {
 public:
  // The cache of one screen over the controller, which must outlive it.
  explicit FrameComposites(EditorController& editor) : editor_(editor) {}

  // Frame i flattened. A frame outside the document: RangeError.
  PixelBufferPtr of(int frame);
  // Frame i flattened with only the onion-skin layers; what of gives when none is chosen.
  PixelBufferPtr onion(int frame);

  // Flattenings made so far (both kinds): what the cache could not spare.
  int renders() const { return renders_; }

 private:
  struct Entry {
    std::int64_t revision = 0;
    QString key;
    PixelBufferPtr buffer;
  };
  using Cache = std::map<int, Entry>;

  template <class Render>
  PixelBufferPtr lookup(Cache& cache, int frame, const QString& key, Render render);

  EditorController& editor_;
  LayerViewKeys viewKeys_;
  Cache plain_;
  Cache onion_;
  int renders_ = 0;
};

}  // namespace quorvel
