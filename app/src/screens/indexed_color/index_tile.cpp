/*
 * Paints one palette entry as a rounded, tappable box with its number and pixel count. setIndex
 * stores the values and asks the nested Body to repaint; Body keeps no data of its own and reads
 * the tile's fields when it paints. The height is derived from the width the grid gives the tile.
 */
#include "app/src/screens/indexed_color/index_tile.h"

#include <cmath>

#include <QPainter>

#include "core/src/color/color.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"

namespace quorvel {

namespace {

constexpr double kRadius = 8;
constexpr double kSelectedLine = 2.5;
constexpr int kFaintLineAlpha = 0x33;

}  // namespace

class IndexTile::Body : public QWidget {
 public:
  explicit Body(IndexTile* tile) : tile_(tile) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_TranslucentBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double line = tile_->chosen_ ? kSelectedLine : 1.0;
    // A pen is centred on its path, so the box is drawn in by half the line: 1.25 px for the
    // selected border of 2.5. Otherwise its outer half would be cut off at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    QColor border = QColor::fromRgba(QvColors::accent);
    if (!tile_->chosen_) {
      border = QColor::fromRgba(QvColors::white);
      border.setAlpha(kFaintLineAlpha);
    }
    painter.setPen(QPen(border, line));
    painter.setBrush(QColor::fromRgba(tile_->color_));
    painter.drawRoundedRect(box, kRadius, kRadius);

    const bool dark = ColorMath::luminance(tile_->color_) > kDarkTextLuminance;
    const QColor ink = QColor::fromRgba(dark ? QvColors::inset : QvColors::textStrong);
    const QRectF text = QRectF(rect()).adjusted(7, 5, -7, -5);
    QvText::draw(painter, text, QStringLiteral("#%1").arg(tile_->index_), QvType::mono12().withWeight(700), ink,
                 QvTextOptions::oneLine(Qt::AlignLeft | Qt::AlignTop));
    QvText::draw(painter, text, usageText(tile_->usage_), QvType::mono12().withSize(10), ink,
                 QvTextOptions::oneLine(Qt::AlignRight | Qt::AlignBottom));
  }

 private:
  IndexTile* tile_;
};

IndexTile::IndexTile(QWidget* parent) : QvTapArea(parent) {
  setMinSize({0, 0});
  setBorderRadius(kRadius);
  body_ = new Body(this);
  setContent(body_);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void IndexTile::setIndex(int index, Color color, std::int64_t usage, bool selected) {
  setObjectName(QStringLiteral("index-tile-%1").arg(index));
  setSemanticLabel(QStringLiteral("Chỉ số %1, %2 pixel").arg(index).arg(usage));
  // The tap area is told of the selection separately from chosen_, which only steers the painting.
  setSelected(selected);
  // Unchanged values cost no repaint, which matters because the panel sets each tile again on
  // every state. index_ starts at -1, so the first real index always gets through.
  if (index == index_ && color == color_ && usage == usage_ && selected == chosen_) return;
  index_ = index;
  color_ = color;
  usage_ = usage;
  chosen_ = selected;
  body_->update();
}

QString IndexTile::usageText(std::int64_t usage) {
  return usage == 0 ? QStringLiteral("—") : QStringLiteral("%1 px").arg(usage);
}

// Rounded to the nearest pixel: 72 wide gives 60 high, 100 wide gives 83.
int IndexTile::heightForWidth(int width) const { return static_cast<int>(std::lround(width / kAspect)); }

}  // namespace quorvel
