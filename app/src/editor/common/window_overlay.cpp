/*
 * Lays a dimming widget over the anchor's top-level window and keeps it there by watching that
 * window's events. Size and stacking go through cover(), which runs once at construction and again
 * when the window resizes or gains a child. Presses stop at the overlay, and those outside the
 * content go to the owner's callback, which may then use closeOverlay.
 */
#include "app/src/editor/common/window_overlay.h"

#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_card.h"

namespace quorvel {

WindowOverlay::WindowOverlay(QWidget* anchor, QWidget* content, int maxWidth, Placement placement)
    : QWidget(anchor->window()), content_(content) {
  setAttribute(Qt::WA_NoSystemBackground);
  auto* grid = new QGridLayout(this);
  content->setMaximumWidth(maxWidth);
  content->setParent(this);
  if (placement == Placement::bottom) {
    grid->setContentsMargins(0, kSheetTopGap, 0, 0);
    grid->addWidget(content, 0, 0, Qt::AlignBottom);
  } else {
    grid->setContentsMargins(16, 16, 16, 16);
    grid->addWidget(content, 0, 0, Qt::AlignCenter);
  }
  // The window is watched from outside because a plain child widget is not told when its parent
  // resizes.
  parentWidget()->installEventFilter(this);
  cover();
  // A child added to a window that is already visible stays hidden until it is shown explicitly.
  show();
  raise();
}

bool WindowOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) cover();
  return QWidget::eventFilter(watched, event);
}

void WindowOverlay::cover() {
  setGeometry(parentWidget()->rect());
  // Widgets added to the window later (a page switch) would otherwise stack above the overlay.
  raise();
}

void WindowOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, kDimAlpha));
}

void WindowOverlay::mousePressEvent(QMouseEvent* event) {
  event->accept();
  // A press the content left unhandled arrives here too, so its position is checked before it
  // counts as outside.
  if (content_ && content_->geometry().contains(event->position().toPoint())) return;
  callCopy(onOutsideTap_);
}

void closeOverlay(QPointer<WindowOverlay>& overlay) {
  if (!overlay) return;
  overlay->hide();
  overlay->deleteLater();
  overlay = nullptr;
}

// Expects a holder without a layout, since Qt does not install a second one on the same widget.
void fillWithDialogBox(QWidget* holder, QWidget* column) {
  auto* card = new QvCard(column);
  card->setColor(QColor::fromRgba(QvColors::surface));
  card->setRadius(14);
  card->setPadding(QMargins(22, 22, 22, 22));
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(card);
}

}  // namespace quorvel
