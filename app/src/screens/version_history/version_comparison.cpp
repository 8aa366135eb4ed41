/*
 * Flattens the live frame and the version's frame, then diffs the two, redoing a step only when
 * its input is a different object or frame. The order matters: the diff is keyed on the pictures
 * the earlier steps return.
 */
#include "app/src/screens/version_history/version_comparison.h"

#include <algorithm>

#include "app/src/editor/controller/editor_controller.h"
#include "core/src/model/composite.h"

namespace quorvel {

namespace {

// std::clamp needs an upper bound not below 0, so the document must have at least one frame.
int clampFrame(int frame, const PixelDocument& document) { return std::clamp(frame, 0, document.frameCount() - 1); }

}  // namespace

VersionComparison::Result VersionComparison::compare(const PixelDocumentPtr& version) {
  Result result;
  result.frame = clampFrame(editor_.frame(), editor_.document());
  result.current = composites_.of(result.frame);
  // Leaves the kept version picture and diff untouched, so choosing the same version again can
  // reuse them.
  if (!version) return result;

  // With live frame 5 and a version of 3 frames, frame 2 is used.
  const int frame = clampFrame(result.frame, *version);
  if (version != versionDoc_ || frame != versionFrame_ || !versionPicture_) {
    versionPicture_ = Compositor::renderFrame(*version, frame);
    versionDoc_ = version;
    versionFrame_ = frame;
    ++versionRenders_;
  }
  result.old = versionPicture_;

  if (!diff_ || diffOld_ != result.old || diffCurrent_ != result.current) {
    diff_ = std::make_shared<const PixelDiff>(PixelDiff::compare(*result.old, *result.current));
    diffOld_ = result.old;
    diffCurrent_ = result.current;
    ++comparisons_;
  }
  result.diff = diff_;
  return result;
}

}  // namespace quorvel
