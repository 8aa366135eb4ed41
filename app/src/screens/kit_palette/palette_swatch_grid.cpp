/*
 * Keeps one swatch per colour, adding or removing cells at the end only, then writes colour,
 * selection and label into each cell on every call. A cell's index therefore never changes, so its
 * tap handler captures it once and looks up onPick_ when tapped, which runs the latest action.
 */
#include "app/src/screens/kit_palette/palette_swatch_grid.h"

#include <QGridLayout>

namespace quorvel {

PaletteSwatchGrid::PaletteSwatchGrid(Look look, QWidget* parent) : QWidget(parent), look_(std::move(look)) {
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setHorizontalSpacing(look_.columnGap);
  grid_->setVerticalSpacing(look_.rowGap);
  for (int column = 0; column < look_.columns; ++column) grid_->setColumnStretch(column, 1);
}

void PaletteSwatchGrid::setColors(const std::vector<Color>& colors, int selected,
                                  const std::function<QString(int, Color)>& label, std::function<void(int)> onPick) {
  onPick_ = std::move(onPick);
  while (cells_.size() > colors.size()) {
    PaletteSwatch* last = cells_.back();
    cells_.pop_back();
    grid_->removeWidget(last);
    // Deletion is deferred because a pick can lead back here while the removed cell's own tap
    // handler is still running.
    last->deleteLater();
  }
  while (cells_.size() < colors.size()) {
    const int index = int(cells_.size());
    auto* cell = new PaletteSwatch(look_.shape);
    cell->setObjectName(look_.cellKey);
    cell->setOnTap([this, index] {
      // A copy: picking gives the grid its colours, and its action, again.
      if (const auto pick = onPick_) pick(index);
    });
    grid_->addWidget(cell, index / look_.columns, index % look_.columns);
    cells_.push_back(cell);
  }
  for (std::size_t i = 0; i < colors.size(); ++i) {
    cells_[i]->setColor(colors[i]);
    // A selected index outside the list, such as -1, leaves no cell marked.
    cells_[i]->setSwatchSelected(int(i) == selected);
    cells_[i]->setSemanticLabel(label(int(i), colors[i]));
  }
}

}  // namespace quorvel
