/*
 * Builds a row of offset text, reset chip and pivot text, and refills them from the controller
 * when followScope calls sync. No reading is cached here: sync asks for the offset, frame and
 * active layer again on each call. The chip's tap writes through the scope's controller and leaves
 * the labels alone, since they are rewritten by sync.
 */
#include "app/src/editor/panels/options/part_info.h"

#include <QHBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/options/options_texts.h"
#include "core/src/model/layers.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr double kChipHeight = 32;

}  // namespace

PartInfo::PartInfo(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("part-info"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  offset_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::text)));
  offset_->setObjectName(QStringLiteral("part-offset"));
  row->addWidget(offset_, 0, Qt::AlignVCenter);
  row->addSpacing(8);
  reset_ = new ToggleChip(QStringLiteral("Về 0"), false, nullptr, nullptr, kChipHeight, true);
  reset_->setObjectName(QStringLiteral("part-offset-reset"));
  row->addWidget(reset_, 0, Qt::AlignVCenter);
  row->addSpacing(14);
  pivot_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)));
  pivot_->setObjectName(QStringLiteral("part-pivot"));
  row->addWidget(pivot_, 0, Qt::AlignVCenter);
  // Kept last because sync may run inside this call, and it uses all three child pointers.
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

void PartInfo::sync(EditorController& controller) {
  const PixelPoint offset = controller.partOffset();
  offset_->setText(OptionsTexts::offsetText(controller.frame(), offset));
  // Either axis alone counts: (0, -1) enables the chip, while (0, 0) gives it an empty function.
  const bool moved = offset.x != 0 || offset.y != 0;
  // Enabled only while there is something to undo; a tap records "Di chuyển bộ phận".
  reset_->setOnTap(moved ? scopeAction(reset_, [](EditorScope& scope) { scope.controller().setPartOffset(0, 0); })
                         : std::function<void()>());
  // There may be no active layer, and the text then gets the same nullopt as for a layer without a
  // pivot.
  const LayerPtr layer = controller.activeLayer();
  pivot_->setText(OptionsTexts::pivotText(layer ? layer->pivot : std::nullopt));
}

}  // namespace quorvel
