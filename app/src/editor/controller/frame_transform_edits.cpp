/*
 * Applies one transform to the current frame as a single history step. transformFrame opens the
 * step and chooses the path: the outline is painted into the active layer's cel alone, while flips
 * and the quarter turn rewrite the buffers of the unlocked leaves that sit at no offset. The
 * number of skipped leaves is carried out of the step and becomes a notice afterwards, whether or
 * not any pixel changed.
 */
#include "app/src/editor/controller/frame_transform_edits.h"

#include <unordered_set>

#include "app/src/editor/controller/editor_colors.h"
#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_undo.h"
#include "core/src/edit/transform.h"
#include "core/src/render/composite_cache.h"

namespace quorvel {

bool FrameTransformEdits::transformFrame(FrameTransform transform) {
  EditorCore& c = core();
  c.mutate();
  const int frame = c.frame;
  int skipped = 0;
  const QString label = FrameTransforms::label(transform);
  const bool changed = undoPart().history().editFrames(
      *c.document, label.toStdString(),
      [&] {
        if (transform == FrameTransform::outline) {
          outlineActiveLayer(frame);
        } else {
          skipped = transformLeaves(transform, frame);
        }
      },
      std::vector<int>{frame});
  if (changed) c.pixelsChanged(frame);
  if (skipped > 0) {
    c.setNotice(QStringLiteral("Bỏ qua %1 lớp có offset — đặt \"Về 0\" để ").arg(skipped) + label.toLower());
  }
  return changed;
}

int FrameTransformEdits::transformLeaves(FrameTransform transform, int frame) {
  PixelDocument& doc = *core().document;
  int skipped = 0;
  // A buffer is turned once even if two cels of the frame were to hold it.
  std::unordered_set<PixelBufferPtr> done;
  for (int leaf = 0; leaf < doc.layerCount(); ++leaf) {
    if (doc.isLayerLocked(leaf)) continue;
    const CelPtr& cel = doc.cel(frame, leaf);
    // A flip works on the buffer, not the canvas. On a 16-wide canvas, a 16-wide cel at dx 2 shows
    // its column 0 at canvas column 2; flipped, that column would show at 17 instead of the
    // mirrored 13.
    if (cel->dx() != 0 || cel->dy() != 0) {
      skipped += 1;
      continue;
    }
    const PixelBufferPtr& buffer = cel->buffer();
    // A second flip of the same buffer would undo the first, and a second quarter turn would make
    // it a half turn.
    if (!done.insert(buffer).second) continue;
    switch (transform) {
      case FrameTransform::flipH:
        buffer->copyFrom(*Transforms::flipHorizontal(*buffer));
        break;
      case FrameTransform::flipV:
        buffer->copyFrom(*Transforms::flipVertical(*buffer));
        break;
      default:  // rotate90: about the canvas centre, keeping the canvas size
        buffer->copyFrom(*Transforms::rotate90InPlace(*buffer));
        break;
    }
  }
  return skipped;
}

void FrameTransformEdits::outlineActiveLayer(int frame) {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  if (doc.isLayerLocked(c.layer)) return;
  // The outline follows the flattened frame, so what the other layers show counts as part of the
  // shape and is not painted over.
  const PixelBufferPtr flat = c.composites.frame(frame);
  const PixelBufferPtr outlined = Transforms::outline(*flat, colors().paintColor());
  const CelPtr& cel = doc.cel(frame, c.layer);
  PixelBuffer& target = *cel->buffer();
  for (int y = 0; y < doc.height; ++y) {
    for (int x = 0; x < doc.width; ++x) {
      if (!Rgba::isTransparent(flat->get(x, y))) continue;
      const Color edge = outlined->get(x, y);
      if (Rgba::isTransparent(edge)) continue;
      // Canvas coordinates become cel coordinates: with dx 3, canvas column 2 is cel column -1.
      // Outline pixels that fall outside the cel's buffer are dropped, as the buffer is not
      // enlarged.
      const int cx = x - cel->dx();
      const int cy = y - cel->dy();
      if (cx >= 0 && cy >= 0 && cx < target.width() && cy < target.height()) target.set(cx, cy, edge);
    }
  }
}

}  // namespace quorvel
