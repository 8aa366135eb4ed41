#include "app/src/editor/commands/frame_transform.h"

namespace quorvel {

QString FrameTransforms::name(FrameTransform transform) {
  switch (transform) {
    case FrameTransform::flipH: return QStringLiteral("flipH");
    case FrameTransform::flipV: return QStringLiteral("flipV");
    case FrameTransform::rotate90: return QStringLiteral("rotate90");
    case FrameTransform::outline: return QStringLiteral("outline");
  }
  return QStringLiteral("flipH");
}

QString FrameTransforms::text(FrameTransform transform) { return QStringLiteral("FrameTransform.") + name(transform); }

QString FrameTransforms::label(FrameTransform transform) {
  switch (transform) {
    case FrameTransform::flipH: return QStringLiteral("Lật ngang");
    case FrameTransform::flipV: return QStringLiteral("Lật dọc");
    case FrameTransform::rotate90: return QStringLiteral("Xoay 90°");
    case FrameTransform::outline: return QStringLiteral("Thêm viền");
  }
  return QStringLiteral("Lật ngang");
}

}  // namespace quorvel
