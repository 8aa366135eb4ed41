/*
 * Fetches a transform's strings from kFrameTransformTable and converts them to QString; the
 * transform itself is not carried out here.
 */
#include "app/src/editor/commands/frame_transform.h"

#include "design/src/qv_string.h"

namespace quorvel {

QString FrameTransforms::name(FrameTransform transform) { return qvString(kFrameTransformTable.name(transform)); }
QString FrameTransforms::text(FrameTransform transform) { return qvString(kFrameTransformTable.text(transform)); }
QString FrameTransforms::label(FrameTransform transform) { return qvString(kFrameTransformTable.label(transform)); }

}  // namespace quorvel
