#pragma once
// The editor screen's two ring menus: which one is open (never both), where it is centred, and the tool
// a pencil swap left. It turns pencil gestures into their actions under the user's pencil settings and
// shows the open ring in the canvas stack. UI thread only.

#include <functional>
#include <optional>

#include <QObject>
#include <QPointF>

#include "app/src/data/settings/app_settings.h"
#include "app/src/editor/rings/pencil_gestures.h"

class QWidget;

namespace quorvel {

class EditorController;

class RingMenus final : public QObject {
  Q_OBJECT

 public:
  // The area the rings cover (the canvas stack); none while the editor has none.
  using AreaOf = std::function<QWidget*()>;
  // Puts a ring in the area, taking ownership, or with null takes the shown one away.
  using ShowRing = std::function<void(QWidget* ring)>;

  RingMenus(AreaOf area, ShowRing showRing, QObject* parent);

  bool colorWheelOpen() const { return colorWheelOpen_; }
  bool toolRingOpen() const { return toolRingOpen_; }
  bool anyOpen() const { return colorWheelOpen_ || toolRingOpen_; }
  // In the canvas stack's coordinates; none centres the ring.
  const std::optional<QPointF>& center() const { return center_; }
  const ToolSwap& toolSwap() const { return swap_; }

  // Closes the tool ring and flips the colour wheel, centred at center.
  void toggleColorWheel(std::optional<QPointF> center);
  // Closes the colour wheel and flips the tool ring, centred at center.
  void toggleToolRing(std::optional<QPointF> center);
  void close();

  // Carries out the gesture's action on the controller. The ring opens at the gesture's hover point when
  // that lies on the canvas stack, else centred.
  void onPencil(const PencilGesture& gesture, EditorController& controller, PencilDoubleTap doubleTap,
                PencilSqueeze squeeze);

  // The window point in the stack's coordinates when the stack is shown and holds it; none otherwise.
  static std::optional<QPointF> localPoint(const QWidget* stack, std::optional<QPointF> windowPoint);

 private:
  // Puts the open ring (or none) in the area.
  void show();

  AreaOf area_;
  ShowRing showRing_;
  bool colorWheelOpen_ = false;
  bool toolRingOpen_ = false;
  std::optional<QPointF> center_;
  ToolSwap swap_;
};

}  // namespace quorvel
