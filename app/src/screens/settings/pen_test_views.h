#pragma once
// The two drawn pieces of the tablet page: the pen test pad, which hands every pointer event over it to
// the page and repaints its grid only when the page's tick moves on (a stroke landed a mark or the pad was
// cleared), and the pressure-curve plot, which draws the curve with the live point and reports drags.

#include <functional>

#include <QWidget>

#include "app/src/data/settings/pen_settings.h"
#include "app/src/data/sync/pen_pad.h"
#include "app/src/platform/pointer_event.h"

namespace quorvel {

class PenPadView : public QWidget {
  Q_OBJECT

 public:
  // The event and its position normalised across the pad (x, y in 0..1 inside it). Must not throw.
  using OnPen = std::function<void(const PointerEvent& event, double x, double y)>;

  explicit PenPadView(QWidget* parent = nullptr);

  void setOnPen(OnPen onPen) { onPen_ = std::move(onPen); }
  // A cancelled pointer ends the stroke without an event of its own. Must not throw.
  void setOnCancel(std::function<void()> onCancel) { onCancel_ = std::move(onCancel); }
  // Shows the pad; repaints only when tick differs from the one shown.
  void setPad(const PenPad* pad, int tick);
  int paintCount() const { return paintCount_; }

  // Ramp entry L of the pad's levels (0 the deep tone, 7 the lightest).
  static QColor levelColor(int level);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void tabletEvent(QTabletEvent* event) override;

 private:
  void hand(const PointerEvent& event);

  const PenPad* pad_ = nullptr;
  int tick_ = -1;
  int paintCount_ = 0;
  OnPen onPen_;
  std::function<void()> onCancel_;
};

// The 180 x 180 plot of the pressure curve: grid, the dashed identity, the curve through its 21 samples
// and the live point at the last raw pressure. A press and every drag report the point under the pointer
// normalised to 0..1 (y from the top).
class PressureCurvePlot : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSize = 180;

  explicit PressureCurvePlot(QWidget* parent = nullptr);

  // Must not throw.
  void setOnDrag(std::function<void(double x, double y)> onDrag) { onDrag_ = std::move(onDrag); }
  // Repaints only when the settings or the raw pressure differ from those shown.
  void setCurve(const PenSettings& settings, double lastRaw);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void drag(QPointF at);

  PenSettings settings_;
  double lastRaw_ = 0;
  bool shown_ = false;
  std::function<void(double, double)> onDrag_;
};

}  // namespace quorvel
