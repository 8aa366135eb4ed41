#include "app/src/screens/version_history/history_view.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "design/src/widgets/qv_button.h"

namespace quorvel {

HistoryView::HistoryView(QWidget* parent) : QWidget(parent) {
  list_ = new VersionList;
  compare_ = new CompareView;
  milestone_ = new QvButton(kMilestoneLabel, QvButtonVariant::secondary, QvButtonSize::small);
  milestone_->setObjectName(QStringLiteral("history-milestone"));

  ToolScaffold::Parts parts;
  parts.workspace = quietScroll(compare_, Qt::Vertical);
  parts.panel = list_;  // the scaffold scrolls its panel itself
  parts.actions = {milestone_};
  scaffold_ = new ToolScaffold(parts, {});
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(scaffold_);
}

void HistoryView::setState(State state) {
  // The scaffold arranges its body again on every state it takes: only a changed frame is handed over,
  // so rebuilds at animation rate leave it alone.
  if (!framed_ || state.subtitle != subtitle_ || state.notice != notice_) {
    framed_ = true;
    subtitle_ = state.subtitle;
    notice_ = state.notice;
    ToolScaffold::State frame;
    frame.backLabel = kBackLabel;
    frame.onBack = state.onBack;
    frame.title = kTitle;
    frame.subtitle = state.subtitle;
    frame.notice = state.notice;
    frame.panelWidth = kPanelWidth;
    frame.workspaceHeight = kStackedWorkspaceHeight;
    frame.panelPadding = QMargins(14, 20, 14, 20);
    frame.panelLeft = true;
    frame.backKey = ScreenIds::kNavBack;
    scaffold_->setState(std::move(frame));
  }
  milestone_->setOnPressed(std::move(state.onMilestone));
  list_->setState(std::move(state.list));
  compare_->setState(std::move(state.compare));
}

}  // namespace quorvel
