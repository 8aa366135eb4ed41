/*
 * Keeps a ring of tappable colours in step with the editor controller. Through followScope, sync
 * rebuilds colors_, passes the primary colour to the middle, matches the number of ring items to
 * the number of colours and restyles each item. An item holds a place in colors_ rather than a
 * colour, so an item that survives a sync picks whatever colour now stands at its place.
 */
#include "app/src/editor/rings/color_wheel.h"

#include <QPainter>
#include <QPointer>

#include "app/src/editor/common/color_of.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/rings/ring_item.h"
#include "core/src/model/palette.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

// The primary colour as a rounded tile over its hex text.
class ColorWheel::Middle final : public QWidget {
 public:
  static constexpr double kTile = 40;

  void setColor(Color color) {
    // color_ starts at 0, so shown_ lets a first call with 0 through; after that an unchanged
    // colour costs no repaint.
    if (color == color_ && shown_) return;
    color_ = color;
    shown_ = true;
    update();
  }
  QString hex() const { return QString::fromStdString(Rgba::toHex(color_)); }

  QSize sizeHint() const override { return {96, static_cast<int>(kTile) + 24}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile((width() - kTile) / 2, 0, kTile, kTile);
    QvPainting::roundedBox(painter, tile.adjusted(0.5, 0.5, -0.5, -0.5), 8, colorOf(color_), QColor(QvColors::border));
    const QvTextStyle style = QvType::mono12().withColor(QColor(QvColors::textStrong));
    painter.setFont(style.font());
    painter.setPen(style.color());
    painter.drawText(QRectF(0, kTile + 4, width(), height() - kTile - 4), Qt::AlignHCenter | Qt::AlignTop, hex());
  }

 private:
  Color color_ = 0;
  bool shown_ = false;
};

ColorWheel::ColorWheel(std::function<void()> onClose, std::optional<QPointF> center, QWidget* parent)
    : RingMenu(std::move(onClose), center, parent) {
  setObjectName(QStringLiteral("color-wheel"));
  middleView_ = new Middle;
  setMiddle(middleView_);
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

std::vector<Color> ColorWheel::colorsOf(const EditorController& controller) {
  std::vector<Color> colors;
  for (const std::optional<Color>& slot : controller.custom()) {
    if (slot) colors.push_back(*slot);
  }
  for (Color color : controller.document().palette->colors()) colors.push_back(color);
  // Swatches were added first, so the cut falls on the palette's tail: 3 set swatches and 16
  // palette colours give the 3 swatches and the first 5 palette colours.
  if (colors.size() > kMaxItems) colors.resize(kMaxItems);
  return colors;
}

QString ColorWheel::labelFor(Color color) { return QStringLiteral("Màu ") + QString::fromStdString(Rgba::toHex(color)); }

void ColorWheel::sync(EditorController& controller) {
  colors_ = colorsOf(controller);
  const Color primary = controller.primary();
  middleView_->setColor(primary);
  std::vector<QWidget*> items = this->items();
  if (items.size() != colors_.size()) {
    // Surplus items are dropped from the end of this copy only; setItems compares it with the
    // current list and disposes of the missing ones.
    items.resize(std::min(items.size(), colors_.size()));
    QPointer<EditorController> target(&controller);
    while (items.size() < colors_.size()) {
      const std::size_t index = items.size();
      items.push_back(new RingItem([this, target, index] {
        // By the time of the tap the list may be shorter or the controller gone; either way the
        // tap does nothing.
        if (!target || index >= colors_.size()) return;
        target->setPrimary(colors_[index]);
        close();
      }));
    }
    setItems(std::move(items));
  }
  for (std::size_t i = 0; i < colors_.size(); ++i) {
    auto* item = static_cast<RingItem*>(this->items()[i]);
    // Compared by colour, not by place, so a primary colour that appears twice is marked in both
    // places.
    const bool chosen = colors_[i] == primary;
    item->setLook({colorOf(colors_[i]), chosen ? QColor(QvColors::accent) : QColor(QvColors::border), chosen ? 3.0 : 1.0,
                   nullptr, QColor()});
    item->setSemanticLabel(labelFor(colors_[i]));
    item->setSelected(chosen);
  }
}

}  // namespace quorvel
