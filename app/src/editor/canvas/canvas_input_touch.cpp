// The finger half of the canvas input: one finger draws or pans, two or more pinch, and short taps of
// two, three and four fingers undo, redo and hide the panels.
#include <algorithm>
#include <utility>

#include <QLineF>

#include "app/src/editor/canvas/canvas_input.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/palm_rejection.h"
#include "app/src/commands/editor_flag.h"
#include "app/src/editor/controller/editor_clock.h"
#include "app/src/editor/controller/editor_controller.h"

namespace quorvel {

namespace {

// After a long press has picked, the gesture counts as having had this many fingers, so its end does
// nothing more.
constexpr int kLongPressPicked = 99;

// These tools act once on one cell, so fingerDown only notes the cell and gestureEnd carries the
// tool out.
bool actsOnTap(EditorTool tool) {
  return tool == EditorTool::fill || tool == EditorTool::picker || tool == EditorTool::magicWand;
}

}  // namespace

void CanvasInput::fingerDown(const PointerEvent& event, const CanvasKeys& keys) {
  const std::int64_t now = clock_->nowMs();
  if (isPalm({.nowMs = now,
              .at = event.position,
              .radiusMajor = event.radiusMajor,
              .otherFingersDown = !touches_.empty(),
              .penDown = penDown_,
              .penHoverMs = penHoverMs_,
              .penHoverAt = penHoverAt_,
              .penUpMs = penUpMs_})) {
    // A palm never enters touches_, which is why its later moves and lifts are ignored as unknown
    // pointers.
    return;
  }
  touches_[event.pointer] = event.position;
  if (touches_.size() == 1) {
    mostFingers_ = 1;
    gestureStartMs_ = now;
    movedFar_ = false;
    touchStarts_.clear();
    pendingTap_.reset();
  }
  touchStarts_[event.pointer] = event.position;
  // Only grows during a gesture, so three fingers lifted one after another still end as a
  // three-finger tap.
  mostFingers_ = std::max(mostFingers_, static_cast<int>(touches_.size()));

  // A second finger takes back whatever the first began: the stroke is cancelled and the waiting
  // tap and long press are dropped, so a pinch leaves no mark.
  if (touches_.size() >= 2) {
    if (mode_ == Mode::draw) controller_.cancelStroke();
    active_.reset();
    cursor_.reset();
    pendingTap_.reset();
    longPress_.reset();
    startPinch();
  } else if (settings_.stylusOnly || keys.space) {
    panFrom(event.pointer, event.position);
    armLongPress();
  } else {
    const QPointF at = drawingPoint(event.position);
    cursor_ = settings_.offsetCursor ? std::optional<QPointF>(at) : std::nullopt;
    const EditorTool tool = keys.alt ? EditorTool::picker : controller_.tool();
    if (actsOnTap(tool)) {
      // The cell is fixed at contact, so drift within the slop does not change it; the pan mode
      // set next takes over if the finger moves on.
      pendingTap_ = PendingTap{tool, view_.cellAt(at)};
      panFrom(event.pointer, event.position);
    } else {
      startStroke(event, at, std::nullopt, keys);
      // Where no stroke came of it, the finger moves the canvas instead.
      if (mode_ != Mode::draw) panFrom(event.pointer, event.position);
    }
  }
  rebuild_();
}

void CanvasInput::fingerMove(const PointerEvent& event) {
  const auto touch = touches_.find(event.pointer);
  if (touch == touches_.end()) return;  // a palm, or a finger the pen took over from
  touch->second = event.position;
  const auto start = touchStarts_.find(event.pointer);
  // Measured from the first contact, not the last move, so slow drift adds up. Once set, movedFar_
  // stays set until the next gesture, even if the finger returns.
  if (start != touchStarts_.end() && QLineF(start->second, event.position).length() > kTouchSlop) {
    movedFar_ = true;
    longPress_.reset();
  }

  if (mode_ == Mode::draw && active_ == event.pointer) {
    const QPointF at = drawingPoint(event.position);
    if (settings_.offsetCursor) {
      cursor_ = at;
      rebuild_();
    }
    drawMove(at);
    return;
  }
  if (mode_ == Mode::pan && active_ == event.pointer) {
    // A tap in the making holds the canvas still until the finger has clearly moved.
    if (pendingTap_ && !movedFar_) return;
    view_.panBy(event.position - panAnchor_);
    panAnchor_ = event.position;
    return;
  }
  if (mode_ == Mode::pinch) {
    QPointF focal;
    for (const auto& [id, at] : touches_) focal += at;
    focal /= static_cast<double>(touches_.size());
    view_.panBy(focal - panAnchor_);
    panAnchor_ = focal;
    // Fingers that began almost on one spot only pan: dividing by such a small span would make the
    // zoom leap.
    if (pinchSpan_ > kMinPinchSpan) {
      double span = 0;
      for (const auto& [id, at] : touches_) span += QLineF(focal, at).length();
      span /= static_cast<double>(touches_.size());
      // Scaled from the zoom at the start of the pinch, not the current one, so small changes add
      // up although the view snaps to steps. From zoom 4, a span growing from 50 to 75 asks for 6.
      const double zoom = pinchZoom_ * span / pinchSpan_;
      if (CanvasView::snap(zoom, view_.ratio()) != view_.zoom()) view_.zoomTo(focal, zoom);
    }
  }
}

void CanvasInput::fingerUp(const PointerEvent& event, const CanvasKeys& keys) {
  if (touches_.erase(event.pointer) == 0) return;  // a palm, or a finger the pen took over from
  const bool cancelled = event.type == PointerEventType::cancel;
  if (mode_ == Mode::draw && active_ == event.pointer) {
    if (cancelled) {
      controller_.cancelStroke();
    } else {
      controller_.endStroke();
    }
    mode_ = Mode::none;
    active_.reset();
  }
  if (touches_.empty()) {
    // Cleared before gestureEnd, which then finds neither a tap to carry out nor a start time for
    // undo, redo or hiding the panels.
    if (cancelled) {
      gestureStartMs_.reset();
      pendingTap_.reset();
    }
    gestureEnd(keys);
    mode_ = Mode::none;
    active_.reset();
    cursor_.reset();
  } else if (mode_ == Mode::pinch && touches_.size() == 1) {
    panFrom(touches_.begin()->first, touches_.begin()->second);
  } else if (mode_ == Mode::pinch) {
    // One finger fewer shifts the focal point and the span, so both are measured afresh; the old
    // values would make the canvas jump.
    startPinch();
  }
  rebuild_();
}

// Sends a cancel event for each live finger through pointer(), so strokes and gestures are wound
// up by the usual event handling.
void CanvasInput::cancelFingers(const CanvasKeys& keys) {
  // Copied first: each cancel changes the live fingers.
  const std::map<int, QPointF> live = touches_;
  for (const auto& [id, at] : live) {
    PointerEvent cancel;
    cancel.type = PointerEventType::cancel;
    cancel.kind = PointerDeviceKind::touch;
    cancel.pointer = id;
    cancel.position = at;
    pointer(cancel, keys);
  }
}

// Records what fingerMove compares against: the mean position of the fingers and their mean
// distance from it. Two fingers 100 apart give a span of 50, and the same sum works for three or
// more.
void CanvasInput::startPinch() {
  mode_ = Mode::pinch;
  QPointF focal;
  for (const auto& [id, at] : touches_) focal += at;
  focal /= static_cast<double>(touches_.size());
  double span = 0;
  for (const auto& [id, at] : touches_) span += QLineF(focal, at).length();
  panAnchor_ = focal;
  pinchSpan_ = span / static_cast<double>(touches_.size());
  pinchZoom_ = view_.zoom();
}

// Called once the last finger is up. A waiting tap goes first and needs a single finger that
// stayed within the slop; otherwise a short, still gesture is chosen by the most fingers it ever
// had. One finger, or a long press that picked, matches no case.
void CanvasInput::gestureEnd(const CanvasKeys& keys) {
  longPress_.reset();
  const std::optional<PendingTap> tap = std::exchange(pendingTap_, std::nullopt);
  if (tap && mostFingers_ == 1 && !movedFar_) {
    controller_.setShadeReverse(keys.shift);
    controller_.beginStroke(tap->cell.x, tap->cell.y, tap->tool);
    return;
  }
  if (gestureStartMs_ && !movedFar_ && clock_->nowMs() - *gestureStartMs_ < kTapWindowMs) {
    switch (mostFingers_) {
      case 2: controller_.undo(); break;
      case 3: controller_.redo(); break;
      case 4: controller_.toggle(EditorFlag::uiHidden); break;
      default: break;
    }
  }
  gestureStartMs_.reset();
}

void CanvasInput::armLongPress() {
  longPress_ = clock_->startTimer(kLongPressMs, [this] { longPressFired(); });
}

void CanvasInput::longPressFired() {
  longPress_.reset();  // the timer has fired; dropping it from inside its own call is allowed
  if (touches_.size() != 1 || movedFar_) return;
  const auto start = touchStarts_.find(touches_.begin()->first);
  if (start == touchStarts_.end()) return;
  // Picks where the finger first landed, not where it has drifted since.
  const PixelPoint cell = view_.cellAt(start->second);
  controller_.pickAt(cell.x, cell.y);
  // As mostFingers_ never shrinks within a gesture, a second finger added after the pick cannot
  // turn it into an undo.
  mostFingers_ = kLongPressPicked;
}

QPointF CanvasInput::drawingPoint(QPointF finger) const {
  // y grows downwards, so subtracting moves the point up the screen.
  return settings_.offsetCursor ? finger - QPointF(0, kOffsetCursorLift) : finger;
}

}  // namespace quorvel
