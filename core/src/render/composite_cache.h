#pragma once
// The flattened image of every frame of one document, brought up to date with as little work as possible:
// nothing when nothing changed, a re-flatten clipped to the changed cels' rectangles when only pixels
// changed (noticed through buffer revisions), a full flatten otherwise. An editor that knows where it
// painted says so (changed), and the re-flatten is then clipped to that rectangle alone, however much of
// the canvas the layer covers.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "core/src/model/pixel_buffer.h"
#include "core/src/model/points.h"

namespace quorvel {

class Cel;
class LayerGroup;
class LayerNode;
class PixelDocument;

// What the cache has done since it was made; the figures tests and benchmarks read.
struct CompositeCacheWork {
  std::int64_t fullFlattens = 0;     // frames flattened over the whole canvas (frame and frameEditing)
  std::int64_t dirtyFlattens = 0;    // frames re-flattened inside a dirty rectangle
  std::int64_t partFlattens = 0;     // parts below or above an edited layer rebuilt
  std::int64_t flattenedPixels = 0;  // canvas cells covered by all those flattens
  std::int64_t boundsScans = 0;      // opaque bounds computed (memo misses)
  OptionalBounds lastDirty;          // the clip of the latest dirty re-flatten
};

// Bound to one document for its whole life; used on one thread.
class CompositeCache {
  // Numbers and flags by value, nodes and cels by identity (held strongly, so never reused).
  using KeyItem = std::variant<std::int64_t, double, std::shared_ptr<const void>>;
  using Key = std::vector<KeyItem>;

 public:
  // A whole flatten made on another thread. coldFrame() tells, on the cache's thread, that frame() would
  // flatten the whole canvas, and what the result is to be kept by; flattenSnapshot() flattens a
  // snapshot of the document on any thread; adopt() keeps that picture as the frame's cached image when
  // the document still holds the layers and pixels the ticket saw. So the first picture of a large
  // document, or one after a change of layers, never holds up the thread that edits it.
  class Ticket {
    friend class CompositeCache;
    int frame_ = 0;
    Key key_;
    std::vector<std::int64_t> revisions_;
  };
  struct Flattened {
    PixelBufferPtr image;
    std::vector<OptionalBounds> rects;  // canvas rectangle of each cel's pixels with alpha, in key order
  };

  // A null document: ArgumentError.
  explicit CompositeCache(std::shared_ptr<const PixelDocument> document);

  const PixelDocument& document() const { return *document_; }

  // The frame flattened, pixel for pixel equal to Compositor::renderFrame of the document as it is now.
  // It may be the buffer returned before: never write into it. The cache never writes into a buffer it
  // has returned from here, so a held result keeps its pixels. A bad frame index: RangeError.
  PixelBufferPtr frame(int frame);
  // The frame for display while the leaf is being painted: the cached part below the leaf, the live cel
  // and the cached part above. Always the same buffer, overwritten by the next call. A bad frame or leaf
  // index: RangeError.
  PixelBufferPtr frameEditing(int frame, int leaf);
  // Drops the cached image of that frame, or of every frame; the next frame() flattens it whole.
  void invalidate(std::optional<int> frame = std::nullopt);
  // Tells the cache that the buffer's pixels now differ from those it held at revision since only inside
  // rect (buffer coordinates; nothing when no pixel differs). frame() then re-flattens, for every cel of
  // that buffer whose cached image was made at exactly that revision, only that rectangle moved by the
  // cel's offset. Reports that follow one another (one's since is the other's revision) add up; a report
  // that does not reach back to a cached image is not used, and the cache finds the change itself.
  void changed(const PixelBufferPtr& buffer, std::int64_t since, const OptionalBounds& rect);

  // A ticket when frame() would flatten the whole canvas (nothing cached, or the layers changed), else
  // none. A bad frame index: RangeError.
  std::optional<Ticket> coldFrame(int frame);
  // The frame of the snapshot flattened, as frame() of a fresh cache over it. Safe on any thread for a
  // snapshot no thread writes.
  static Flattened flattenSnapshot(std::shared_ptr<const PixelDocument> snapshot, int frame);
  // Keeps the picture as the ticket's frame when the document's layers and pixels are still those the
  // ticket was made from, and says whether it did (or already held the same).
  bool adopt(const Ticket& ticket, const Flattened& flattened);

  const CompositeCacheWork& work() const { return work_; }

 private:
  struct Entry {
    Key key;
    PixelBufferPtr image;
    std::vector<std::int64_t> revisions;  // per cel of the key, in key order (empty for parts)
    std::vector<OptionalBounds> rects;    // canvas rectangle of each cel's pixels with alpha
  };

  struct Bounds {
    std::int64_t revision;
    OptionalBounds bounds;
  };

  // From revision since to revision until, the buffer's pixels changed only inside rect; from lastSince,
  // the start of the newest report added to it, only inside lastRect.
  struct Report {
    std::int64_t since;
    std::int64_t until;
    OptionalBounds rect;
    std::int64_t lastSince;
    OptionalBounds lastRect;
  };

  Key frameKey(int frame, std::vector<std::shared_ptr<const Cel>>& cels) const;
  void appendPartKey(Key& key, const std::shared_ptr<LayerNode>& node, int frame) const;
  OptionalBounds boundsOf(const PixelBufferPtr& buffer);
  OptionalBounds canvasRect(const Cel& cel);
  OptionalBounds toCanvas(const OptionalBounds& rect, const Cel& cel) const;
  // The reported change of the cel's buffer since the cached revision, when a report covers exactly it;
  // the memo's bounds are widened by it instead of scanned again.
  std::optional<OptionalBounds> reportedChange(const Cel& cel, std::int64_t cachedRevision);
  const PixelBufferPtr& part(int frame, const std::vector<std::shared_ptr<LayerNode>>& nodes,
                             std::optional<Entry>& stored);
  void flatten(const LayerGroup& group, int frame, PixelBuffer& target, bool solo, const OptionalBounds& clip);
  void pruneMemo();

  std::shared_ptr<const PixelDocument> document_;
  std::map<int, Entry> entries_;
  // Keyed by the buffer's control block: it outlives the buffer while the key exists, so no other buffer
  // can take its place, and the pixels themselves are freed with the buffer.
  std::map<std::weak_ptr<const PixelBuffer>, Bounds, std::owner_less<>> memo_;
  std::map<std::weak_ptr<const PixelBuffer>, Report, std::owner_less<>> reports_;
  std::size_t pruneAt_ = 64;
  std::optional<Entry> below_;
  std::optional<Entry> above_;
  PixelBufferPtr live_;
  CompositeCacheWork work_;
};

}  // namespace quorvel
