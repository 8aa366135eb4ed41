/*
 * Paints a rounded accent frame with centred hint text over whatever lies beneath the widget,
 * whose background stays translucent.
 */
#include "app/src/desktop/drop_overlay.h"

#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"

namespace quorvel {

namespace {

constexpr int kInset = 8;
constexpr double kBorder = 2;
constexpr double kRadius = 12;
constexpr double kFillOpacity = 0.08;

}  // namespace

DropOverlay::DropOverlay(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("drop-overlay"));
  setAccessibleName(kText);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
  // An explicitly hidden child stays hidden when its parent is shown, so the frame does not appear
  // with the window.
  hide();
}

void DropOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The border is drawn inside the inset frame.
  const QRectF frame = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
  // A pen is centred on its path: moving the path in by 1, half the border, keeps the outer edge
  // exactly 8 from the widget's edge.
  const QRectF stroke = frame.adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);
  QColor fill = QColor::fromRgba(QvColors::accent);
  // Changes the fill's copy alone; the border keeps the accent's own opacity.
  fill.setAlphaF(kFillOpacity);
  painter.setBrush(fill);
  painter.setPen(QPen(QColor::fromRgba(QvColors::accent), kBorder));
  painter.drawRoundedRect(stroke, kRadius, kRadius);
  QvText::draw(painter, frame, kText, QvType::body(), QColor::fromRgba(QvColors::textStrong),
               QvTextOptions{Qt::AlignCenter});
}

}  // namespace quorvel
