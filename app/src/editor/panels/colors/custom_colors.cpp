/*
 * Lays out the custom-colour slots and passes the controller's state down to them. State flows one
 * way: sync reads the custom colours and the primary, gives each slot its colour and ring, and
 * counts the filled ones. Taps and removals do not come back through this class, since the slots
 * reach the controller themselves.
 */
#include "app/src/editor/panels/colors/custom_colors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/colors/color_texts.h"
#include "app/src/editor/panels/colors/custom_slot.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

CustomColors::CustomColors(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("custom-colors"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(3);
  auto* header = new QHBoxLayout;
  header->setContentsMargins(0, 0, 0, 0);
  header->addWidget(new QvStyledText(QStringLiteral("Màu tự tạo"), ColorTexts::caption()), 0, Qt::AlignVCenter);
  header->addStretch(1);
  count_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)));
  count_->setObjectName(QStringLiteral("custom-count"));
  header->addWidget(count_, 0, Qt::AlignVCenter);
  column->addLayout(header);

  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  for (int i = 0; i < kSlots; ++i) {
    auto* slot = new CustomSlot(i);
    // Fills row by row: slot 11 goes to row 11 / 8 = 1, column 11 % 8 = 3.
    grid->addWidget(slot, i / kPerRow, i % kPerRow);
    slots_[static_cast<std::size_t>(i)] = slot;
  }
  // Equal stretch shares the width evenly between the columns.
  for (int c = 0; c < kPerRow; ++c) grid->setColumnStretch(c, 1);
  column->addLayout(grid);
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

void CustomColors::sync(EditorController& controller) {
  const auto custom = controller.custom();
  const Color primary = controller.primary();
  int filled = 0;
  // Stops at the shorter of the two lists, so neither is read past its end.
  for (std::size_t i = 0; i < custom.size() && i < slots_.size(); ++i) {
    if (custom[i]) ++filled;
    // An empty slot is tested before its colour is read. Two slots holding the primary's colour
    // are both ringed.
    slots_[i]->setState(custom[i], custom[i] && *custom[i] == primary);
  }
  count_->setText(ColorTexts::customCount(filled));
}

}  // namespace quorvel
