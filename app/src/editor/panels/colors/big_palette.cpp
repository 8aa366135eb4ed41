/*
 * Lays out the palette's colours as a grid of tiles and turns a tap into the new primary colour.
 * followScope supplies the controller and leads to sync, which updates the tiles and, when
 * syncPaletteTiles reports a change, lays them out again through place. A resize also goes through
 * place, so both paths give the same grid.
 */
#include "app/src/editor/panels/colors/big_palette.h"

#include <algorithm>
#include <cmath>

#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/common/swatch_tile.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/colors/palette_tiles.h"
#include "core/src/model/palette.h"

namespace quorvel {

BigPalette::BigPalette(int columns, double swatchHeight, double gap, QWidget* parent, bool returnsToPencil)
    : QWidget(parent),
      columns_(std::max(1, columns)),
      swatchHeight_(swatchHeight),
      gap_(gap),
      returnsToPencil_(returnsToPencil) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  followScope(this, [this](EditorController& controller) {
    controller_ = &controller;
    sync();
  });
}

int BigPalette::swatchWidth(int width, int columns, double gap) {
  const int count = std::max(1, columns);
  // 200 wide with 4 columns and a gap of 8 gives (200 - 24) / 4 = 44. A width of 10 would give
  // -3.5, which is raised to 0.
  return std::max(0, static_cast<int>(std::floor((width - (count - 1) * gap) / count)));
}

int BigPalette::heightForWidth(int) const {
  const int count = static_cast<int>(tiles_.size());
  // Rounds up to whole rows: 10 tiles in 4 columns give 13 / 4 = 3 rows, and at height 40 and gap
  // 8 that is 3 × 40 + 2 × 8 = 136. The width plays no part, since the tile height is fixed.
  const int rows = (count + columns_ - 1) / columns_;
  // Without this, an empty palette would count -1 gaps and get a negative height.
  if (rows == 0) return 0;
  return static_cast<int>(std::ceil(rows * swatchHeight_ + (rows - 1) * gap_));
}

QSize BigPalette::sizeHint() const {
  const int width = static_cast<int>(std::ceil(columns_ * 44 + (columns_ - 1) * gap_));
  return {width, heightForWidth(width)};
}

void BigPalette::tap(int index) {
  if (!controller_) return;
  const std::vector<Color>& colors = controller_->document().palette->colors();
  // The index comes from a tile, so it is checked against the palette as it is now.
  if (index < 0 || index >= static_cast<int>(colors.size())) return;
  controller_->setPrimary(colors[static_cast<std::size_t>(index)]);
  // Choosing a colour means painting with it next.
  if (returnsToPencil_ && (controller_->tool() == EditorTool::eraser || controller_->tool() == EditorTool::picker)) {
    controller_->setTool(EditorTool::pencil);
  }
}

void BigPalette::sync() {
  if (!controller_) return;
  if (!syncPaletteTiles(tiles_, *controller_, this, QStringLiteral("palette-"), [this](int index) { tap(index); })) return;
  // The number of rows may have changed, and with it the height asked of the parent. place is
  // called as well, because no resize event follows if the size stays the same.
  updateGeometry();
  place();
}

void BigPalette::place() {
  const int width = swatchWidth(this->width(), columns_, gap_);
  // Like every swatch, a hit box of up to 44 x 44 but never larger than the tile.
  const QSizeF hit(std::min(width, 44), std::min(swatchHeight_, 44.0));
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const int column = static_cast<int>(i) % columns_;
    const int row = static_cast<int>(i) / columns_;
    // Each position is rounded from its exact value, so errors do not add up along a row: width 40
    // and gap 2.5 put the columns at 0, 43, 85 and 128.
    tiles_[i]->setGeometry(static_cast<int>(std::lround(column * (width + gap_))),
                           static_cast<int>(std::lround(row * (swatchHeight_ + gap_))), width,
                           static_cast<int>(std::lround(swatchHeight_)));
    tiles_[i]->setMinSize(hit);
  }
}

void BigPalette::resizeEvent(QResizeEvent*) { place(); }

}  // namespace quorvel
