#pragma once
// What the version history compares on every rebuild: a frame of the live document flattened, the same
// frame of the chosen version (clamped to its own frames) and where the two differ. Rebuilds come at
// animation rate while the timelapse plays, so each part is kept until its input changes: the live frame
// by the document's revision (FrameComposites), the version's frame by the version document's identity
// (it is never edited), and the difference by the identity of the two pictures.

#include <memory>
#include <optional>

#include "app/src/screens/kit_canvas/frame_composites.h"
#include "core/src/model/document.h"
#include "core/src/render/timelapse.h"

namespace quorvel {

class EditorController;

class VersionComparison {
 public:
  struct Result {
    int frame = 0;                 // the live document's frame compared
    PixelBufferPtr current;        // that frame flattened
    PixelBufferPtr old;            // the version's frame flattened; null without a version
    std::shared_ptr<const PixelDiff> diff;  // null without a version
  };

  // The controller must outlive this object.
  explicit VersionComparison(EditorController& editor) : editor_(editor), composites_(editor) {}

  // The editor's current frame (clamped to its document) against the version's frame of the same index
  // clamped to the version's frames; a null version compares nothing.
  Result compare(const PixelDocumentPtr& version);
  // Frame i of the live document flattened, from the same cache.
  PixelBufferPtr current(int frame) { return composites_.of(frame); }

  // Flattenings and comparisons made so far: what the caches could not spare.
  int renders() const { return composites_.renders() + versionRenders_; }
  int comparisons() const { return comparisons_; }

 private:
  EditorController& editor_;
  FrameComposites composites_;
  // The version's flattened frame, for that document and frame.
  PixelDocumentPtr versionDoc_;
  int versionFrame_ = -1;
  PixelBufferPtr versionPicture_;
  // The last difference, for those two pictures.
  PixelBufferPtr diffOld_;
  PixelBufferPtr diffCurrent_;
  std::shared_ptr<const PixelDiff> diff_;
  int versionRenders_ = 0;
  int comparisons_ = 0;
};

}  // namespace quorvel
