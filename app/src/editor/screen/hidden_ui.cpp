/*
 * Shows the canvas stack alone across the whole widget with one button floating above it, both
 * placed again on each resize.
 */
#include "app/src/editor/screen/hidden_ui.h"

#include "design/src/widgets/qv_button.h"

namespace quorvel {

HiddenUi::HiddenUi(QWidget* stack, std::function<void()> onShowUi, QWidget* parent) : QWidget(parent), stack_(stack) {
  setObjectName(QStringLiteral("hidden-ui"));
  if (stack_) {
    stack_->setParent(this);
    // Changing the parent hides a widget, so the stack must be shown again.
    stack_->show();
  }
  button_ = new QvButton(QStringLiteral("Hiện giao diện"), QvButtonVariant::secondary, QvButtonSize::small, this);
  button_->setObjectName(QStringLiteral("show-ui"));
  button_->setOnPressed(std::move(onShowUi));
  button_->raise();
}

void HiddenUi::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (stack_) stack_->setGeometry(rect());
  const QSize hint = button_->sizeHint();
  // At width 800 with a hint 100 wide, x is 684.
  button_->setGeometry(width() - kInset - hint.width(), kInset, hint.width(), hint.height());
  button_->raise();
}

}  // namespace quorvel
