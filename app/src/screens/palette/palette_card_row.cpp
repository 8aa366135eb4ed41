#include "app/src/screens/palette/palette_card_row.h"

#include <algorithm>
#include <utility>

#include <QEvent>

namespace quorvel {

namespace {

int heightAt(const QWidget* card, int width) {
  return card->hasHeightForWidth() ? card->heightForWidth(width) : card->sizeHint().height();
}

}  // namespace

PaletteCardRow::PaletteCardRow(QWidget* colorCard, QWidget* rampCard, QWidget* parent)
    : QWidget(parent), colorCard_(colorCard), rampCard_(rampCard) {
  colorCard_->setParent(this);
  rampCard_->setParent(this);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

bool PaletteCardRow::sideBySide(int width) const {
  return width >= colorCard_->minimumWidth() + kGap + rampCard_->minimumWidth();
}

std::pair<QRect, QRect> PaletteCardRow::boxes(int width) const {
  const int colorWidth = colorCard_->minimumWidth();
  const QRect color(0, 0, colorWidth, heightAt(colorCard_, colorWidth));
  if (sideBySide(width)) {
    const int rampWidth = std::min(rampCard_->maximumWidth(), width - colorWidth - kGap);
    return {color, QRect(colorWidth + kGap, 0, rampWidth, heightAt(rampCard_, rampWidth))};
  }
  const int rampWidth = std::clamp(width, rampCard_->minimumWidth(), rampCard_->maximumWidth());
  return {color, QRect(0, color.bottom() + 1 + kGap, rampWidth, heightAt(rampCard_, rampWidth))};
}

int PaletteCardRow::heightForWidth(int width) const {
  const auto [color, ramp] = boxes(width);
  return std::max(color.bottom(), ramp.bottom()) + 1;
}

QSize PaletteCardRow::sizeHint() const {
  const int width = colorCard_->minimumWidth() + kGap + rampCard_->maximumWidth();
  return {width, heightForWidth(width)};
}

// The narrower card's width and the taller card's height, as a wrapping row asks: the stacked height
// would keep the pane scrolling where the cards stand side by side.
QSize PaletteCardRow::minimumSizeHint() const {
  const int width = std::max(colorCard_->minimumWidth(), rampCard_->minimumWidth());
  const auto [color, ramp] = boxes(width);
  return {width, std::max(color.height(), ramp.height())};
}

bool PaletteCardRow::event(QEvent* event) {
  // A card's size changed (a note shown, a longer label): the row's height and the cards' places follow.
  if (event->type() == QEvent::LayoutRequest) {
    updateGeometry();
    place();
  }
  return QWidget::event(event);
}

void PaletteCardRow::resizeEvent(QResizeEvent*) { place(); }

void PaletteCardRow::place() {
  const auto [color, ramp] = boxes(width());
  colorCard_->setGeometry(color);
  rampCard_->setGeometry(ramp);
}

}  // namespace quorvel
