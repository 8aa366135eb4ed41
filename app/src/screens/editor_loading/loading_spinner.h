#pragma once
// The loading card's spinner: a 3 × 3 grid of rounded squares whose eight outer squares show a comet
// going round clockwise once every 960 ms. Under reduced motion it stands still.

#include <QWidget>

class QVariantAnimation;

namespace quorvel {

class LoadingSpinner : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSide = 60;
  static constexpr int kTurnMs = 960;
  static constexpr int kRing = 8;

  explicit LoadingSpinner(QWidget* parent = nullptr);
  ~LoadingSpinner() override;

  QVariantAnimation* animation() const { return animation_; }
  // The head of the comet: floor(8 × the animation's value).
  int step() const;
  // The grid cell (0..8, row-major) of ring position b, clockwise from the top-left.
  static int cellOf(int ringPosition);
  // How far behind the head ring position b is: (step − b) mod 8; 0 is the head.
  static int trailOf(int step, int ringPosition);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void syncAnimation();

  QVariantAnimation* animation_ = nullptr;
};

}  // namespace quorvel
