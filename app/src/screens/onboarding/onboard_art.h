#pragma once
// The picture of an onboarding page in its 520 × 520 rounded box: the pen filling the open cell of a
// heart (page 0), the pen and eraser cards with the switching gesture (page 1), and four heart frames
// leading to the engines (page 2 and any other). Painted as one picture, scaled down to fit the widget
// and centred in it; hidden from accessibility, the page's texts say the same.

#include <QString>
#include <QWidget>

class QPainter;

namespace quorvel {

class OnboardArt : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSide = 520;

  OnboardArt(int step, QString gesture, QWidget* parent = nullptr);

  void setStep(int step);
  int step() const { return step_; }
  const QString& gesture() const { return gesture_; }

  QSize sizeHint() const override { return {kSide, kSide}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintDrawArt(QPainter& painter) const;
  void paintSwapArt(QPainter& painter) const;
  void paintFramesArt(QPainter& painter) const;

  int step_;
  QString gesture_;
};

}  // namespace quorvel
