#pragma once
// The large grid of one glyph or mark: 44 px a cell, set cells light, empty cells a checkerboard, each
// outlined, and for a glyph the baseline bar along the bottom. The pointer paints: a press on a cell
// starts a stroke (onStart), each move over a cell continues it (onDrag), the release ends it (onEnd); a
// press outside the grid starts nothing, and a tap is a press and a release. It shows only the bitmap it
// is given.

#include <functional>
#include <optional>

#include <QPoint>
#include <QWidget>

#include "core/src/game/font/glyph_bitmap.h"

namespace quorvel {

class GlyphEditor final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kCell = 44;
  static constexpr QRgb kSet = 0xFFE6E9EF;
  static constexpr QRgb kEmptyOdd = 0xFF262A31;
  static constexpr QRgb kEmptyEven = 0xFF2C313A;
  static constexpr QRgb kBaseline = 0xFFE5C07B;

  using CellAction = std::function<void(int x, int y)>;

  explicit GlyphEditor(QWidget* parent = nullptr);

  // Repaints only when the bitmap or the flag differ by value.
  void setBitmap(const GlyphBitmap& bitmap, bool showBaseline);
  void setActions(CellAction onStart, CellAction onDrag, std::function<void()> onEnd);
  const GlyphBitmap& bitmap() const { return bitmap_; }
  bool showsBaseline() const { return showBaseline_; }
  // The cell under a point, or none outside the grid.
  std::optional<QPoint> cellAt(QPointF point) const;
  int paintCount() const { return paintCount_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  GlyphBitmap bitmap_{1, 1};
  bool showBaseline_ = false;
  bool pressed_ = false;
  CellAction onStart_;
  CellAction onDrag_;
  std::function<void()> onEnd_;
  int paintCount_ = 0;
};

}  // namespace quorvel
