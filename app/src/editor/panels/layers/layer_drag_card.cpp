/*
 * Paints a floating card inside a widget that is larger than the card, the margin being room for
 * the shadow. moveCardTo and cardTopLeft both allow for that margin, so callers deal only with the
 * card's own corner. paintEvent draws the card at the same offset, so the three must change
 * together.
 */
#include "app/src/editor/panels/layers/layer_drag_card.h"

#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {

// Room around the card for its shadow (blur 20, 6 down).
constexpr int kShadow = 20;
constexpr int kShadowDrop = 6;
constexpr int kShadowAlpha = 115;  // black at 45 %

}  // namespace

LayerDragCard::LayerDragCard(const QString& text, QWidget* window) : QWidget(window), text_(text) {
  setObjectName(QStringLiteral("layer-drag-card"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
  // 220 + 40 = 260 wide and 40 + 40 + 6 = 86 high; the extra 6 holds the lowered shadow.
  resize(kWidth + 2 * kShadow, kHeight + 2 * kShadow + kShadowDrop);
  raise();
  show();
}

void LayerDragCard::moveCardTo(QPoint topLeft) {
  // move works in the parent's coordinates, so the window passed to the constructor must not be
  // null.
  move(parentWidget()->mapFromGlobal(topLeft) - QPoint(kShadow, kShadow));
}

QPoint LayerDragCard::cardTopLeft() const { return mapToGlobal(QPoint(kShadow, kShadow)); }

void LayerDragCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF card(kShadow, kShadow, kWidth, kHeight);
  // The blur as rings of falling alpha around the card moved down.
  painter.setPen(Qt::NoPen);
  constexpr int kRings = 10;
  // Each ring has the same alpha, 115 / 12 = 9 in integers. The rings overlap, so the shade builds
  // up towards the card; the widest, i = 10, reaches 10 pixels past it on each side.
  for (int i = kRings; i >= 1; --i) {
    const double spread = kShadow * i / double(kRings);
    painter.setBrush(QColor(0, 0, 0, kShadowAlpha / (kRings + 2)));
    painter.drawRoundedRect(card.translated(0, kShadowDrop).adjusted(-spread / 2, -spread / 2, spread / 2, spread / 2),
                            8 + spread / 2, 8 + spread / 2);
  }
  QvPainting::roundedBox(painter, card.adjusted(0.5, 0.5, -0.5, -0.5), 8, QColor(QvColors::raised), QColor(QvColors::accent));
  QvText::draw(painter, card.adjusted(12, 0, -8, 0), text_, QvType::bodySmall(), QColor(QvColors::textStrong),
               QvTextOptions::oneLine());
}

}  // namespace quorvel
