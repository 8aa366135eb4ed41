/*
 * Draws one glyph bitmap as a grid of square cells and turns the left button's presses, moves and
 * releases into cell callbacks. The widget does not change the bitmap itself: a callback edits it
 * elsewhere, and the result comes back through setBitmap, which compares it with the copy kept
 * here. The fixed size follows the bitmap's, so pixels and cells convert by kCell alone.
 */
#include "app/src/screens/pixel_font/glyph_editor.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "design/src/qv_colors.h"

namespace quorvel {

GlyphEditor::GlyphEditor(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("glyph-editor"));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
}

void GlyphEditor::setBitmap(const GlyphBitmap& bitmap, bool showBaseline) {
  if (bitmap == bitmap_ && showBaseline == showBaseline_) return;
  const bool resized = bitmap.width() != bitmap_.width() || bitmap.height() != bitmap_.height();
  bitmap_ = bitmap.copy();
  showBaseline_ = showBaseline;
  setAccessibleName(QStringLiteral("Lưới glyph %1 × %2").arg(bitmap_.width()).arg(bitmap_.height()));
  if (resized) {
    setFixedSize(sizeHint());
    updateGeometry();
  }
  update();
}

void GlyphEditor::setActions(CellAction onStart, CellAction onDrag, std::function<void()> onEnd) {
  onStart_ = std::move(onStart);
  onDrag_ = std::move(onDrag);
  onEnd_ = std::move(onEnd);
}

QSize GlyphEditor::sizeHint() const { return {bitmap_.width() * kCell, bitmap_.height() * kCell}; }

std::optional<QPoint> GlyphEditor::cellAt(QPointF point) const {
  // floor, not a plain cast: x = -10 gives -0.23, which a cast would turn into column 0 but floor
  // turns into -1, rejected below. x = 100 gives column 2.
  const int x = static_cast<int>(std::floor(point.x() / kCell));
  const int y = static_cast<int>(std::floor(point.y() / kCell));
  if (x < 0 || y < 0 || x >= bitmap_.width() || y >= bitmap_.height()) return std::nullopt;
  return QPoint(x, y);
}

void GlyphEditor::paintEvent(QPaintEvent*) {
  ++paintCount_;
  QPainter painter(this);
  const QColor outline = QvColors::withAlpha(QvColors::inset, 204);
  for (int y = 0; y < bitmap_.height(); ++y) {
    for (int x = 0; x < bitmap_.width(); ++x) {
      const QRect cell(x * kCell, y * kCell, kCell, kCell);
      const QRgb fill = bitmap_.get(x, y) ? kSet : ((x + y) % 2 == 1 ? kEmptyOdd : kEmptyEven);
      painter.fillRect(cell, QColor::fromRgba(fill));
      painter.setPen(QPen(outline, 1));
      // A 1 px pen draws a rectangle one pixel wider and taller than its size, so the shrink keeps
      // the outline inside its own cell.
      painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
  }
  // Painted last, over the bottom row's outlines.
  if (showBaseline_) painter.fillRect(QRect(0, height() - 2, width(), 2), QColor::fromRgba(kBaseline));
}

void GlyphEditor::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  pressed_ = true;
  if (const auto cell = cellAt(event->position()); cell && onStart_) {
    const CellAction act = onStart_;  // the action may replace the actions
    act(cell->x(), cell->y());
  }
}

void GlyphEditor::mouseMoveEvent(QMouseEvent* event) {
  // Moves with only another button held paint nothing.
  if (!pressed_) return;
  if (const auto cell = cellAt(event->position()); cell && onDrag_) {
    // Copied as in the press, since a drag may also lead to setActions.
    const CellAction act = onDrag_;
    act(cell->x(), cell->y());
  }
}

void GlyphEditor::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return event->ignore();
  pressed_ = false;
  if (const auto act = onEnd_) act();
}

}  // namespace quorvel
