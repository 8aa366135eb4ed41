#pragma once
// The frames of the animation as the editor shows them: adding, duplicating and removing frames, and
// playing them in the document's playback mode (loop, ping-pong, once), one one-shot timer per frame for
// that frame's own duration, through the controller's clock.

#include <cstdint>
#include <memory>

#include "app/src/editor/controller/editor_clock.h"
#include "app/src/editor/controller/editor_part.h"

namespace quorvel {

class FramePlayback final : public EditorPart {
 public:
  explicit FramePlayback(EditorController& editor);
  ~FramePlayback();

  // True while the document has fewer than 12 frames.
  bool canAddFrame() const;
  // A new frame right after the current one as the step "Thêm khung", made current; notice
  // "Tối đa 12 khung" at the limit.
  bool addFrame();
  // A copy of the current frame after it as the step "Nhân bản khung", made current; the same limit.
  bool duplicateFrame();
  // The current frame removed as the step "Xoá khung"; nothing with a single frame.
  bool removeFrame();

  bool isPlaying() const { return timer_ != nullptr; }
  // Nothing while playing or with a single frame. A once run started on the last frame starts over at 0.
  void play();
  void stop();
  void togglePlay();
  // Stops for good without notifying: the controller is being let go.
  void dispose();

 private:
  void scheduleNext();
  void advance();

  std::unique_ptr<EditorTimer> timer_;
  // Tells a timer that fired apart from one a listener started while the frame change was announced.
  std::uint64_t timerSerial_ = 0;
  bool forward_ = true;  // the direction of a ping-pong run
  bool disposed_ = false;
};

}  // namespace quorvel
