#pragma once
// The colour dot of a layer row: the layer's label colour, or else the colour its cel in the current
// frame shows most (DominantColor). A dot is remembered with the cel's buffer and the buffer's revision,
// not with the row's place: a layer that is moved, or has others added or removed around it, keeps its
// dot, and a frame counted once is not counted again when playback or the user comes back to it. A small
// cel is counted at once; a larger one on a worker, over a copy of the buffer, while the layer's dot
// keeps the colour it showed before: when the count comes back for the buffer as it still is, it is
// remembered and the controller's listeners are told if a dot on screen changes; a count of a buffer
// written meanwhile is dropped.
//
// The tables know a buffer by a weak reference: a buffer the document lets go (a drawing that replaces
// a cel's buffer, a frame or layer deleted, an undone transform) is freed at once, not kept alive by its
// dot, while its identity is still never reused as long as its entry lives. The layers they are keyed by
// are held (small). Entries of what the document no longer holds are dropped once the tables outgrow it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "app/src/async/future.h"
#include "app/src/editor/controller/dominant_color.h"
#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/layers.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/model/rgba.h"

namespace quorvel {

class LayerDots final : public EditorPart {
 public:
  static constexpr Color kOutlineColor = DominantColor::kOutlineColor;
  // The largest cel counted at once on the UI thread: about 60 microseconds for 64 x 64 colours all
  // different, so that a panel of a hundred such layers still draws within a frame. A 512 x 512 cel
  // takes several milliseconds: a worker counts it.
  static constexpr std::int64_t kMaxPixelsCountedAtOnce = 64 * 64;
  // Entries kept beyond twice the document's cels and layers before those the document no longer
  // holds are dropped: edits that replace buffers (transforms, merges, undo) leave their old ones
  // behind, and sweeping only when the tables have doubled keeps the sweep's cost per entry constant.
  static constexpr std::size_t kSpareEntries = 64;

  explicit LayerDots(EditorController& editor) : EditorPart(editor) {}

  // None for an unlabelled layer whose cel has no pixel with alpha, and for a leaf outside the document.
  // While a large cel is counted: the colour the layer's dot showed before (none at first).
  std::optional<Color> layerDot(int leaf);
  // Cel counts started so far, at once or on a worker; what tests and benchmarks read.
  std::int64_t scans() const { return scans_; }
  // Counts running on workers.
  int counting() const { return static_cast<int>(counting_.size()); }
  // Buffers whose dot is remembered.
  std::size_t remembered() const { return counted_.size(); }

 private:
  struct Counted {
    std::int64_t revision = 0;
    std::optional<Color> color;
    // The count failed: the layers showing this buffer keep the colour they showed, and the buffer is
    // not counted again until it is written.
    bool failed = false;
  };
  // A count on a worker, one per buffer at most.
  struct Counting {
    std::int64_t revision = 0;
    // The buffer was asked for since at a later revision.
    bool askedAgain = false;
  };

  // A buffer as the tables know it: by identity, without keeping it (or its pixels) alive.
  using BufferKey = std::weak_ptr<PixelBuffer>;
  template <typename Value>
  using BufferTable = std::map<BufferKey, Value, std::owner_less<>>;

  void countOnWorker(const PixelBufferPtr& buffer);
  void arrived(const BufferKey& key, const Future<std::optional<Color>>& done);
  std::optional<Color> shown(const LayerPtr& layer) const;
  std::optional<Color> show(const LayerPtr& layer, const Counted& counted);
  // Whether an unlabelled layer of the current frame holds buffer and shows another colour than color.
  bool changesADot(const PixelBufferPtr& buffer, std::optional<Color> color) const;
  bool inCurrentFrame(const PixelBufferPtr& buffer) const;
  // Drops the entries of buffers and layers the document no longer holds, once the tables have grown
  // past twice what it holds.
  void sweepWhenOutgrown();
  // Emits the controller's changed once, after the counts that arrive together.
  void notifySoon();

  BufferTable<Counted> counted_;
  BufferTable<Counting> counting_;
  // What each layer's dot showed last: what it keeps showing while its cel is counted.
  std::map<LayerPtr, std::optional<Color>> shown_;
  std::int64_t scans_ = 0;
  bool notifyQueued_ = false;
};

}  // namespace quorvel
