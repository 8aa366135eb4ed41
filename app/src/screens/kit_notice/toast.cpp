/*
 * Keeps one hidden box per window and reuses it for each notice. Calling show fills in the text
 * and button, measures and places the box, then raises it; the timer, the action button and a
 * swipe all end in dismiss. While a notice is up, an event filter on the window places the box
 * again when the window is resized or a placedEvent arrives there. The showing_ flag, not the
 * widget's visibility, decides whether a notice counts as present.
 */
#include "app/src/screens/kit_notice/toast.h"

#include <cmath>

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include "app/src/editor/controller/editor_clock.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_notice_box.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr int kSideMargin = 16;
constexpr int kBottomMargin = 24;
constexpr double kRadius = 10;

}  // namespace

// window must be a top-level widget and not null, because of looks only among the direct children
// of a widget's top-level window. A second call returns the existing host and ignores the clock it
// was given.
ToastHost* ToastHost::install(QWidget* window, std::shared_ptr<EditorClock> clock) {
  if (ToastHost* existing = of(window)) return existing;
  return new ToastHost(window, clock ? std::move(clock) : qtEditorClock());
}

ToastHost* ToastHost::of(const QWidget* context) {
  if (!context) return nullptr;
  return context->window()->findChild<ToastHost*>(QString(), Qt::FindDirectChildrenOnly);
}

ToastHost::ToastHost(QWidget* window, std::shared_ptr<EditorClock> clock) : QWidget(window), clock_(std::move(clock)) {
  setObjectName(QStringLiteral("toast"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 10, 10, 10);
  row->setSpacing(12);
  text_ = new QvStyledText(QString(), QvType::bodySmall().withColor(QColor::fromRgba(QvColors::textStrong)));
  row->addWidget(text_, 1, Qt::AlignVCenter);
  button_ = new QvTapArea;
  button_->setObjectName(QStringLiteral("toast-action"));
  buttonLabel_ = new QvStyledText(QString(), QvType::bodySmall().withWeight(600).withColor(QColor::fromRgba(QvColors::accent)));
  button_->setContent(buttonLabel_);
  button_->setOnTap([this] { runAction(); });
  row->addWidget(button_, 0, Qt::AlignVCenter);
  window->installEventFilter(this);
  // A child that was never hidden explicitly would appear along with its window.
  QWidget::hide();
}

void ToastHost::show(const QString& message, std::optional<ToastAction> action) {
  // The newest notice wins: the one on screen goes at once, with its timer.
  hideTimer_.reset();
  text_->setText(message);
  onAction_ = action ? action->onPressed : std::function<void()>();
  button_->setVisible(action.has_value());
  buttonLabel_->setText(action ? action->label : QString());
  button_->setSemanticLabel(action ? action->label : QString());
  showing_ = true;
  // Forgets a press begun on the previous notice, so that its release cannot swipe this one away.
  pressAt_.reset();
  place();
  QWidget::show();
  raise();
  if (!action) hideTimer_ = clock_->startTimer(kShowMs, [this] { dismiss(); });
}

void ToastHost::dismiss() {
  hideTimer_.reset();
  showing_ = false;
  onAction_ = {};
  QWidget::hide();
}

QString ToastHost::message() const { return showing_ ? text_->text() : QString(); }

QvTapArea* ToastHost::actionButton() const { return showing_ && onAction_ ? button_ : nullptr; }

void ToastHost::runAction() {
  // Moved out first because dismiss clears onAction_. The notice goes before the action runs, so a
  // notice shown by the action itself stays up.
  std::function<void()> action = std::move(onAction_);
  dismiss();
  if (action) action();
}

void ToastHost::place() {
  QWidget* window = parentWidget();
  const QRect area = window->rect();
  const int room = std::max(0, area.width() - 2 * kSideMargin);
  // As wide as the window's notices may be, so that a long message wraps at the same readable width.
  const int width = std::min(room, QvNoticeBox::kMaxWidth);
  // Brings the layout up to date with the new text and button before it is measured.
  layout()->activate();
  const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
  // Above the window's other notices (the desktop shell's, a page's own), so that neither covers the
  // other; they keep their places at the bottom.
  int bottom = area.bottom() + 1 - kBottomMargin;
  for (const QvNoticeBox* notice : window->findChildren<QvNoticeBox*>()) {
    // Notices may be nested deeper in the window, so their positions are mapped to it; the highest
    // visible one sets the limit.
    if (notice->isVisibleTo(window)) bottom = std::min(bottom, notice->mapTo(window, QPoint(0, 0)).y() - QvNoticeBox::kStackGap);
  }
  // In a window 400 × 800 with no other notice, room is 368 and bottom is 776, so a box 44 px high
  // starts at y = 732. A box too tall to fit starts at the window's top edge.
  setGeometry(area.left() + kSideMargin + (room - width) / 2, std::max(area.top(), bottom - height), width, height);
}

bool ToastHost::eventFilter(QObject* watched, QEvent* event) {
  const bool moved = event->type() == QEvent::Resize || event->type() == QvNoticeBox::placedEvent();
  if (watched == parentWidget() && moved && showing_) place();
  return QWidget::eventFilter(watched, event);
}

void ToastHost::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QvPainting::roundedBox(painter, rect(), kRadius, QColor::fromRgba(QvColors::raised), QColor::fromRgba(QvColors::border));
}

void ToastHost::mousePressEvent(QMouseEvent* event) {
  // An event left unaccepted would go on to the parent, the window under the notice.
  event->accept();
  pressAt_ = event->position();
}

void ToastHost::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!pressAt_) return;
  const double dx = event->position().x() - pressAt_->x();
  pressAt_.reset();
  // Either direction counts and vertical movement is ignored: a press at x = 200 released at 150
  // dismisses the notice, while one released at 160 leaves it.
  if (std::abs(dx) >= kSwipePx) dismiss();
}

void showToast(const QWidget* context, const QString& message, std::optional<ToastAction> action) {
  if (ToastHost* host = ToastHost::of(context)) host->show(message, std::move(action));
}

}  // namespace quorvel
