#pragma once
// Transforms of the whole current frame: flips and the quarter turn over every leaf, and the outline
// painted into the active layer. Each is one frames step over the current frame, labelled with the
// transform's label.

#include "app/src/commands/frame_transform.h"
#include "app/src/editor/controller/editor_part.h"

namespace quorvel {

class FrameTransformEdits final : public EditorPart {
 public:
  explicit FrameTransformEdits(EditorController& editor) : EditorPart(editor) {}

  // Locked layers are left alone; layers whose cel sits at an offset are skipped and counted in the
  // notice "Bỏ qua N lớp có offset — đặt "Về 0" để <label in lower case>". True when pixels changed.
  bool transformFrame(FrameTransform transform);

 private:
  // Flips or turns every unlocked leaf's cel of the frame in place; answers how many were skipped for
  // their offset.
  int transformLeaves(FrameTransform transform, int frame);
  // Paints the outline of the flattened frame into the active cel, where the frame is transparent.
  void outlineActiveLayer(int frame);
};

}  // namespace quorvel
