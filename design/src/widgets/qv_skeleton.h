#pragma once
// The shimmering placeholder block of loading lists: a `raised` box with a 400 px band of
// `shimmer` sweeping across in absolute pixels every 1300 ms. Under reduced motion the band stops
// where it stands; hidden from accessibility.

#include <QPointer>
#include <QWidget>
#include <optional>

class QVariantAnimation;

class QvSkeleton : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kCycleMs = 1300;

  // A missing side takes the smallest size the surroundings allow.
  QvSkeleton(std::optional<double> width, std::optional<double> height, double radius = 6, QWidget* parent = nullptr);
  ~QvSkeleton() override;

  QVariantAnimation* animation() const { return animation_; }
  // The band's left edge for the animation's position (x0 = t × 800 − 400).
  double bandLeft() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void syncAnimation();

  std::optional<double> width_;
  std::optional<double> height_;
  double radius_;
  QPointer<QVariantAnimation> animation_;
};
