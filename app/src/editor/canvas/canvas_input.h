#pragma once
// What the pixel canvas does with pointer input: strokes on the controller from a mouse, a pen or a
// drawing finger, colour picks, pans and zooms, hover previews and touch gestures (pinch, two-, three-
// and four-finger taps, long press), with palm rejection while a pen is in use and stroke size by pen
// pressure. It knows nothing of Qt's events: the canvas widget converts them (qt_pointer_adapter.h) and
// hands them over one by one with the keyboard state of that moment.
//
// Every pointer event goes through adapt, is reported to onPen as a PenSample, and only then acts.
// Positions are in the canvas area's logical pixels. UI thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QPointF>

#include "app/src/editor/canvas/canvas_input_settings.h"
#include "app/src/editor/canvas/pen_sample.h"
#include "app/src/commands/editor_tool.h"
#include "app/src/platform/pointer_event.h"
#include "core/src/model/points.h"

namespace quorvel {

class CanvasView;
class EditorClock;
class EditorController;
class EditorTimer;

// The keys held at the moment of an event.
struct CanvasKeys {
  bool space = false;
  bool alt = false;
  bool shift = false;
  bool control = false;
  bool meta = false;
};

// A drawing finger paints this many logical pixels above its contact when the offset cursor is on.
inline constexpr double kOffsetCursorLift = 64;
// A finger that moves further than this from where it went down is no longer a tap or a long press.
inline constexpr double kTouchSlop = 10;
// Taps of two, three and four fingers must end within this time of the first finger going down.
inline constexpr std::int64_t kTapWindowMs = 350;
inline constexpr int kLongPressMs = 500;
// Fingers starting closer together than this pan but never zoom: their span is too small to scale by.
inline constexpr double kMinPinchSpan = 8;

class CanvasInput {
 public:
  using PenListener = std::function<void(const PenSample&)>;
  using Adapt = std::function<PointerEvent(const PointerEvent&)>;

  // The controller, the view and the clock must outlive this object. adapt may be empty (events pass
  // unchanged); onPen may be empty. rebuild is called whenever the canvas must rebuild itself: on
  // finger downs and ups and when the offset cursor moves.
  CanvasInput(EditorController& controller, CanvasView& view, std::shared_ptr<EditorClock> clock, PenListener onPen,
              Adapt adapt, std::function<void()> rebuild);
  ~CanvasInput();
  CanvasInput(const CanvasInput&) = delete;
  CanvasInput& operator=(const CanvasInput&) = delete;

  const CanvasInputSettings& settings() const { return settings_; }
  void setSettings(CanvasInputSettings settings) { settings_ = std::move(settings); }

  // One down, move, hover, up or cancel event of a mouse, pen, finger or trackpad.
  void pointer(const PointerEvent& event, const CanvasKeys& keys);
  // The window system gave up every touch at once (Qt's touch cancel names no points): each live
  // finger is cancelled as if its own cancel event had come.
  void cancelFingers(const CanvasKeys& keys);
  // A scroll of the wheel or the trackpad; delta is the scroll amount (positive y scrolls down, that is,
  // the wheel turned toward the user).
  void scroll(QPointF at, QPointF delta, const CanvasKeys& keys);
  // A one-off zoom by the factor scale about the point.
  void scale(QPointF at, double scale);
  // A trackpad pan-zoom gesture: its start, then updates with the pan since the last update and the
  // scale since the start.
  void panZoomStart();
  void panZoomUpdate(QPointF at, QPointF panDelta, double scale);
  // The mouse left the canvas area: no hover cell, whatever the settings.
  void mouseLeft();
  // A pencil hovering as the tablet host reports it: where in the canvas area (none while the canvas is
  // not laid out), its tilt and azimuth in degrees when known, and whether the hover has ended.
  void pencilHover(std::optional<QPointF> at, std::optional<double> tiltDeg, std::optional<double> azimuthDeg,
                   bool ended);
  // The canvas leaves the screen: the long press is cancelled and a stroke still running is ended
  // (committed) right after the current event, if it is still running then.
  void detach();

  // Where the offset crosshair is drawn, or none.
  const std::optional<QPointF>& cursorPoint() const { return cursor_; }

 private:
  enum class Mode { none, draw, pan, pinch };
  struct PendingTap {
    EditorTool tool;
    PixelPoint cell;
  };

  void penOrMouseDown(const PointerEvent& event, const CanvasKeys& keys);
  void penOrMouseMove(const PointerEvent& event);
  void penOrMouseUp(const PointerEvent& event);
  void hover(const PointerEvent& event);
  void startStroke(const PointerEvent& event, QPointF at, std::optional<EditorTool> override, const CanvasKeys& keys);
  void drawMove(QPointF at);
  void panFrom(int pointer, QPointF at);

  void fingerDown(const PointerEvent& event, const CanvasKeys& keys);
  void fingerMove(const PointerEvent& event);
  void fingerUp(const PointerEvent& event, const CanvasKeys& keys);
  void startPinch();
  void gestureEnd(const CanvasKeys& keys);
  void armLongPress();
  void longPressFired();
  QPointF drawingPoint(QPointF finger) const;
  void setHoverCell(QPointF at);

  EditorController& controller_;
  CanvasView& view_;
  std::shared_ptr<EditorClock> clock_;
  PenListener onPen_;
  Adapt adapt_;
  std::function<void()> rebuild_;
  CanvasInputSettings settings_;

  Mode mode_ = Mode::none;
  std::optional<int> active_;
  std::map<int, QPointF> touches_;
  std::map<int, QPointF> touchStarts_;
  bool penDown_ = false;
  std::optional<std::int64_t> penUpMs_;
  std::optional<std::int64_t> penHoverMs_;
  QPointF penHoverAt_;
  QPointF panAnchor_;
  double pinchSpan_ = 0;
  double pinchZoom_ = 1;
  int mostFingers_ = 0;
  std::optional<std::int64_t> gestureStartMs_;
  bool movedFar_ = false;
  std::optional<PendingTap> pendingTap_;
  std::unique_ptr<EditorTimer> longPress_;
  std::optional<QPointF> cursor_;
};

}  // namespace quorvel
