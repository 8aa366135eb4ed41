/*
 * Lays out the workspace once, then refreshes it from a state value. The constructor stacks the
 * header, the readout and the canvas; setState writes new values into those same widgets and
 * creates none. The tool's name and hint come from SelectTools, the rest from the state. A tap on
 * the toggle only calls back with the opposite value, and the mark moves when the next setState
 * brings it.
 */
#include "app/src/screens/selection_tools/select_work.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/screens/kit_panel/switch_row.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

const QString kAddLabel = QStringLiteral("Cộng thêm vào vùng chọn");

}  // namespace

SelectWork::SelectWork(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("select-work"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 0, 16, 16);
  column->setSpacing(4);

  auto* header = new QWidget;
  header->setFixedHeight(kHeaderHeight);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(16);
  toolLabel_ = new QvSectionLabel(QString());
  toolLabel_->setObjectName(QStringLiteral("select-tool-label"));
  row->addWidget(toolLabel_);

  addToggle_ = new QvTapArea;
  addToggle_->setObjectName(QStringLiteral("select-add-toggle"));
  addToggle_->setSemanticLabel(kAddLabel);
  addToggle_->setMinSize({44, 40});
  auto* toggleBody = new QWidget;
  toggleBody->setFixedHeight(40);
  auto* toggleRow = new QHBoxLayout(toggleBody);
  toggleRow->setContentsMargins(4, 0, 4, 0);
  toggleRow->setSpacing(8);
  mark_ = new QvSwitchMark(false);
  toggleRow->addWidget(mark_);
  addText_ = new QvStyledText(kAddLabel, QvType::bodySmall().withColor(QColor::fromRgba(QvColors::text)));
  toggleRow->addWidget(addText_);
  addToggle_->setContent(toggleBody);
  row->addWidget(addToggle_);

  hint_ = new QvElidedLine(QString(), QvType::bodySmall().withColor(QColor::fromRgba(QvColors::textMuted)));
  hint_->setObjectName(QStringLiteral("select-hint"));
  hint_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // With the only stretch in the row, the hint takes the width left over by the label and the
  // toggle.
  row->addWidget(hint_, 1);
  column->addWidget(header);

  position_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor::fromRgba(QvColors::textMuted)));
  position_->setObjectName(QStringLiteral("select-position"));
  column->addWidget(position_);

  canvas_ = new DocCanvas;
  canvas_->setObjectName(QStringLiteral("select-canvas"));
  canvas_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  column->addWidget(canvas_, 1);
}

void SelectWork::setState(SelectWorkState state) {
  state_ = std::move(state);
  const SelectToolInfo& info = SelectTools::of(state_.tool);
  toolLabel_->setText(info.label);
  hint_->setText(info.hint);
  mark_->setOn(state_.addMode);
  addToggle_->setToggled(state_.addMode);
  const auto onAddMode = state_.onAddMode;
  const bool on = state_.addMode;
  // The callback and the current value are captured by copy, so a tap while addMode is true asks
  // for false. The std::function is spelled out because a capturing lambda and nullptr have no
  // common type in a conditional.
  addToggle_->setOnTap(onAddMode ? std::function<void()>([onAddMode, on] { onAddMode(!on); }) : nullptr);
  // Disabled with the move tool: dimmed, and it keeps its value.
  addText_->setStyle(QvType::bodySmall().withColor(QColor::fromRgba(onAddMode ? QvColors::text : QvColors::textDisabled)));
  mark_->setEnabled(static_cast<bool>(onAddMode));
  position_->setText(state_.position);
  // Fill and grid are set here whatever the caller put in them, and before the canvas gets the
  // state.
  state_.canvas.fill = kCanvasFill;
  state_.canvas.grid = true;
  canvas_->setState(state_.canvas);
}

}  // namespace quorvel
