#pragma once
// One continuous slider of the colour tab's HSV mix: a 4 px track over 0..maximum with an accent active
// part and a round thumb of radius 7. A press or drag reports the value under the pointer (unrounded);
// the slider shows only the value it is given.

#include <functional>

#include <QWidget>

namespace quorvel {

class MixSlider final : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kThumbRadius = 7;

  MixSlider(const QString& label, double maximum, std::function<void(double)> onChanged, QWidget* parent = nullptr);

  void setValue(double value);
  double value() const { return value_; }
  double maximum() const { return maximum_; }
  // The value at x (widget coordinates), clamped to 0..maximum.
  double valueAt(double x) const;
  // Where value sits, in widget coordinates.
  double xOf(double value) const;

  QSize sizeHint() const override { return {160, 32}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QString label_;
  double maximum_;
  double value_ = 0;
  std::function<void(double)> onChanged_;
};

}  // namespace quorvel
