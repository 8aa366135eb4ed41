#pragma once
// The hurt and hit boxes, the pivot and the "hand" anchor of each frame, as the hit-box editor changes
// them. Each change is one meta step of the history; results are true exactly when a step was recorded.

#include <optional>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/document.h"

namespace quorvel {

class FrameBoxEdits final : public EditorPart {
 public:
  // The one anchor the editor sets.
  static constexpr const char* kHandAnchor = "hand";

  explicit FrameBoxEdits(EditorController& editor) : EditorPart(editor) {}

  // The box clipped to the canvas appended to that frame's list of the kind, as "Thêm hộp gây đòn" (hit)
  // or "Thêm hộp nhận đòn" (hurt); false when nothing of it is on the canvas.
  bool addBox(int frame, BoxKind kind, const Box& box);
  // "Xoá hộp"; false for an index outside the list.
  bool removeBox(int frame, BoxKind kind, int index);
  // Removes the topmost box under the cell: hit boxes before hurt boxes, the later added first.
  bool removeBoxAt(int frame, int x, int y);
  // "Gốc toạ độ"; none clears the pivot.
  bool setPivot(int frame, std::optional<PixelPoint> pivot);
  // "Điểm gắn": the frame's "hand" anchor.
  bool setAnchor(int frame, PixelPoint point);
  // "Chép hộp nhận đòn": every other frame's hurt list becomes a copy of this frame's.
  bool copyHurtToAllFrames(int frame);

 private:
  // The frame's record, or null for an index outside the document.
  Frame* frameAt(int frame) const;
};

}  // namespace quorvel
