#include "design/src/widgets/qv_notice_box.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"

namespace {

constexpr int kSideMargin = 16;
constexpr int kBottomMargin = 24;
constexpr int kPaddingX = 16;
constexpr int kPaddingY = 10;
constexpr double kRadius = 8;

}  // namespace

QvNoticeBox::QvNoticeBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  hide();
  clearTimer_.setSingleShot(true);
  connect(&clearTimer_, &QTimer::timeout, this, [this] { setText(QString()); });
}

void QvNoticeBox::showFor(const QString& text, int durationMs) {
  setText(text);
  clearTimer_.start(durationMs);
}

void QvNoticeBox::setText(const QString& text) {
  text_ = text;
  setAccessibleName(text);
  setVisible(!text.isEmpty());
  update();
}

void QvNoticeBox::placeIn(const QRect& area) {
  area_ = area;
  watchWindow();
  place();
}

void QvNoticeBox::place() {
  if (!area_) return;
  QRect area = *area_;
  // The notices of the frames around this box's own keep their places; this one stands above them.
  QWidget* frame = parentWidget();
  QWidget* root = window();
  if (frame && root != this) {
    for (QWidget* outer = frame->parentWidget(); outer; outer = outer->parentWidget()) {
      for (const QvNoticeBox* box : outer->findChildren<QvNoticeBox*>(Qt::FindDirectChildrenOnly)) {
        if (!box->isVisibleTo(root)) continue;
        const int boxTop = frame->mapFrom(root, box->mapTo(root, QPoint(0, 0))).y();
        area.setBottom(std::min(area.bottom(), boxTop - kStackGap + kBottomMargin - 1));
      }
      if (outer == root) break;
    }
  }
  const int maxWidth = std::clamp(area.width() - 2 * kSideMargin, 0, kMaxWidth);
  const int sideRoom = std::max(0, area.width() - 2 * kSideMargin);
  // A text taller than the area leaves kSideMargin above the box and ends its last line in "…".
  const double lineHeight = QvType::bodySmall().lineHeightPx();
  const int textRoom = area.height() - kBottomMargin - kSideMargin - 2 * kPaddingY;
  textOptions_.maxLines = std::max(1, static_cast<int>(std::floor(textRoom / lineHeight)));
  const QSizeF textSize = QvText::measure(text_, QvType::bodySmall(), std::max(0, maxWidth - 2 * kPaddingX), textOptions_);
  const int width = std::min(maxWidth, static_cast<int>(std::ceil(textSize.width())) + 2 * kPaddingX);
  const int height = static_cast<int>(std::ceil(textSize.height())) + 2 * kPaddingY;
  const int left = area.left() + kSideMargin + (sideRoom - width) / 2;
  const int top = area.bottom() + 1 - kBottomMargin - height;
  setGeometry(left, top, width, height);
  raise();
}

void QvNoticeBox::watchWindow() {
  QWidget* root = window();
  if (root == this || root == watched_) return;
  if (watched_) watched_->removeEventFilter(this);
  watched_ = root;
  root->installEventFilter(this);
}

bool QvNoticeBox::eventFilter(QObject* watched, QEvent* event) {
  // Another notice of the window moved: one of the frames around this box may have shown, moved or
  // hidden one.
  if (watched == watched_ && event->type() == placedEvent() && !text_.isEmpty()) place();
  return QWidget::eventFilter(watched, event);
}

void QvNoticeBox::stackIn(const QRect& area, std::initializer_list<QvNoticeBox*> boxes) {
  QRect room = area;
  for (QvNoticeBox* box : boxes) {
    if (box->text().isEmpty()) continue;
    box->placeIn(room);
    // The next box ends kStackGap above this one, placed as placeIn places a box in room.
    room.setBottom(box->geometry().top() - kStackGap + kBottomMargin - 1);
  }
}

QEvent::Type QvNoticeBox::placedEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

void QvNoticeBox::announcePlace() {
  QWidget* top = window();
  if (top == this) return;
  QEvent placed(placedEvent());
  QCoreApplication::sendEvent(top, &placed);
}

void QvNoticeBox::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shown again with its page: the notices of the frames around it may have changed meanwhile.
  watchWindow();
  place();
  announcePlace();
}

void QvNoticeBox::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  announcePlace();
}

void QvNoticeBox::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  announcePlace();
}

void QvNoticeBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  announcePlace();
}

void QvNoticeBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The 1 px border lies inside the box.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
  painter.setBrush(QColor::fromRgba(QvColors::raised));
  painter.drawRoundedRect(box, kRadius, kRadius);
  QvText::draw(painter, QRectF(rect()).adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY), text_,
               QvType::bodySmall(), textOptions_);
}
