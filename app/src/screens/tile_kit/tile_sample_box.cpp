/*
 * Centres the child in a padded layout and paints a rounded box behind it; without a fill the
 * border is still drawn, around a transparent face.
 */
#include "app/src/screens/tile_kit/tile_sample_box.h"

#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/tile_kit/tile_controls.h"
#include "design/src/qv_colors.h"

namespace quorvel {

namespace {

constexpr double kRadius = 10;

}  // namespace

TileSampleBox::TileSampleBox(QWidget* child, std::optional<QColor> fill, int padding, int height, QWidget* parent)
    : QWidget(parent), fill_(fill) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(padding, padding, padding, padding);
  // The alignment keeps the child at its own size instead of stretching it.
  layout->addWidget(child, 0, Qt::AlignCenter);
  if (height > 0) setFixedHeight(height);
}

void TileSampleBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintTileBox(painter, rect(), kRadius, fill_.value_or(Qt::transparent), QColor::fromRgba(QvColors::border));
}

}  // namespace quorvel
