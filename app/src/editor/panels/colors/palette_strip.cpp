/*
 * Lays the palette out as one row of tiles, either inside a scroll area at full size or directly
 * in this widget, shrunk to fit. The scope callback stores the controller and runs sync, which
 * lets syncPaletteTiles update the tiles and lays them out again only if their number changed.
 * Resizing leads to place as well. Taps set the controller's primary colour.
 */
#include "app/src/editor/panels/colors/palette_strip.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QScrollArea>

#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/common/swatch_tile.h"
#include "app/src/editor/panels/colors/palette_tiles.h"
#include "app/src/editor/controller/editor_controller.h"
#include "core/src/model/palette.h"

namespace quorvel {

namespace {

// The scrolled content: as wide as its tiles.
class StripRow final : public QWidget {
 public:
  // Written by PaletteStrip::sync. It serves as both the preferred and the minimum size, so a
  // layout that respects the hints does not squeeze the tiles.
  QSize size_;
  QSize sizeHint() const override { return size_; }
  QSize minimumSizeHint() const override { return size_; }
};

}  // namespace

PaletteStrip::PaletteStrip(QSizeF swatchSize, double gap, bool scrolls, QWidget* parent)
    : QWidget(parent), swatch_(swatchSize), gap_(gap), scrolls_(scrolls) {
  setObjectName(QStringLiteral("palette-strip"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  if (scrolls_) {
    row_ = new StripRow;
    QScrollArea* scroll = quietScroll(row_, Qt::Horizontal);
    scroll->setObjectName(QStringLiteral("palette-strip-scroll"));
    scroll->setParent(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
  } else {
    // Without scrolling, the tiles are direct children of the strip, and row_ must not be cast to
    // StripRow.
    row_ = this;
  }
  followScope(this, [this](EditorController& controller) {
    controller_ = &controller;
    sync();
  });
}

// With side 48 and gap 4, five swatches in 200 get (200 - 16) / 5 = 36.8 each; in 300 the share is
// 56.8 and the result stays 48. Gaps wider than the row make the share negative, which becomes 0.
double PaletteStrip::swatchWidth(double width, int count, double side, double gap) {
  if (count <= 0) return side;
  const double share = (width - (count - 1) * gap) / count;
  return std::max(0.0, std::min(side, share));
}

double PaletteStrip::naturalWidth() const {
  const auto count = static_cast<double>(tiles_.size());
  return count == 0 ? 0 : count * swatch_.width() + (count - 1) * gap_;
}

QSize PaletteStrip::sizeHint() const {
  return {static_cast<int>(std::ceil(naturalWidth())), static_cast<int>(std::ceil(swatch_.height()))};
}

// A minimum width of 0 lets a layout make the strip narrower than its natural width.
QSize PaletteStrip::minimumSizeHint() const { return {0, static_cast<int>(std::ceil(swatch_.height()))}; }

void PaletteStrip::tap(int index) {
  if (!controller_) return;
  const std::vector<Color>& colors = controller_->document().palette->colors();
  // The palette is read at the time of the tap, so the index is checked against its present
  // length.
  if (index < 0 || index >= static_cast<int>(colors.size())) return;
  controller_->setPrimary(colors[static_cast<std::size_t>(index)]);
}

void PaletteStrip::sync() {
  if (!controller_) return;
  if (!syncPaletteTiles(tiles_, *controller_, row_, QStringLiteral("strip-"), [this](int index) { tap(index); })) return;
  // The new size must be in place before updateGeometry makes the layouts ask for it.
  if (scrolls_) static_cast<StripRow*>(row_)->size_ = sizeHint();
  row_->updateGeometry();
  updateGeometry();
  place();
}

void PaletteStrip::place() {
  const int count = static_cast<int>(tiles_.size());
  // this-> is needed because the local variable being declared hides the width() method.
  const double width = scrolls_ ? swatch_.width() : swatchWidth(this->width(), count, swatch_.width(), gap_);
  if (scrolls_) row_->resize(sizeHint());
  const double top = scrolls_ ? 0 : std::max(0.0, (height() - swatch_.height()) / 2);
  for (int i = 0; i < count; ++i) {
    SwatchTile* tile = tiles_[static_cast<std::size_t>(i)];
    // Each position is worked out from the index, so rounding to whole pixels does not add up
    // along the row.
    const QRectF box(i * (width + gap_), top, width, swatch_.height());
    tile->setGeometry(box.toRect());
    // The minimum is at most 44 and never more than the tile's own box: a 36.8 wide tile asks for
    // 36.8, a 48 wide one for 44.
    tile->setMinSize(QSizeF(std::min(width, 44.0), std::min(swatch_.height(), 44.0)));
  }
}

void PaletteStrip::resizeEvent(QResizeEvent*) { place(); }

}  // namespace quorvel
