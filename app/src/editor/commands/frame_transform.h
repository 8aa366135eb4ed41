#pragma once
// Transforms of the whole current frame; the label is also the undo label of the step.

#include <array>

#include <QString>

namespace quorvel {

enum class FrameTransform { flipH, flipV, rotate90, outline };

inline constexpr std::array<FrameTransform, 4> kFrameTransforms = {FrameTransform::flipH, FrameTransform::flipV,
                                                                   FrameTransform::rotate90, FrameTransform::outline};

class FrameTransforms {
 public:
  FrameTransforms() = delete;
  static int index(FrameTransform transform) { return static_cast<int>(transform); }
  static QString name(FrameTransform transform);
  // "FrameTransform.rotate90".
  static QString text(FrameTransform transform);
  static QString label(FrameTransform transform);
};

}  // namespace quorvel
