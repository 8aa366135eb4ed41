#pragma once
// Animation by motion: layers moved from frame to frame by their motion tracks instead of redrawn. What
// the motion screens need: the speed in frames per second, keys, easing and the kept-unchanged flag of
// the active layer's track, presets that build a whole animation for body-part layers, the frame count,
// and frame events. Every change is one undoable step; refusals and results go to the motion note.

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/edit/motion_presets.h"
#include "core/src/model/document.h"

namespace quorvel {

// One event of one frame, as the event list shows it.
struct FrameEventRef {
  int frame = 0;
  int index = 0;
  FrameEvent event;
};

class MotionEdits final : public EditorPart {
 public:
  static constexpr int kMinFps = 1;
  static constexpr int kMaxFps = 60;
  static constexpr int kMinFrames = 2;

  explicit MotionEdits(EditorController& editor) : EditorPart(editor) {}

  // 1000 / the first frame's duration, rounded; at least 1, so that callers may divide by it even when
  // the first frame lasts longer than two seconds.
  int motionFps() const;
  // Leaf i's track, or the empty track (also for an index outside the leaves).
  const MotionTrack& trackOf(int leaf) const;
  // False on a kept-unchanged track; else whether the track has a key at the frame.
  bool isMotionKey(int leaf, int frame) const;
  // The offset of leaf i's cel in frame f; (0, 0) outside the document.
  MotionOffset motionOffset(int leaf, int frame) const;
  std::vector<FrameEventRef> frameEvents() const;

  // On the active layer at the current frame; a locked layer gives the warning note.
  // Removes the key there ("Bỏ khoá") or sets one at the offset the track gives there ("Đặt khoá").
  bool toggleMotionKey();
  // "Dịch khoá".
  bool nudgeMotionKey(int dx, int dy);
  // "Bỏ giữ nguyên" when the track is kept unchanged now, else "Giữ nguyên".
  bool toggleMotionLink();
  // One layer: "Nội suy: <label>", false when the track already eases so. all: every unlocked leaf with
  // a track, "Nội suy mọi lớp", with the note "Mọi lớp dùng nội suy "<label>"." when something changed.
  bool setMotionEasing(Easing easing, bool all = false);

  // Every frame's duration to round(1000 / fps), fps clamped to 1..60, as "Tốc độ <fps> fps".
  bool setMotionFps(int fps);
  // Frames removed from the end or added (cels linked to frame 0, the last frame's duration) until
  // there are n, n clamped to 2..12, as "Số khung: <n>"; tracks are baked again.
  bool setMotionFrameCount(int n);
  // Builds the preset's animation (amplitude clamped to 1..3) and leaves a note saying whether any layer
  // was recognised as a body part. Current frame 0 afterwards.
  bool applyMotionPreset(MotionPreset preset, int amplitude);
  // An event of the kind on the current frame, labelled with the kind's label and the frame's number
  // counted from 1, as "Thêm sự kiện".
  bool addFrameEvent(EventKind kind);
  // "Xoá sự kiện"; false for indexes outside the events.
  bool removeFrameEvent(int frame, int index);

 private:
  // Refuses on a locked active layer with the warning; else runs the recording edit and on a change
  // clears the note and redraws every frame.
  bool motionEdit(const std::function<bool()>& edit);
  void afterMotion();
  void motionMessage(const QString& text, bool warn = false);
};

}  // namespace quorvel
