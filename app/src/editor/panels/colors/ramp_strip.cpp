/*
 * Paints a row of colour cells and, when a tap action is set, lays one tap area over each.
 * setColors and setOnTap both end in syncCells, which matches the tap areas to the colours, while
 * painting reads the colours directly. cellRect serves both the painting and the tap areas, so
 * what is seen and what is tapped line up.
 */
#include "app/src/editor/panels/colors/ramp_strip.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "app/src/editor/common/color_of.h"
#include "core/src/color/color.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr double kRadius = 6;
constexpr double kDot = 6;
constexpr double kOutline = 2;
constexpr double kDarkAbove = 0.6;

}  // namespace

RampStrip::RampStrip(Look look, QWidget* parent) : QWidget(parent), look_(std::move(look)) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(static_cast<int>(std::ceil(look_.height)));
}

// An empty function removes the tap areas, because syncCells then wants none.
void RampStrip::setOnTap(std::function<void(Color)> onTap) {
  onTap_ = std::move(onTap);
  syncCells();
}

void RampStrip::setColors(std::vector<Color> colors, std::optional<Color> current, std::vector<QString> labels) {
  // Setting the same values again costs no repaint and no work on the cells.
  if (colors == colors_ && current == current_ && labels == labels_) return;
  colors_ = std::move(colors);
  current_ = current;
  labels_ = std::move(labels);
  syncCells();
  update();
}

std::vector<int> RampStrip::markedCells() const {
  std::vector<int> marked;
  for (std::size_t i = 0; i < colors_.size(); ++i) {
    if (current_ && colors_[i] == *current_) marked.push_back(static_cast<int>(i));
  }
  return marked;
}

// Both edges are rounded from the same formula, so a cell ends exactly where the next begins.
// Three cells in a width of 100 have edges at 0, 33, 67 and 100, giving widths of 33, 34 and 33.
// No colours give an empty rectangle, which also avoids dividing by zero.
QRect RampStrip::cellRect(int index) const {
  const int n = static_cast<int>(colors_.size());
  if (n == 0) return {};
  const int left = static_cast<int>(std::lround(static_cast<double>(index) * width() / n));
  const int right = static_cast<int>(std::lround(static_cast<double>(index + 1) * width() / n));
  return {left, 0, right - left, height()};
}

QColor RampStrip::dotColorOn(Color color) {
  return Hsv::fromRgba(color).v() > kDarkAbove ? QColor(QvColors::background) : QColor(QvColors::textStrong);
}

QSize RampStrip::sizeHint() const { return {static_cast<int>(colors_.size()) * 24, height()}; }

QSize RampStrip::minimumSizeHint() const { return {0, height()}; }

// Tap areas grow or shrink at the end, then all get fresh labels and selection. This must run
// after each change to colors_, as the loop below reads one colour per cell.
void RampStrip::syncCells() {
  const std::size_t wanted = onTap_ ? colors_.size() : 0;
  const bool placed = cells_.size() == wanted;
  while (cells_.size() > wanted) {
    delete cells_.back();
    cells_.pop_back();
  }
  while (cells_.size() < wanted) {
    const int index = static_cast<int>(cells_.size());
    auto* cell = new QvTapArea(this);
    cell->setObjectName(look_.keyPrefix + QString::number(index));
    cell->setMinSize({0, 0});
    cell->setBorderRadius(0);
    // The colour is looked up by index at the time of the tap, so a cell kept through a colour
    // change hands over its present colour.
    cell->setOnTap([this, index] {
      if (index < static_cast<int>(colors_.size())) callCopy(onTap_, colors_[static_cast<std::size_t>(index)]);
    });
    cell->show();
    cells_.push_back(cell);
  }
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Color color = colors_[i];
    // A list of labels shorter than the colours is allowed; the cells beyond it fall back to their
    // hex text.
    cells_[i]->setSemanticLabel(i < labels_.size() ? labels_[i] : QString::fromStdString(Rgba::toHex(color)));
    cells_[i]->setSelected(current_ && color == *current_);
  }
  // Positions depend only on the number of cells and the strip's size, and resizeEvent takes care
  // of the size.
  if (!placed) placeCells();
}

void RampStrip::placeCells() {
  for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->setGeometry(cellRect(static_cast<int>(i)));
}

void RampStrip::resizeEvent(QResizeEvent*) { placeCells(); }

void RampStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a pixel inwards, the 1 pixel border covers whole pixels and stays inside the widget.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath clip;
  clip.addRoundedRect(look_.framed ? box : QRectF(rect()), kRadius, kRadius);
  painter.save();
  painter.setClipPath(clip);
  for (std::size_t i = 0; i < colors_.size(); ++i) {
    painter.fillRect(cellRect(static_cast<int>(i)), colorOf(colors_[i]));
  }
  // Marks are drawn after all the fills, so a neighbouring cell cannot paint over them.
  for (int index : markedCells()) {
    const QRectF cell(cellRect(index));
    if (look_.mark == Mark::dot) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(dotColorOn(colors_[static_cast<std::size_t>(index)]));
      painter.drawEllipse(QRectF(cell.center().x() - kDot / 2, cell.center().y() - kDot / 2, kDot, kDot));
    } else {
      painter.setPen(QPen(QColor(QvColors::textStrong), kOutline));
      painter.setBrush(Qt::NoBrush);
      // Moving in by half the pen width keeps the 2 pixel outline within its own cell.
      painter.drawRect(cell.adjusted(kOutline / 2, kOutline / 2, -kOutline / 2, -kOutline / 2));
    }
  }
  // The clip is dropped before the border is drawn; it runs along the border's centre line and
  // would cut off the outer half.
  painter.restore();
  if (look_.framed) {
    painter.setPen(QPen(QColor(QvColors::border), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, kRadius, kRadius);
  }
}

}  // namespace quorvel
