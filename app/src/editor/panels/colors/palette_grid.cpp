/*
 * Stacks the palette's swatches above a ramp of the primary colour that comes and goes with the
 * ink. The swatches are a BigPalette that keeps itself current, so sync deals only with the ramp
 * row. This ramp is for display: it is given no tap action.
 */
#include "app/src/editor/panels/colors/palette_grid.h"

#include <QVBoxLayout>

#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/colors/big_palette.h"
#include "app/src/editor/panels/colors/color_texts.h"
#include "app/src/editor/panels/colors/ramp_strip.h"
#include "core/src/edit/paint_options.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

PaletteGrid::PaletteGrid(int columns, bool showRamp, QWidget* parent) : QWidget(parent), showRamp_(showRamp) {
  setObjectName(QStringLiteral("palette-grid"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  swatches_ = new BigPalette(columns, kSwatchHeight, kGap, this, false);
  column->addWidget(swatches_);

  rampRow_ = new QWidget(this);
  rampRow_->setObjectName(QStringLiteral("palette-ramp-row"));
  auto* ramp = new QVBoxLayout(rampRow_);
  // The 12 pixel gap above the heading is part of the row, so it disappears when the row is
  // hidden.
  ramp->setContentsMargins(0, 12, 0, 0);
  ramp->setSpacing(6);
  ramp->addWidget(new QvStyledText(QStringLiteral("Dải màu đang chọn"), ColorTexts::caption()));
  ramp_ = new RampStrip({26, RampStrip::Mark::dot, false, QStringLiteral("ramp-")});
  ramp->addWidget(ramp_);
  // Hidden until sync finds that the ramp is wanted.
  rampRow_->hide();
  column->addWidget(rampRow_);
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

void PaletteGrid::sync(EditorController& controller) {
  const bool shows = showRamp_ && controller.ink() == Ink::shade;
  rampRow_->setVisible(shows);
  // The ramp is asked for only while it shows; a hidden strip may hold old colours.
  if (shows) ramp_->setColors(controller.rampOfPrimary(), controller.primary());
}

}  // namespace quorvel
