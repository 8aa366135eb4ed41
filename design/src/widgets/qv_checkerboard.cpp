/*
 * Paints a two-colour checker pattern, alone for other painters or as the background of a widget.
 * The painter fills the whole area with the base colour, then lays only the alternate cells over
 * it. The widget hands it the current size on each paint and stretches the child over its whole
 * area on each resize.
 */
#include "design/src/widgets/qv_checkerboard.h"

#include <QPainter>
#include <cmath>

void QvCheckerPainter::paint(QPainter& painter, const QSizeF& size) const {
  painter.save();
  // Antialiasing would blend cell edges that fall between pixels into visible seams.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(QRectF(QPointF(0, 0), size), baseColor_);
  if (cellSize_ > 0 && std::isfinite(cellSize_)) {
    const long columns = static_cast<long>(std::ceil(size.width() / cellSize_));
    const long rows = static_cast<long>(std::ceil(size.height() / cellSize_));
    for (long i = 0; i < rows; ++i) {
      for (long j = (i % 2 == 0) ? 1 : 0; j < columns; j += 2) {
        const double x = j * cellSize_;
        const double y = i * cellSize_;
        // Cuts the last cell at the edge: 20 wide with cells of 8 gives 3 columns, the last 20 -
        // 16 = 4 wide.
        const double w = std::min(cellSize_, size.width() - x);
        const double h = std::min(cellSize_, size.height() - y);
        painter.fillRect(QRectF(x, y, w, h), cellColor_);
      }
    }
  }
  painter.restore();
}

bool QvCheckerPainter::shouldRepaint(const QvCheckerPainter& previous) const {
  return cellSize_ != previous.cellSize_ || cellColor_ != previous.cellColor_ || baseColor_ != previous.baseColor_;
}

QvCheckerboard::QvCheckerboard(double cellSize, QColor cellColor, QColor baseColor, QWidget* child,
                               std::optional<double> width, std::optional<double> height, QWidget* parent)
    : QWidget(parent), painter_(cellSize, cellColor, baseColor), child_(child) {
  if (width) setFixedWidth(static_cast<int>(std::lround(*width)));
  if (height) setFixedHeight(static_cast<int>(std::lround(*height)));
  if (child) child->setParent(this);
}

QSize QvCheckerboard::sizeHint() const { return child_ ? child_->sizeHint() : QSize(0, 0); }

void QvCheckerboard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter_.paint(painter, size());
}

void QvCheckerboard::resizeEvent(QResizeEvent*) {
  if (child_) child_->setGeometry(rect());
}
