/*
 * Draws a rounded, bordered surface around a child and can turn it into a pressable one. The
 * card's layout holds either the box directly or, while a tap action is set, a tap area that holds
 * the box; setOnTap moves the box between the two places. The box keeps no look of its own: on
 * each paint it asks the card for the fill and line, which depend on the tap area's interaction
 * when there is one.
 */
#include "design/src/widgets/qv_card.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_tap_area.h"

// Paints the surface and lays the child out inside the padding, masked to the rounded shape
// inside the 1 px line (widget masks are not anti-aliased; the line drawn beneath covers the edge).
class QvCard::Box : public QWidget {
 public:
  explicit Box(QvCard* card) : card_(card) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout_ = new QVBoxLayout(this);
    layout_->setSpacing(0);
  }

  QVBoxLayout* column() const { return layout_; }

  void clipChild() {
    QWidget* child = card_->child_;
    if (!child) return;
    const QRectF inner = QRectF(rect()).adjusted(1, 1, -1, -1);
    // One less than the card's radius keeps the inner corner parallel to the outer one: 12 gives
    // 11.
    const double r = QvPainting::cappedRadius(inner, card_->radius_ - 1);
    QPainterPath shape;
    // A mask is in the child's own coordinates: for a child at (16, 16) the shape's corner (1, 1)
    // becomes (-15, -15).
    shape.addRoundedRect(inner.translated(-child->pos()), r, r);
    child->setMask(QRegion(shape.toFillPolygon().toPolygon()));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QvPainting::roundedBox(painter, rect(), card_->radius_, card_->fill(), card_->line());
  }
  void resizeEvent(QResizeEvent*) override { clipChild(); }
  bool event(QEvent* event) override {
    const bool result = QWidget::event(event);
    // New padding can move the child while the box keeps its size, so no resize event would renew
    // the mask.
    if (event->type() == QEvent::LayoutRequest) clipChild();
    return result;
  }

 private:
  QvCard* card_;
  QVBoxLayout* layout_;
};

QvCard::QvCard(QWidget* child, QWidget* parent) : QWidget(parent), child_(child), color_(QvColors::raised) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  box_ = new Box(this);
  box_->column()->setContentsMargins(padding_);
  if (child) box_->column()->addWidget(child);
  outer->addWidget(box_);
}

void QvCard::setOnTap(std::function<void()> onTap) {
  auto* outer = static_cast<QVBoxLayout*>(layout());
  // Replacing one action with another takes neither branch: the tap area stays and only its
  // callback changes.
  if (onTap && !tap_) {
    outer->removeWidget(box_);
    tap_ = new QvTapArea(this);
    tap_->setMinSize({0, 0});
    tap_->setBorderRadius(radius_);
    tap_->setSemanticLabel(semanticLabel_);
    tap_->setContent(box_);
    tap_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    outer->addWidget(tap_);
    connect(tap_, &QvTapArea::interactionChanged, box_, qOverload<>(&QWidget::update));
  } else if (!onTap && tap_) {
    outer->removeWidget(tap_);
    box_->setParent(this);  // out of the tap area before it goes, which would delete its content
    box_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    outer->addWidget(box_);
    // Reparenting hides a widget, so the box has to be shown again.
    box_->show();
    delete tap_;
    tap_ = nullptr;
  }
  if (tap_) tap_->setOnTap(std::move(onTap));
  box_->update();
}

void QvCard::setPadding(const QMargins& padding) {
  padding_ = padding;
  box_->column()->setContentsMargins(padding);
}

void QvCard::setRadius(double radius) {
  radius_ = radius;
  if (tap_) tap_->setBorderRadius(radius);
  // A new radius causes neither a resize nor a layout request, so the mask is renewed here.
  box_->clipChild();
  box_->update();
}

void QvCard::setColor(const QColor& color) {
  color_ = color;
  box_->update();
}

void QvCard::setSemanticLabel(const QString& label) {
  semanticLabel_ = label;
  setAccessibleName(label);
  if (tap_) tap_->setSemanticLabel(label);
}

QColor QvCard::fill() const { return tap_ ? qvStateColor(color_, tap_->interaction()) : color_; }

QColor QvCard::line() const {
  return QColor(tap_ && tap_->interaction().hovered ? QvColors::textDisabled : QvColors::border);
}
