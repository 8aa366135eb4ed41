#include "app/src/screens/kit_frame/tool_frame.h"

#include <utility>

#include <QApplication>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/kit_frame/tool_top_bar.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/qv_scroll_area.h"

namespace quorvel {

ToolFrame::ToolFrame(std::vector<QWidget*> actions, QWidget* parent) : QWidget(parent) {
  // It holds the keyboard when nothing inside does, and a click on its surface keeps it there; it is no
  // Tab stop, as it shows no focus of its own.
  setFocusPolicy(Qt::ClickFocus);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);
  topBar_ = new ToolTopBar(std::move(actions));
  page->addWidget(topBar_);
  body_ = new QWidget;
  auto* bodyLayout = new QVBoxLayout(body_);
  bodyLayout->setContentsMargins(0, 0, 0, 0);
  bodyLayout->setSpacing(0);
  page->addWidget(body_, 1);
  body_->installEventFilter(this);
}

void ToolFrame::putUnderTopBar(QWidget* strip) {
  static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->indexOf(body_), strip);
}

QScrollArea* ToolFrame::verticalScroll() { return new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded); }

QScrollArea* ToolFrame::verticalScroll(QWidget* content) {
  QScrollArea* scroll = verticalScroll();
  holdIn(scroll, content);
  return scroll;
}

void ToolFrame::holdIn(QScrollArea* scroll, QWidget* content) {
  // QScrollArea gives the widget it holds a background of its own; the frames' pieces paint their own.
  scroll->setWidget(content);
  content->setAutoFillBackground(false);
}

ToolFrame::Room ToolFrame::measure() const {
  Room room{QvAdaptiveInfo::of(this), QSizeF(body_->size()), std::nullopt};
  // A hinge that misses the body is still the window's hinge: a split keeps it where the window has it.
  room.hinge = room.window.hingeIn(QPointF(body_->mapTo(window(), QPoint(0, 0))), room.body);
  if (!room.hinge) room.hinge = room.window.hinge();
  return room;
}

void ToolFrame::syncTopBar(const QvAdaptiveInfo& window) {
  topBar_->setState({heading_.backLabel, heading_.onBack, heading_.title, heading_.subtitle, heading_.backKey,
                     window.hasVerticalHinge() ? window.hinge() : std::nullopt});
}

void ToolFrame::relayout() {
  const Room room = measure();
  syncTopBar(room.window);
  const int arrangement = arrangementFor(room);
  if (arranged_ && arrangement == shown_) {
    follow(arrangement, room);
  } else {
    // The pieces outlive every arrangement: take them out before it goes.
    release();
    delete arrangement_;
    shown_ = arrangement;
    arranged_ = true;
    arrangement_ = build(arrangement, room);
    body_->layout()->addWidget(arrangement_);
    arrangement_->show();
  }
}

void ToolFrame::followWindow() {
  relayout();
  emit windowChanged();
}

void ToolFrame::follow(int, const Room&) {}

bool ToolFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == body_ && event->type() == QEvent::Resize) relayout();
  return QWidget::eventFilter(watched, event);
}

void ToolFrame::keyPressEvent(QKeyEvent* event) { runScreenKey(event, heading_.onBack, heading_.shortcuts); }

void ToolFrame::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor::fromRgba(QvColors::surface)); }

void ToolFrame::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window's metrics source is known once the frame is in its window.
  connect(QvMediaQuery::watch(this), &QvMediaQuery::changed, this, &ToolFrame::followWindow, Qt::UniqueConnection);
  followWindow();
  if (!isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvel
