#pragma once
// The colour dot of a layer row: the layer's label colour, or else the colour its cel in the current
// frame shows most (DominantColor). A cel is counted only when its buffer or that buffer's revision
// changed since the last call for the same leaf. A small cel is counted at once; a larger one on a
// worker, over a copy of the buffer, while the dot keeps the colour it showed before: when the count
// comes back for the cel as it still is, the dot takes it and the controller's listeners are told if it
// changed; a count of a cel that changed meanwhile is dropped.

#include <cstdint>
#include <map>
#include <optional>

#include "app/src/async/future.h"
#include "app/src/editor/controller/dominant_color.h"
#include "app/src/editor/controller/editor_part.h"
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

  explicit LayerDots(EditorController& editor) : EditorPart(editor) {}

  // None for an unlabelled layer whose cel has no pixel with alpha, and for a leaf outside the document.
  // While a large cel is counted: the colour the dot showed before (none at first).
  std::optional<Color> layerDot(int leaf);
  // Cel counts started so far, at once or on a worker; what tests and benchmarks read.
  std::int64_t scans() const { return scans_; }
  // Counts running on workers.
  int counting() const { return static_cast<int>(counting_.size()); }

 private:
  struct Entry {
    PixelBufferPtr buffer;  // held, so its identity is never reused
    std::int64_t revision = 0;
    std::optional<Color> color;
  };
  // A count on a worker, one per leaf at most.
  struct Counting {
    PixelBufferPtr buffer;
    std::int64_t revision = 0;
    // The leaf was asked for since, showing another cel or revision.
    bool askedAgain = false;
  };

  void countOnWorker(int leaf, const PixelBufferPtr& buffer);
  void arrived(int leaf, const Future<std::optional<Color>>& done);
  std::optional<Color> shown(int leaf) const;
  // Emits the controller's changed once, after the counts that arrive together.
  void notifySoon();

  std::map<int, Entry> entries_;
  std::map<int, Counting> counting_;
  std::int64_t scans_ = 0;
  bool notifyQueued_ = false;
};

}  // namespace quorvel
