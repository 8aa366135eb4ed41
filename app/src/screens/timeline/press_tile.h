#pragma once
// A tap area of the timeline grid that also answers a long press (500 ms without moving away) and a
// secondary click, each with the pointer's global position; the release that ends a long press taps
// nothing. While a long press holds, later moves and the release are reported too, for a drag.

#include <functional>

#include <QPoint>
#include <QTimer>

#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class PressTile : public QvTapArea {
  Q_OBJECT

 public:
  explicit PressTile(QWidget* parent = nullptr);

  void setOnLongPress(std::function<void(QPoint)> onLongPress) { onLongPress_ = std::move(onLongPress); }
  void setOnSecondary(std::function<void(QPoint)> onSecondary) { onSecondary_ = std::move(onSecondary); }
  // Moves and the release after a long press, by global position.
  void setOnHeldMove(std::function<void(QPoint)> onMove) { onHeldMove_ = std::move(onMove); }
  void setOnHeldRelease(std::function<void(QPoint)> onRelease) { onHeldRelease_ = std::move(onRelease); }
  bool isHeld() const { return held_; }

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void longPressed();

  std::function<void(QPoint)> onLongPress_;
  std::function<void(QPoint)> onSecondary_;
  std::function<void(QPoint)> onHeldMove_;
  std::function<void(QPoint)> onHeldRelease_;
  QTimer longPress_;
  QPoint pressGlobal_;
  bool held_ = false;
};

}  // namespace quorvel
