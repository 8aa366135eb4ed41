#pragma once
// The drawing surface of the editor screen: it fills the canvas area, tells the view the area's size,
// paints through the canvas painter from the image cache, and turns every pen, mouse, touch, wheel and
// trackpad event into editing through its CanvasInput. Its key is "pixel-canvas".
//
// "Rebuilding" (the rebuilt signal) means taking in new settings or a new offset cursor; it happens on
// finger downs and ups, offset-cursor moves and settings changes only. Hover and stroke moves reach the
// screen through the controller's pulse, zooms and pans through the view.

#include <memory>
#include <optional>

#include <QWidget>

#include "app/src/editor/canvas/canvas_input.h"
#include "app/src/editor/canvas/canvas_input_settings.h"
#include "app/src/editor/canvas/space_key_watch.h"
#include "app/src/platform/ipad_events.h"

class QMouseEvent;
class QNativeGestureEvent;
class QTouchEvent;

namespace quorvel {

class CanvasView;
class EditorClock;
class EditorController;
class EditorImages;

class PixelCanvas final : public QWidget {
  Q_OBJECT

 public:
  // The controller, the view and the image cache must outlive the canvas. adapt rewrites every pointer
  // event before anything else (the tablet holder's adapt); empty passes them unchanged.
  PixelCanvas(EditorController& controller, CanvasView& view, EditorImages& images, CanvasInputSettings settings,
              std::shared_ptr<EditorClock> clock, CanvasInput::PenListener onPen, CanvasInput::Adapt adapt = {},
              QWidget* parent = nullptr);
  ~PixelCanvas() override;

  void setSettings(CanvasInputSettings settings);
  const CanvasInputSettings& settings() const { return input_.settings(); }
  // A pencil hovering over the window, as the tablet host reports it (window coordinates).
  void penHover(const PencilHover& hover);
  // Where the offset crosshair is drawn, or none.
  const std::optional<QPointF>& cursorPoint() const { return input_.cursorPoint(); }

  QSize sizeHint() const override { return {320, 320}; }

 signals:
  void rebuilt();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void tabletEvent(QTabletEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void rebuild();
  // Tells the view the device grid this widget is drawn on.
  void syncDeviceGrid();
  void mouse(QMouseEvent* event);
  void touch(QTouchEvent* event);
  void nativeGesture(QNativeGestureEvent* event);

  EditorController& controller_;
  CanvasView& view_;
  EditorImages& images_;
  SpaceKeyWatch space_;
  CanvasInput input_;
  bool laidOut_ = false;
  bool inPanZoom_ = false;
  double panZoomScale_ = 1;
};

}  // namespace quorvel
