/*
 * Paints the block mark, optionally followed by a wordmark, and fixes the widget's size to fit
 * both. The constructor takes that size from sizeHint(), which measures the text with the same
 * style that paintEvent() draws it in, so the two must stay in step. paintMark() is static and
 * needs only a painter, so the mark can also be drawn without the widget.
 */
#include "design/src/widgets/qv_logo.h"

#include <QPainter>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"

namespace {

constexpr int kGrid = 7;
constexpr double kWordmarkGap = 10;

QvTextStyle wordmarkStyle(double size) {
  return QvType::mono().withSize(static_cast<int>(std::lround(size))).withWeight(700).withColor(QColor(QvColors::textStrong));
}

}  // namespace

const std::array<QRect, 6>& QvLogo::blocks() {
  // A stylised "Q" of blocks: the ring of four sides and the tail, with the highlight pixel.
  static const std::array<QRect, 6> grid{
      QRect(1, 0, 5, 1),  // top
      QRect(0, 1, 1, 5),  // left
      QRect(6, 1, 1, 4),  // right
      QRect(1, 6, 4, 1),  // bottom
      QRect(4, 4, 3, 3),  // tail
      QRect(2, 2, 2, 2),  // highlight (textStrong)
  };
  return grid;
}

void QvLogo::paintMark(QPainter& painter, double size) {
  // A side of 28 makes each grid cell 4 px; sides that are not multiples of 7 give fractional
  // cells.
  const double unit = size / kGrid;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const auto& all = blocks();
  for (size_t i = 0; i < all.size(); ++i) {
    const QRect& b = all[i];
    // The colour is chosen by position, so the highlight must stay last in blocks().
    const QColor color(i + 1 == all.size() ? QvColors::textStrong : QvColors::accent);
    painter.fillRect(QRectF(b.x() * unit, b.y() * unit, b.width() * unit, b.height() * unit), color);
  }
  painter.restore();
}

QvLogo::QvLogo(double size, bool showWordmark, double wordmarkSize, QWidget* parent)
    : QWidget(parent), size_(size), showWordmark_(showWordmark), wordmarkSize_(wordmarkSize) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setAccessibleName(QStringLiteral("Quorvel"));
  setFixedSize(sizeHint());
}

QSize QvLogo::sizeHint() const {
  const int side = static_cast<int>(std::ceil(size_));
  if (!showWordmark_) return {side, side};
  const QvTextStyle style = wordmarkStyle(wordmarkSize_);
  const QSizeF text = QvText::measure(QStringLiteral("Quorvel"), style);
  // The text width is added before rounding up, so that fractions of the mark and the text share
  // one rounding.
  return {static_cast<int>(std::ceil(size_ + kWordmarkGap + text.width())),
          std::max(side, static_cast<int>(std::ceil(text.height())))};
}

void QvLogo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.translate(0, (height() - size_) / 2.0);
  paintMark(painter, size_);
  // Undoes the vertical centring of the mark; the text rectangle below already spans the full
  // widget height.
  painter.resetTransform();
  if (!showWordmark_) return;
  QvText::draw(painter, QRectF(size_ + kWordmarkGap, 0, width() - size_ - kWordmarkGap + 1, height()),
               QStringLiteral("Quorvel"), wordmarkStyle(wordmarkSize_), QvTextOptions::oneLine().uncut());
}
