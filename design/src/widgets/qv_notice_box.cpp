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
  const int maxWidth = std::max(0, area.width() - 2 * kSideMargin);
  // A text taller than the area leaves kSideMargin above the box and ends its last line in "…".
  const double lineHeight = QvType::bodySmall().lineHeightPx();
  const int textRoom = area.height() - kBottomMargin - kSideMargin - 2 * kPaddingY;
  textOptions_.maxLines = std::max(1, static_cast<int>(std::floor(textRoom / lineHeight)));
  const QSizeF textSize = QvText::measure(text_, QvType::bodySmall(), std::max(0, maxWidth - 2 * kPaddingX), textOptions_);
  const int width = std::min(maxWidth, static_cast<int>(std::ceil(textSize.width())) + 2 * kPaddingX);
  const int height = static_cast<int>(std::ceil(textSize.height())) + 2 * kPaddingY;
  const int left = area.left() + kSideMargin + (maxWidth - width) / 2;
  const int top = area.bottom() + 1 - kBottomMargin - height;
  setGeometry(left, top, width, height);
  raise();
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
