#pragma once
// The application's pixel mark on a 7 × 7 grid (five `accent` blocks and one `textStrong`), drawn
// without anti-aliasing, optionally followed by the word "Quorvel". Announced once, as "Quorvel".

#include <QRect>
#include <QWidget>
#include <array>

class QPainter;

class QvLogo : public QWidget {
  Q_OBJECT

 public:
  // size: side of the mark (24 or 28 in use); wordmarkSize 17 in use.
  explicit QvLogo(double size, bool showWordmark = false, double wordmarkSize = 17, QWidget* parent = nullptr);

  // The six blocks of the mark in grid units; the last one is the `textStrong` block.
  static const std::array<QRect, 6>& blocks();
  // Paints the mark at the painter's origin with the given side.
  static void paintMark(QPainter& painter, double size);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double size_;
  bool showWordmark_;
  double wordmarkSize_;
};
