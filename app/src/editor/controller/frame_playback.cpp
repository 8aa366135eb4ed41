/*
 * Adds, copies and removes frames as history steps, and plays the animation by moving the current
 * frame on a timer. play() arms the timer with the current frame's duration; advance() picks the
 * next frame by the playback mode, notifies the listeners and arms it again. This goes on until a
 * once run reaches its end or stop() or dispose() drops the timer.
 */
#include "app/src/editor/controller/frame_playback.h"

#include <algorithm>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_saving.h"
#include "app/src/editor/controller/editor_undo.h"
#include "app/src/editor/controller/stroke_tools.h"

namespace quorvel {
namespace {

const QString kFrameLimit = QStringLiteral("Tối đa 12 khung");

}  // namespace

FramePlayback::FramePlayback(EditorController& editor) : EditorPart(editor) {}
FramePlayback::~FramePlayback() = default;

bool FramePlayback::canAddFrame() const { return core().document->frameCount() < PixelDocument::kMaxFrames; }

bool FramePlayback::addFrame() {
  EditorCore& c = core();
  if (!canAddFrame()) {
    c.setNotice(kFrameLimit);
    return false;
  }
  // Runs ahead of the edit because it drops a floating selection, which has to become its own step
  // before the frames change.
  c.mutate();
  int added = c.frame;
  const bool changed = undoPart().history().editStructure(
      *c.document, "Thêm khung", [&] { added = c.document->addFrame(PixelDocument::kDefaultFrameMs, c.frame + 1); });
  // The current frame moves only when the step was recorded; otherwise it stays where it was.
  if (changed) c.frame = added;
  c.pixelsChanged();
  return changed;
}

bool FramePlayback::duplicateFrame() {
  EditorCore& c = core();
  if (!canAddFrame()) {
    c.setNotice(kFrameLimit);
    return false;
  }
  c.mutate();
  int copy = c.frame;
  const bool changed = undoPart().history().editStructure(
      *c.document, "Nhân bản khung", [&] { copy = c.document->duplicateFrame(c.frame); });
  if (changed) c.frame = copy;
  c.pixelsChanged();
  return changed;
}

bool FramePlayback::removeFrame() {
  EditorCore& c = core();
  const int count = c.document->frameCount();
  if (count <= 1) return false;
  c.mutate();
  const bool changed =
      undoPart().history().editStructure(*c.document, "Xoá khung", [&] { c.document->removeFrame(c.frame); });
  // Removing the last of 5 frames leaves index 4 with only 4 frames, so it is pulled back to 3.
  c.frame = std::clamp(c.frame, 0, c.document->frameCount() - 1);
  c.pixelsChanged();
  return changed;
}

void FramePlayback::play() {
  EditorCore& c = core();
  if (disposed_ || isPlaying() || c.document->frameCount() <= 1) return;
  strokes().cancelStroke();
  editor().dropFloating();
  forward_ = true;
  // A once run that starts on the last frame would end at its first advance, so it begins again
  // from frame 0.
  if (c.document->playback == PlaybackMode::once && c.frame == c.document->frameCount() - 1) {
    c.frame = 0;
    c.revision += 1;
  }
  scheduleNext();
  c.changed();
}

void FramePlayback::stop() {
  if (!isPlaying()) return;
  timer_.reset();
  core().changed();
}

void FramePlayback::togglePlay() {
  if (isPlaying()) {
    stop();
  } else {
    play();
  }
}

void FramePlayback::dispose() {
  disposed_ = true;
  timer_.reset();
}

void FramePlayback::scheduleNext() {
  const PixelDocument& doc = *core().document;
  // A zero or negative duration read from a file still waits a millisecond rather than spinning.
  const int ms = std::max(1, doc.frames[static_cast<std::size_t>(core().frame)]->durationMs);
  // Numbers each armed timer, so advance() can tell its own from one that a listener started by
  // stopping and playing again.
  timerSerial_ += 1;
  timer_ = saving().clock()->startTimer(ms, [this] { advance(); });
}

void FramePlayback::advance() {
  EditorCore& c = core();
  const int n = c.document->frameCount();
  const PlaybackMode mode = c.document->playback;
  int next = 0;
  bool ends = false;
  // With a single frame left, loop and pingPong stay on frame 0 and keep the timer going, while
  // once ends.
  if (n <= 1) {
    ends = mode == PlaybackMode::once;
  } else if (mode == PlaybackMode::loop) {
    next = (c.frame + 1) % n;
  } else if (mode == PlaybackMode::pingPong) {
    // Turns at the ends without showing them twice: 3 frames play 0, 1, 2, 1, 0, 1. At frame 2, 2
    // + 1 >= 3 flips the direction and next is 1.
    if (forward_ && c.frame + 1 >= n) forward_ = false;
    if (!forward_ && c.frame - 1 < 0) forward_ = true;
    next = forward_ ? c.frame + 1 : c.frame - 1;
  } else {
    next = c.frame + 1;
    ends = next >= n;
  }
  // The end of a once run leaves the last frame showing; next is not applied.
  if (ends) {
    timer_.reset();
    c.changed();
    return;
  }
  const std::uint64_t fired = timerSerial_;
  c.frame = next;
  c.revision += 1;
  c.changed();
  // A listener may have stopped playback, or stopped and started it again, while it was told.
  if (timer_ && timerSerial_ == fired) scheduleNext();
}

}  // namespace quorvel
