/*
 * Shows the primary colour as a swatch beside three lines of text. The constructor builds the
 * widgets with empty texts and then follows the editor scope; from there sync reads the controller
 * and overwrites all four. Nothing is cached here, so the row shows what the controller held at
 * the last sync.
 */
#include "app/src/editor/panels/colors/current_color.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/colors/color_box.h"
#include "app/src/editor/panels/colors/color_texts.h"
#include "core/src/model/palette.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

CurrentColor::CurrentColor(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("current-color"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  swatch_ = new ColorBox({48, 48}, 8);
  swatch_->setObjectName(QStringLiteral("current-swatch"));
  row->addWidget(swatch_, 0, Qt::AlignVCenter);
  // These labels have no parent until addLayout below puts this column into the row, which hands
  // them to this widget.
  auto* texts = new QVBoxLayout;
  texts->setContentsMargins(0, 0, 0, 0);
  texts->setSpacing(0);
  name_ = new QvStyledText(QString(), QvType::body().withWeight(600).withHeight(1.3).withColor(QColor(QvColors::textStrong)));
  name_->setObjectName(QStringLiteral("current-name"));
  hex_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)));
  hex_->setObjectName(QStringLiteral("current-hex"));
  used_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)));
  used_->setObjectName(QStringLiteral("current-used"));
  texts->addWidget(name_);
  texts->addWidget(hex_);
  texts->addWidget(used_);
  row->addLayout(texts, 1);
  // Comes last because sync writes to the swatch and the three labels, which must exist by then.
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

void CurrentColor::sync(EditorController& controller) {
  const Color primary = controller.primary();
  swatch_->setColor(primary);
  name_->setText(controller.colorName(primary));
  hex_->setText(ColorTexts::hex(primary));
  // The count is set against the size of the document's own palette, so it follows a change of
  // palette too; the cast turns the vector's unsigned size into the int that usedText takes.
  used_->setText(ColorTexts::usedText(controller.usedPaletteColors(),
                                      static_cast<int>(controller.document().palette->colors().size())));
}

}  // namespace quorvel
