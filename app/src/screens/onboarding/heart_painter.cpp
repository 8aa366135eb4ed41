/*
 * Paints an 8 × 8 letter pattern cell by cell, scaled to the requested side. The two patterns are
 * function-local statics, so the address a HeartPainter keeps stays valid and can serve as the
 * pattern's identity.
 */
#include "app/src/screens/onboarding/heart_painter.h"

#include <QPainter>

#include "design/src/qv_colors.h"

namespace quorvel::detail {

namespace {

constexpr QRgb kRed = 0xFFB13E53;
constexpr QRgb kWhite = 0xFFF4F4F4;

}  // namespace

const HeartPainter::Rows& HeartPainter::heart() {
  static const Rows rows = {".rr..rr.", "rrrrrrrr", "rwrrrrrr", "rrrrrrrr",
                            ".rrrrrr.", "..rrrr..", "...rr...", "........"};
  return rows;
}

const HeartPainter::Rows& HeartPainter::loweredHeart() {
  static const Rows rows = {"........", ".rr..rr.", "rrrrrrrr", "rwrrrrrr",
                            ".rrrrrr.", "..rrrr..", "...rr...", "........"};
  return rows;
}

void HeartPainter::paint(QPainter& painter, double side) const {
  const double cell = side / 8.0;
  const QPen gridLine(QvColors::withAlpha(QvColors::inset, 0x99), 0.5);
  painter.save();
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      const QRectF box(j * cell, i * cell, cell, cell);
      const char letter = (*rows_)[i][j];
      std::optional<QColor> fill;
      // The open cell is tested first and so overrides its letter; QPoint takes the column j
      // before the row i.
      if (hole_ && *hole_ == QPoint(j, i)) {
        fill = QColor(QvColors::raised);
      } else if (letter == '.') {
        // Without the grid an empty cell is not filled, so whatever lies behind the heart shows
        // through.
        if (grid_) fill = QColor((i + j) % 2 ? QvColors::raised : QvColors::checker);
      } else {
        fill = QColor(letter == 'w' ? kWhite : kRed);
      }
      if (fill) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(box, *fill);
      }
      if (grid_) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(gridLine);
        painter.setBrush(Qt::NoBrush);
        // Half of the 0.5 pen width, which keeps the line inside its own cell.
        painter.drawRect(box.adjusted(0.25, 0.25, -0.25, -0.25));
      }
    }
  }
  painter.restore();
}

}  // namespace quorvel::detail
