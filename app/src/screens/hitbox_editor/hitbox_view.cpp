/*
 * Assembles the rail, the work area and the panel in a tool scaffold and passes each new state on
 * to them. The scaffold gets its part only when the subtitle or the notice differs from the last
 * one given; the other parts are refilled on every call.
 */
#include "app/src/screens/hitbox_editor/hitbox_view.h"

#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/hitbox_editor/hitbox_panel.h"
#include "app/src/screens/hitbox_editor/hitbox_rail.h"
#include "app/src/screens/hitbox_editor/hitbox_work.h"
#include "design/src/widgets/qv_button.h"

namespace quorvel {

HitboxView::HitboxView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("hitbox-view"));
  rail_ = new HitboxRail;
  work_ = new HitboxWork;
  panel_ = new HitboxPanel;
  exportLeft_ = new QvButton(QStringLiteral("Sinh bản hướng trái"), QvButtonVariant::secondary, QvButtonSize::small);
  exportLeft_->setObjectName(QStringLiteral("hitbox-export-left"));
  exportData_ = new QvButton(QStringLiteral("Xuất kèm dữ liệu"), QvButtonVariant::primary, QvButtonSize::small);
  exportData_->setObjectName(QStringLiteral("hitbox-export-data"));

  ToolScaffold::Parts parts;
  parts.workspace = work_;
  parts.panel = panel_;  // the scaffold scrolls its panel itself
  parts.rail = rail_;
  parts.actions = {exportLeft_, exportData_};
  scaffold_ = new ToolScaffold(parts, {});
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(scaffold_);
}

void HitboxView::setState(const HitboxState& state) {
  // Hover and drag bring a new state for each cell, and the scaffold would lay out its body each
  // time. framed_ lets the first state through even if its subtitle and notice equal the empty
  // defaults.
  if (!framed_ || state.subtitle != subtitle_ || state.notice != notice_) {
    framed_ = true;
    subtitle_ = state.subtitle;
    notice_ = state.notice;
    ToolScaffold::State frame;
    frame.backLabel = kBackLabel;
    frame.backKey = ScreenIds::kNavBack;
    frame.onBack = state.onBack;
    frame.title = kTitle;
    frame.subtitle = state.subtitle;
    frame.notice = state.notice;
    frame.panelWidth = kPanelWidth;
    // These callbacks, like onBack, may stay in use through many later states. They must therefore
    // read the editor when they run and not capture values of one state.
    frame.shortcuts = state.shortcuts;
    scaffold_->setState(std::move(frame));
  }
  // Set on every call, outside the check above, because an export that starts or ends changes
  // neither subtitle nor notice.
  exportLeft_->setOnPressed(state.exportLeft);
  exportData_->setOnPressed(state.exportWithData);
  rail_->setState(state.tool, state.actions.setTool);
  work_->setState(state);
  panel_->setState(state);
}

}  // namespace quorvel
