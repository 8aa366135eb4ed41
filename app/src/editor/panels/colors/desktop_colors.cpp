/*
 * Puts the primary's hex code in a heading row above the palette grid. The constructor builds both
 * and then follows the editor scope, after which sync rewrites the hex text from the controller's
 * primary. The grid gets its measures once, at construction, and sync leaves it alone.
 */
#include "app/src/editor/panels/colors/desktop_colors.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/colors/big_palette.h"
#include "core/src/model/rgba.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

DesktopColors::DesktopColors(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("desktop-colors"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);

  auto* heading = new QHBoxLayout;
  heading->setContentsMargins(0, 0, 0, 0);
  heading->addWidget(new QvSectionLabel(QStringLiteral("Màu")), 0, Qt::AlignVCenter);
  // The stretch takes the spare width and pushes the hex code to the right edge.
  heading->addStretch(1);
  hex_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::textStrong)));
  hex_->setObjectName(QStringLiteral("primary-hex"));
  hex_->setAlignment(Qt::AlignRight);
  heading->addWidget(hex_, 0, Qt::AlignVCenter);
  column->addLayout(heading);
  palette_ = new BigPalette(kColumns, kSwatchHeight, kGap);
  column->addWidget(palette_);
  // Follows the scope after hex_ is made, because sync writes to it.
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

void DesktopColors::sync(EditorController& controller) {
  hex_->setText(QString::fromStdString(Rgba::toHex(controller.primary())));
}

}  // namespace quorvel
