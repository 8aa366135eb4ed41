/*
 * Shows two muted texts at the ends of one row and refreshes them along two paths. The editor
 * scope calls sync(), which renews both texts and links the row to the controller's pulse; each
 * ping then runs syncCell() alone, which rewrites only the cell text.
 */
#include "app/src/editor/panels/options/canvas_info_row.h"

#include <QHBoxLayout>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_pulse.h"
#include "app/src/editor/panels/options/options_texts.h"
#include "core/src/model/layers.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

CanvasInfoRow::CanvasInfoRow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("canvas-info"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(20, 14, 20, 0);
  row->setSpacing(12);
  const QvTextStyle style = QvType::mono12().withColor(QColor(QvColors::textMuted));
  coord_ = new QvStyledText(QString(), style);
  coord_->setObjectName(QStringLiteral("canvas-coord"));
  coord_->setMaxLines(1);
  row->addWidget(coord_, 0, Qt::AlignTop);
  // The stretch takes all spare width, which holds the cell text at the left edge and the layer
  // text at the right.
  row->addStretch(1);
  layer_ = new QvStyledText(QString(), style);
  layer_->setObjectName(QStringLiteral("canvas-layer"));
  layer_->setMaxLines(1);
  row->addWidget(layer_, 0, Qt::AlignTop);
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

// controller_ must be set before syncCell() runs, because that method reads it. The pulse link is
// set on each call, so it goes along when the scope hands over another controller.
void CanvasInfoRow::sync(EditorController& controller) {
  controller_ = &controller;
  pulse_.follow(&controller.pulse(), &EditorPulse::pinged, this, [this] { syncCell(); });
  // A stroke that ends or a layer that changes may give the cell under the pointer another owner.
  syncCell();
  const PixelDocument& document = controller.document();
  const LayerPtr active = controller.activeLayer();
  // Without an active layer the name is empty, and the frame numbers are still shown.
  const QString name = active ? QString::fromStdString(active->name) : QString();
  layer_->setText(OptionsTexts::layerText(controller.frame(), document.frameCount(), name,
                                          document.isLayerLocked(controller.layer())));
}

void CanvasInfoRow::syncCell() {
  if (!controller_) return;
  const std::optional<PixelPoint>& cell = controller_->hover();
  // The owner is looked up only when there is a cell; with no cell under the pointer coordText()
  // returns its dashes.
  coord_->setText(OptionsTexts::coordText(cell, cell ? controller_->ownerName(cell->x, cell->y) : std::nullopt));
}

}  // namespace quorvel
