#pragma once
// The application's mark as the splash screen draws it: a 12 × 12 grid of which 63 cells are coloured,
// painted cell by cell in reading order while the boot runs.

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

namespace quorvel {

class SplashLogo {
 public:
  SplashLogo() = delete;

  static constexpr int kGrid = 12;
  static constexpr int kCellPx = 20;  // on the 240 × 240 canvas
  static constexpr int kColouredCells = 63;

  // The pattern, top row first: "." empty, "b" accent, "w" accentHover, "e" textMuted, "y" textStrong.
  static const std::array<const char*, kGrid>& pattern();
  // The colour of a pattern letter; none for ".".
  static std::optional<QColor> colourOf(char letter);
  // Indices r × 12 + c of the coloured cells in painting order: row by row, left to right.
  static const std::vector<int>& order();
};

namespace detail {

// Paints the first count cells of SplashLogo::order on a 240 × 240 canvas, and the thin grid of every
// cell. Repaints only when count changes.
class LogoPainter : public QWidget {
  Q_OBJECT

 public:
  explicit LogoPainter(QWidget* parent = nullptr);

  void setCount(int count);
  int count() const { return count_; }
  int paintCount() const { return paints_; }

  QSize sizeHint() const override { return {240, 240}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int count_ = 0;
  int paints_ = 0;
};

}  // namespace detail

}  // namespace quorvel
