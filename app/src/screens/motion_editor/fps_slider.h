#pragma once
// The frame-rate slider of the motion editor: 2..24 in whole steps, a 4 px track with the accent active
// part and a round thumb. Dragging reports each new value through onChanged and nothing else; letting go
// reports the value through onReleased, which is when the document changes. The keys step it as every
// slider's do (QvSlider::keySteps), each step counting as a release; Tab's focus shows the ring.

#include <functional>

#include <QWidget>

namespace quorvel {

class FpsSlider final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMin = 2;
  static constexpr int kMax = 24;
  static constexpr int kHeight = 32;

  explicit FpsSlider(QWidget* parent = nullptr);

  void setOnChanged(std::function<void(double)> onChanged) { onChanged_ = std::move(onChanged); }
  void setOnReleased(std::function<void(double)> onReleased) { onReleased_ = std::move(onReleased); }
  // Shown clamped to 2..24; ignored while a drag is running, whose value is the one shown.
  void setValue(double value);
  double value() const { return value_; }
  bool isDragging() const { return dragging_; }
  // The whole value under x in the widget.
  double valueAt(double x) const;
  // Where value sits, in widget x.
  double positionOf(double value) const;

  QSize sizeHint() const override { return {160, kHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void dragTo(double x);

  double value_ = kMin;
  bool dragging_ = false;
  std::function<void(double)> onChanged_;
  std::function<void(double)> onReleased_;
};

}  // namespace quorvel
