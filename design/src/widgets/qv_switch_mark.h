#pragma once
// The switch of the on/off rows: a 40 × 24 pill, `accent` when on and `border` when off, its 18 px knob
// in `inset` at the right end when on. A change slides over 120 ms (at once when motion is reduced). It
// takes no input of its own; the row around it does.

#include <QVariantAnimation>
#include <QWidget>

class QvSwitchMark : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kAnimationMs = 120;

  explicit QvSwitchMark(bool on, QWidget* parent = nullptr);

  void setOn(bool on);
  bool isOn() const { return on_; }
  // 0 for off, 1 for on, in between while sliding.
  double position() const { return position_; }

  QSize sizeHint() const override { return {40, 24}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool on_;
  double position_;
  QVariantAnimation slide_;
};
