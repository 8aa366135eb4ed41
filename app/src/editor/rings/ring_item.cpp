/*
 * Draws a ring item through a child Face that reads the owner's look_ at paint time, so setLook
 * only has to store the new look and schedule a repaint of the face.
 */
#include "app/src/editor/rings/ring_item.h"

#include <QPainter>

#include "design/src/qv_icon_painter.h"

namespace quorvel {

class RingItem::Face final : public QWidget {
 public:
  explicit Face(RingItem* owner) : QWidget(owner), owner_(owner) {
    // Presses pass through to the tap area beneath, which handles the tap.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const Look& look = owner_->look_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so half its width is kept free: a 3-pixel border insets
    // the circle by 1.5 and is not cut off at the widget's edge.
    const double inset = look.borderWidth / 2;
    const QRectF circle = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setBrush(look.fill);
    painter.setPen(QPen(look.border, look.borderWidth));
    painter.drawEllipse(circle);
    if (!look.icon) return;
    constexpr double kIcon = 20;
    painter.translate(circle.center() - QPointF(kIcon / 2, kIcon / 2));
    QvIconPainter(look.icon, look.iconColor, look.icon->strokeWidth()).paint(painter, {kIcon, kIcon});
  }

 private:
  RingItem* owner_;
};

RingItem::RingItem(std::function<void()> onTap, QWidget* parent) : QvTapArea(parent) {
  face_ = new Face(this);
  setContent(face_);
  setMinSize(QSizeF(44, 44));
  setBorderRadius(kSide / 2);
  setFixedSize(static_cast<int>(kSide), static_cast<int>(kSide));
  setOnTap(std::move(onTap));
}

void RingItem::setLook(const Look& look) {
  if (look == look_) return;
  look_ = look;
  face_->update();
}

}  // namespace quorvel
