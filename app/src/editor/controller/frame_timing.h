#pragma once
// The timing side of the animation that the timeline, the export screen and the version history change:
// frame durations, tags, the playback mode, the order of frames, the onion-skin view settings, and the
// replacement of the whole document by a saved version. Metadata changes are meta steps of the history.

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/document.h"

namespace quorvel {

class FrameTiming final : public EditorPart {
 public:
  static constexpr int kMinFrameMs = 10;
  static constexpr int kMaxFrameMs = 5000;
  static constexpr int kMaxOnionFrames = 3;
  static constexpr double kMinOnionOpacity = 0.05;
  static constexpr double kMaxOnionOpacity = 1.0;

  explicit FrameTiming(EditorController& editor) : EditorPart(editor) {}

  // The frame's duration clamped to 10..5000 ms, as the step "Thời lượng khung"; false for a frame
  // outside the document or when the duration is already that.
  bool setFrameDuration(int frame, int ms);
  std::int64_t totalDurationMs() const;
  // frame count x 1000 / total duration, the total taken as at least 1 ms.
  double averageFps() const;
  std::vector<TagRange> tagRanges() const;
  // Tags (or with none untags) the frames from first to last, clamped to the document (last not before
  // first), as the step "Đặt tag" or "Xoá tag". A name that is not 1 to 24 letters, digits, "_" or "-"
  // is refused with its notice.
  bool tagFrames(int first, int last, const std::optional<QString>& tag);
  // The document's playback mode, as the step "Chế độ phát".
  bool setPlayback(PlaybackMode mode);
  // Omitted values stay; frames before and after are clamped to 0..3, the opacity to 0.05..1.0; the
  // onion flag is on exactly when some frame is shown. A view setting: no step, not dirty.
  void setOnion(std::optional<int> before, std::optional<int> after, std::optional<double> opacity);
  // Takes the frame (and its cels) out at from and puts it in at to, as the step "Đổi thứ tự khung";
  // to becomes current. Nothing for equal or out-of-range indexes.
  bool moveFrame(int from, int to);
  // Replaces the whole document by a copy of source as one structure step under label (light settings
  // come along but no step covers them); the selection is dropped and the view follows as after undo.
  bool restoreDocument(const PixelDocument& source, const QString& label);
};

// The notice of a tag name outside the pattern.
QString invalidTagNotice();

}  // namespace quorvel
