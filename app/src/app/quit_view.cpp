/*
 * One widget with two faces, the saving notice and the question, chosen by whether the state lists
 * unsaved texts. The constructor builds the parts for both once; setState() then only changes
 * texts, visibility and button handlers.
 */
#include "app/src/app/quit_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/editor/common/window_overlay.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

QuitView::QuitView(const QString& keepLabel, const QString& leaveLabel, QWidget* parent) : QWidget(parent) {
  auto* column = new QWidget;
  auto* rows = new QVBoxLayout(column);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(14);
  heading_ = new QvStyledText(kSaving, QvType::titleSmall());
  details_ = new QvStyledText(QString(), QvType::bodySmall().withColor(QColor::fromRgba(QvColors::text)));
  rows->addWidget(heading_);
  rows->addWidget(details_);

  // Both buttons sit in a widget of their own, so one setVisible() call hides or shows the whole
  // row.
  buttons_ = new QWidget;
  auto* row = new QHBoxLayout(buttons_);
  row->setContentsMargins(0, 4, 0, 0);
  row->setSpacing(10);
  row->addStretch(1);
  quit_ = new QvButton(leaveLabel, QvButtonVariant::secondary, QvButtonSize::regular);
  quit_->setObjectName(QStringLiteral("quit-anyway"));
  stay_ = new QvButton(keepLabel, QvButtonVariant::primary, QvButtonSize::regular);
  stay_->setObjectName(QStringLiteral("quit-stay"));
  row->addWidget(quit_);
  row->addWidget(stay_);
  rows->addWidget(buttons_);

  fillWithDialogBox(this, column);
  // Must come last: setState() uses the labels and buttons created above. The empty state starts
  // the view as the saving notice.
  setState({});
}

void QuitView::setState(State state) {
  state_ = std::move(state);
  // Read after state_ is replaced, since asking() looks at the stored list.
  const bool failed = asking();
  heading_->setText(failed ? kFailedTitle : kSaving);
  details_->setText(state_.unsaved.join(QLatin1Char('\n')));
  details_->setVisible(failed);
  buttons_->setVisible(failed);
  stay_->setOnPressed(state_.onStay);
  quit_->setOnPressed(state_.onQuitAnyway);
  // Keyboard focus starts on the choice that keeps the edits, not on the one that gives them up.
  if (failed) stay_->setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvel
