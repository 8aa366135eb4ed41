#pragma once
// A long press on a tap area: a left press held for kLongPressMs without moving away calls the action
// with the press's global position, and the release that ends it taps nothing. A move of the drag
// distance, the release or the area being hidden ends the wait. The watch reads the area's events as an
// event filter, so the area handles its own presses as before.

#include <functional>

#include <QObject>
#include <QPoint>
#include <QTimer>

class QvTapArea;

namespace quorvel {

class LongPress final : public QObject {
  Q_OBJECT

 public:
  // Owned by area. mayStart is asked at each press (a disabled or empty area has no long press).
  LongPress(QvTapArea* area, std::function<bool()> mayStart, std::function<void(QPoint global)> onLongPress);

  bool isWaiting() const { return timer_.isActive(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QvTapArea* area_;
  std::function<bool()> mayStart_;
  std::function<void(QPoint)> onLongPress_;
  QTimer timer_;
  QPoint pressGlobal_;
};

}  // namespace quorvel
