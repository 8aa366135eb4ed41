/*
 * Lays out and paints a ring menu. setMiddle, setItems and each resize end in arrange, which
 * places the children from ringRect, so painting and placement share one rectangle worked out from
 * the current widget size. The menu does not hide itself: close only reports through onClose_.
 */
#include "app/src/editor/rings/ring_menu.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "app/src/editor/rings/ring_geometry.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/call_copy.h"

namespace quorvel {

RingMenu::RingMenu(std::function<void()> onClose, std::optional<QPointF> center, QWidget* parent)
    : QWidget(parent), onClose_(std::move(onClose)), center_(center) {}

QRectF RingMenu::ringRect() const {
  return {RingGeometry::topLeft(center_, QSizeF(size())), QSizeF(RingGeometry::kSize, RingGeometry::kSize)};
}

void RingMenu::setMiddle(QWidget* middle) {
  delete middle_;
  middle_ = middle;
  middle_->setParent(this);
  middle_->setAttribute(Qt::WA_TransparentForMouseEvents);
  middle_->show();
  arrange();
}

void RingMenu::setItems(std::vector<QWidget*> items) {
  for (QWidget* old : items_) {
    // Widgets present in both lists are kept, which lets a caller pass back a changed copy of
    // items().
    if (std::find(items.begin(), items.end(), old) != items.end()) continue;
    old->hide();
    old->deleteLater();
  }
  items_ = std::move(items);
  for (QWidget* item : items_) {
    item->setParent(this);
    // A child given to a parent that is already visible stays hidden until it is shown.
    item->show();
  }
  arrange();
}

void RingMenu::close() {
  callCopy(onClose_);
}

void RingMenu::arrange() {
  const QRectF ring = ringRect();
  if (middle_) {
    const QSize hint = middle_->sizeHint();
    middle_->setGeometry(QRectF(ring.center() - QPointF(hint.width() / 2.0, hint.height() / 2.0), QSizeF(hint))
                             .toAlignedRect());
  }
  const int count = static_cast<int>(items_.size());
  for (int i = 0; i < count; ++i) {
    QWidget* item = items_[static_cast<std::size_t>(i)];
    const double side = item->width();
    // With count 8 and side 48 the free space is 264 - 48 = 216, so item 0 lands at x 108 and y
    // 0.11 * 216, about 24, from the ring's corner.
    item->move((ring.topLeft() + RingGeometry::itemTopLeft(i, count, side)).toPoint());
  }
}

void RingMenu::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), QColor(0, 0, 0, kBackdropAlpha));
  QColor fill(QvColors::surface);
  fill.setAlpha(kRingAlpha);
  painter.setBrush(fill);
  painter.setPen(QPen(QColor(QvColors::border), 1));
  painter.drawEllipse(ringRect().adjusted(0.5, 0.5, -0.5, -0.5));
}

void RingMenu::resizeEvent(QResizeEvent*) { arrange(); }

void RingMenu::mousePressEvent(QMouseEvent* event) {
  // Accepted here so that the press does not go on to the parent widget.
  event->accept();
  close();
}

}  // namespace quorvel
