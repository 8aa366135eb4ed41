/*
 * Draws one timeline cel and keeps the values it is drawn from. CelDot stores the cel and the
 * current flag, and its inner Face reads them back at paint time, so a change needs only a
 * repaint. The painting goes from back to front: link bars, then the dot, then the offset mark.
 */
#include "app/src/screens/timeline/cel_dot.h"

#include <QPainter>

#include "design/src/qv_colors.h"

namespace quorvel {

namespace {
constexpr double kDotWidth = 44;
constexpr double kLayerDot = 18;
constexpr double kGroupDot = 10;
constexpr double kRadius = 5;
constexpr double kLinkedLine = 1.5;
constexpr double kBarHeight = 4;
constexpr double kBarBefore = 33;   // from the cell's left edge
constexpr double kBarAfter = 39;    // ends 6 beyond the right edge, across the gap to the next cell
constexpr double kBarReach = 6;
constexpr double kOffsetMark = 7;
constexpr double kOffsetInset = 8;
// Dots with pixels: slate for layers, grey for groups; an empty linked dot keeps a dark fill.
constexpr QRgb kLayerFill = QvColors::textDisabled;
constexpr QRgb kGroupFill = QvColors::border;
constexpr QRgb kEmptyLinkedFill = QvColors::inset;
}  // namespace

class CelDot::Face final : public QWidget {
 public:
  explicit Face(CelDot* dot) : dot_(dot) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kWidth, kHeight);
  }
  QSize sizeHint() const override { return {kWidth, kHeight}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TimelineCel& cel = dot_->cel_;
    const bool linked = cel.linkedPrevious || cel.linkedNext;
    const QColor purple(QvColors::secondary);
    const double dotHeight = dot_->isGroup_ ? kGroupDot : kLayerDot;
    const double mid = height() / 2.0;
    painter.setPen(Qt::NoPen);
    // Both bars reach the middle of the cell, x = 33 of 66, and lie 20 to 24 down. They come
    // before the dot so that it covers their inner ends; an empty linked dot has an opaque brush
    // for this, since the bars would show through an unfilled one.
    painter.setBrush(purple);
    if (cel.linkedPrevious) painter.drawRect(QRectF(0, mid - kBarHeight / 2, kBarBefore, kBarHeight));
    if (cel.linkedNext) {
      painter.drawRect(QRectF(width() + kBarReach - kBarAfter, mid - kBarHeight / 2, kBarAfter, kBarHeight));
    }
    QRectF dot((width() - kDotWidth) / 2, mid - dotHeight / 2, kDotWidth, dotHeight);
    if (cel.filled) {
      // The current frame's accent wins over the layer and group colours, but only a filled dot
      // shows it; an empty one looks the same on any frame.
      const QColor fill(dot_->current_ ? QvColors::accent : dot_->isGroup_ ? kGroupFill : kLayerFill);
      painter.setBrush(fill);
      painter.setPen(linked ? QPen(purple, kLinkedLine) : Qt::NoPen);
    } else {
      painter.setBrush(linked ? QBrush(QColor(kEmptyLinkedFill)) : Qt::NoBrush);
      painter.setPen(QPen(linked ? purple : QColor(QvColors::border), 1));
    }
    // A stroke is centred on its path, so the box shrinks by half the pen width to keep the
    // outline within 44 wide: a linked filled dot has a 1.5 pen and moves in 0.75 on each side.
    // The style is tested first because a pen without a style still reports a width.
    const double inset = painter.pen().style() == Qt::NoPen ? 0 : painter.pen().widthF() / 2;
    dot.adjust(inset, inset, -inset, -inset);
    painter.drawRoundedRect(dot, kRadius, kRadius);
    if (cel.hasOffset) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(QvColors::warning));
      // Spans x 51 to 58 and y 8 to 15. A layer's dot covers x 11 to 55 from y 13 down, so the
      // mark overlaps its top right corner and has to be drawn last; a group's dot starts at y 17,
      // below it.
      painter.drawEllipse(QRectF(width() - kOffsetInset - kOffsetMark, kOffsetInset, kOffsetMark, kOffsetMark));
    }
  }

 private:
  CelDot* dot_;
};

CelDot::CelDot(bool isGroup, QWidget* parent) : PressTile(parent), isGroup_(isGroup) {
  setMinSize({0, 0});
  setSelected(false);
  face_ = new Face(this);
  setContent(face_);
}

void CelDot::setCel(const TimelineCel& cel, bool current) {
  // An unchanged cel costs no repaint. The label test lets the first call through even when it
  // brings a cel equal to the default one, which would otherwise leave the dot without a label.
  if (cel == cel_ && current == current_ && !semanticLabel().isEmpty()) return;
  cel_ = cel;
  current_ = current;
  setSemanticLabel(cel.label);
  setSelected(current);
  face_->update();
}

}  // namespace quorvel
