/*
 * Paints the picture in coordinates that start at the canvas square's top-left corner. The widget
 * is larger than the square so that the pencil, painted last and over the rest, is not clipped
 * where it sticks out.
 */
#include "app/src/screens/gallery/empty_art.h"

#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/widgets/qv_checkerboard.h"

namespace quorvel {

namespace {
constexpr int kCell = 24;
constexpr double kPencil = 96;
constexpr QPointF kPencilAt(112, -12);  // may stick out of the canvas square
// The pencil reaches above and right of the square: the widget is that much larger.
constexpr int kOverTop = 12;
// The pencil ends at 112 + 96 = 208, which is 16 px past the 192 px square; the widget is thus 208
// × 204.
constexpr int kOverRight = 112 + 96 - EmptyArt::kSide;
constexpr double kPencilStroke = 0.9;
}  // namespace

EmptyArt::EmptyArt(QWidget* parent) : QWidget(parent) {
  setFixedSize(kSide + kOverRight, kSide + kOverTop);
  setAccessibleName(kLabel);
}

void EmptyArt::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.translate(0, kOverTop);
  QvCheckerPainter(kCell, QColor::fromRgba(QvColors::checker), QColor::fromRgba(QvColors::raised))
      .paint(painter, QSizeF(kSide, kSide));
  painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
  painter.setBrush(Qt::NoBrush);
  // The half-pixel inset centres the 1 px pen on the outermost pixels, so the border stays inside
  // the square.
  painter.drawRect(QRectF(0.5, 0.5, kSide - 1, kSide - 1));
  const QColor accent = QColor::fromRgba(QvColors::accent);
  painter.fillRect(QRectF(72, 96, kCell, kCell), accent);
  painter.setPen(QPen(accent, 2));
  // The 2 px pen reaches 1 px to each side of this 22 px outline, so it fills exactly the cell
  // from (96, 72) to (120, 96), diagonally above the filled one.
  painter.drawRect(QRectF(97, 73, kCell - 2, kCell - 2));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(kPencilAt);
  QvIconPainter(QvIcons::pencilArt(), accent, kPencilStroke).paint(painter, QSizeF(kPencil, kPencil));
}

}  // namespace quorvel
