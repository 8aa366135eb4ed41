#pragma once
// A thin progress bar: a known value fills the track from the left; no value sweeps a quarter-wide
// segment across it every 1400 ms on the ease-in-out curve. The sweep animation exists only
// while the value is unknown and motion is allowed; an idle bar holds none.

#include <QColor>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <optional>

class QvProgressBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSweepMs = 1400;

  explicit QvProgressBar(std::optional<double> value, QWidget* parent = nullptr);
  ~QvProgressBar() override;

  void setValue(std::optional<double> value);
  // The value clamped to [0, 1]; none stays none (a NaN counts as 0).
  std::optional<double> shownValue() const;
  void setBarHeight(double height);  // 4 or 6 in use
  void setTrackColor(const QColor& color);
  void setColor(const QColor& color);
  void setRadius(std::optional<double> radius);  // the height when none
  void setSemanticLabel(const QString& label);
  // The accessibility value: the shown value in whole percent ("42%"), empty when indeterminate.
  QString percentText() const;
  // The running sweep, or null.
  QVariantAnimation* animation() const { return animation_; }
  // The painted segment [a, b) along the width (for a known value a = 0).
  std::pair<double, double> segment() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void syncAnimation();

  std::optional<double> value_;
  double height_ = 4;
  QColor trackColor_;
  QColor color_;
  std::optional<double> radius_;
  QPointer<QVariantAnimation> animation_;
};
