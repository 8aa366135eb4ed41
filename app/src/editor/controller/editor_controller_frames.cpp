// The controller's front for the selection and clipboard, whole-frame transforms, the floating
// selection, frames and playback, frame timing, boxes and motion: each call goes to the part that owns it.
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/floating_edits.h"
#include "app/src/editor/controller/frame_box_edits.h"
#include "app/src/editor/controller/frame_playback.h"
#include "app/src/editor/controller/frame_timing.h"
#include "app/src/editor/controller/frame_transform_edits.h"
#include "app/src/editor/controller/motion_edits.h"
#include "app/src/editor/controller/selection_edits.h"

namespace quorvel {

// The optional is handed back by reference, not as a copy, and it can be empty. Test it before
// reading, and copy it if it must outlast the next clipboard change.
const std::optional<FloatingSelection>& EditorController::clipboard() const { return selectionEdits_->clipboard(); }
void EditorController::selectAll() { selectionEdits_->selectAll(); }
void EditorController::invertSelection() { selectionEdits_->invertSelection(); }
void EditorController::deselect() { selectionEdits_->deselect(); }
// The corners are passed on in the order given, neither sorted nor clipped here: selectRect(7, 2,
// 3, 5, false) arrives with x0 = 7 greater than x1 = 3.
void EditorController::selectRect(int x0, int y0, int x1, int y1, bool add) {
  selectionEdits_->selectRect(x0, y0, x1, y1, add);
}
void EditorController::selectMagic(int x, int y, bool add) { selectionEdits_->selectMagic(x, y, add); }
void EditorController::copySelection() { selectionEdits_->copySelection(); }
// The bool is the part's own answer, passed through unchanged. Nothing is added here on false,
// neither a notice nor a change notification.
bool EditorController::cutSelection() { return selectionEdits_->cutSelection(); }
bool EditorController::paste() { return selectionEdits_->paste(); }
bool EditorController::deleteSelection() { return selectionEdits_->deleteSelection(); }
bool EditorController::nudge(int dx, int dy) { return selectionEdits_->nudge(dx, dy); }
// Whole frames take this route with a FrameTransform; transformLayer is the separate entry for a
// LayerTransform.
bool EditorController::transformFrame(FrameTransform transform) { return frameTransforms_->transformFrame(transform); }

bool EditorController::floatingActive() const { return floating_->active(); }
double EditorController::floatingAngle() const { return floating_->angleDegrees(); }
// The raw pointer carries no ownership. Fetch it again after a call that lifts, drops or cancels
// the floating selection instead of keeping it.
const FloatingSelection* EditorController::floating() const { return floating_->floating(); }
// A reference cannot say that nothing floats, as a null pointer could, so ask floatingActive when
// that matters.
const FloatingWork& EditorController::floatingWork() const { return floating_->work(); }
bool EditorController::liftFloating() { return floating_->lift(); }
bool EditorController::floatMove(int dx, int dy) { return floating_->move(dx, dy); }
bool EditorController::floatRotate90() { return floating_->rotate90(); }
// The angle is in degrees, the unit floatingAngle reads back. No range is enforced here, so 370 or
// -90 reaches the part as it is.
bool EditorController::floatRotateTo(double degrees) { return floating_->rotateTo(degrees); }
bool EditorController::floatFlipH() { return floating_->flipH(); }
bool EditorController::floatFlipV() { return floating_->flipV(); }
bool EditorController::floatScaleUp() { return floating_->scaleUp(); }
bool EditorController::floatScaleDown() { return floating_->scaleDown(); }
bool EditorController::floatFill() { return floating_->fill(); }
bool EditorController::floatOutline() { return floating_->outline(); }
// EditorCore::mutate calls this at the start of an edit without asking floatingActive first, so it
// must do no harm when nothing floats. The drop comes before mutate remembers the view, which
// keeps the drop's own history step apart from the edit that follows.
void EditorController::dropFloating() { floating_->drop(); }
void EditorController::cancelFloating() { floating_->cancel(); }

// The frame count must stay within PixelDocument::kMaxFrames: EditorCore::frameRevisions has that
// many entries and is indexed by frame without a check. addFrame does not consult this query here,
// so its own result has to be looked at too.
bool EditorController::canAddFrame() const { return playback_->canAddFrame(); }
bool EditorController::addFrame() { return playback_->addFrame(); }
bool EditorController::duplicateFrame() { return playback_->duplicateFrame(); }
bool EditorController::removeFrame() { return playback_->removeFrame(); }
bool EditorController::isPlaying() const { return playback_->isPlaying(); }
// Neither play, stop nor togglePlay reports an outcome; read isPlaying afterwards to learn the
// state.
void EditorController::play() { playback_->play(); }
void EditorController::stop() { playback_->stop(); }
void EditorController::togglePlay() { playback_->togglePlay(); }

bool EditorController::setFrameDuration(int frame, int ms) { return timing_->setFrameDuration(frame, ms); }
// The sum is 64-bit because frame durations are ints in milliseconds and adding them up can pass
// the range of int. Do not narrow it.
std::int64_t EditorController::totalDurationMs() const { return timing_->totalDurationMs(); }
double EditorController::averageFps() const { return timing_->averageFps(); }
std::vector<TagRange> EditorController::tagRanges() const { return timing_->tagRanges(); }
// An absent tag and an empty string are different arguments, and both are passed on as they are.
bool EditorController::tagFrames(int first, int last, const std::optional<QString>& tag) {
  return timing_->tagFrames(first, last, tag);
}
bool EditorController::setPlayback(PlaybackMode mode) { return timing_->setPlayback(mode); }
// An absent value is not the same as zero: setOnion(2, std::nullopt, std::nullopt) gives only the
// first setting, while setOnion(2, 0, 0.0) gives three.
void EditorController::setOnion(std::optional<int> before, std::optional<int> after, std::optional<double> opacity) {
  timing_->setOnion(before, after, opacity);
}
bool EditorController::moveFrame(int from, int to) { return timing_->moveFrame(from, to); }
bool EditorController::restoreDocument(const PixelDocument& source, const QString& label) {
  return timing_->restoreDocument(source, label);
}

bool EditorController::addBox(int frame, BoxKind kind, const Box& box) { return boxes_->addBox(frame, kind, box); }
bool EditorController::removeBox(int frame, BoxKind kind, int index) { return boxes_->removeBox(frame, kind, index); }
// Finds its box from a point, so it needs neither the kind nor the index that removeBox takes.
bool EditorController::removeBoxAt(int frame, int x, int y) { return boxes_->removeBoxAt(frame, x, y); }
// The pivot may be absent, whereas setAnchor cannot be called without a point.
bool EditorController::setPivot(int frame, std::optional<PixelPoint> pivot) { return boxes_->setPivot(frame, pivot); }
bool EditorController::setAnchor(int frame, PixelPoint point) { return boxes_->setAnchor(frame, point); }
bool EditorController::copyHurtToAllFrames(int frame) { return boxes_->copyHurtToAllFrames(frame); }

int EditorController::motionFps() const { return motion_->motionFps(); }
const MotionTrack& EditorController::trackOf(int leaf) const { return motion_->trackOf(leaf); }
// The leaf comes first and the frame second, the reverse of addBox and setPivot, which start with
// the frame. Both are ints, so a swapped call compiles: isMotionKey(3, 0) asks about leaf 3 in
// frame 0.
bool EditorController::isMotionKey(int leaf, int frame) const { return motion_->isMotionKey(leaf, frame); }
MotionOffset EditorController::motionOffset(int leaf, int frame) const { return motion_->motionOffset(leaf, frame); }
std::vector<FrameEventRef> EditorController::frameEvents() const { return motion_->frameEvents(); }
// No leaf or frame is passed, so the target depends on the controller's state at the time of the
// call. Set that state first.
bool EditorController::toggleMotionKey() { return motion_->toggleMotionKey(); }
bool EditorController::nudgeMotionKey(int dx, int dy) { return motion_->nudgeMotionKey(dx, dy); }
bool EditorController::toggleMotionLink() { return motion_->toggleMotionLink(); }
bool EditorController::setMotionEasing(Easing easing, bool all) { return motion_->setMotionEasing(easing, all); }
bool EditorController::setMotionFps(int fps) { return motion_->setMotionFps(fps); }
bool EditorController::setMotionFrameCount(int n) { return motion_->setMotionFrameCount(n); }
bool EditorController::applyMotionPreset(MotionPreset preset, int amplitude) {
  return motion_->applyMotionPreset(preset, amplitude);
}
bool EditorController::addFrameEvent(EventKind kind) { return motion_->addFrameEvent(kind); }
bool EditorController::removeFrameEvent(int frame, int index) { return motion_->removeFrameEvent(frame, index); }

}  // namespace quorvel
