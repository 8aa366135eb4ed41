/*
 * Builds the placeholder layouts shown around the loading card and paints the ghost canvas. The
 * three builders share one pattern: a Strip fixed in thickness, a box layout on it, skeleton
 * blocks from block(), and a closing stretch that packs the blocks towards the start. Each
 * returned strip has no parent yet, so the caller has to put it into a layout or parent that takes
 * ownership. CanvasGhost works apart from them and derives its square from its current size on
 * each paint.
 */
#include "app/src/screens/editor_loading/editor_skeletons.h"

#include <QVariantAnimation>  // qv_skeleton.h holds a QPointer to one
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_checkerboard.h"
#include "design/src/widgets/qv_share_row.h"
#include "design/src/widgets/qv_skeleton.h"

namespace quorvel {

namespace {

enum class Edge { right, left, top };

// A placeholder strip: the editor's panel fill with a border line on one edge; content beyond its size
// is clipped.
class Strip : public QWidget {
 public:
  // The strip never asks for the room of its content along its length: what does not fit is cut.
  explicit Strip(Edge edge) : edge_(edge) {
    // Ignored makes the surrounding layout disregard the size hint along the length, so a long run
    // of blocks cannot force the window wider or taller. Fixed covers the thickness, which the
    // builders then set.
    if (edge == Edge::top) {
      setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    } else {
      setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The fill covers the whole rectangle, so it has to come before the border line.
    painter.fillRect(rect(), QColor::fromRgba(QvColors::popup));
    const QColor line = QColor::fromRgba(QvColors::border);
    switch (edge_) {
      case Edge::right: painter.fillRect(QRect(width() - 1, 0, 1, height()), line); break;
      case Edge::left: painter.fillRect(QRect(0, 0, 1, height()), line); break;
      case Edge::top: painter.fillRect(QRect(0, 0, width(), 1), line); break;
    }
  }

 private:
  Edge edge_;
};

QvSkeleton* block(double width, double height, double radius = 6) { return new QvSkeleton(width, height, radius); }

}  // namespace

QWidget* EditorSkeletons::rail() {
  auto* strip = new Strip(Edge::right);
  strip->setFixedWidth(kRailWidth);
  auto* column = new QVBoxLayout(strip);
  // The right margin of 1 keeps the blocks off the border line, so they are centred in the
  // remaining 75.
  column->setContentsMargins(0, 8, 1, 0);
  column->setSpacing(8);
  for (int i = 0; i < 6; ++i) column->addWidget(block(52, 52, 12), 0, Qt::AlignHCenter);
  column->addStretch(1);
  return strip;
}

QWidget* EditorSkeletons::panel() {
  auto* strip = new Strip(Edge::left);
  strip->setFixedWidth(kPanelWidth);
  auto* column = new QVBoxLayout(strip);
  // The left margin is 17 because 1 of it belongs to the border line; both sides then show 16 of
  // space.
  column->setContentsMargins(17, 16, 16, 16);
  column->setSpacing(14);
  column->addWidget(block(60, 12), 0, Qt::AlignLeft);

  auto* swatch = new QHBoxLayout;
  swatch->setSpacing(12);
  swatch->addWidget(block(52, 52, 12));
  auto* lines = new QVBoxLayout;
  lines->setSpacing(8);
  // The stretches above and below centre the two lines against the 52 high swatch.
  lines->addStretch(1);
  lines->addWidget(new QvShareRow(new QvSkeleton(std::nullopt, 14), 70));
  lines->addWidget(new QvShareRow(new QvSkeleton(std::nullopt, 12), 45));
  lines->addStretch(1);
  swatch->addLayout(lines, 1);
  column->addLayout(swatch);

  // Sixteen cells of aspect 16 : 11 in four columns.
  constexpr int kColumns = 4;
  constexpr int kGridGap = 8;
  // 33 is the sum of the side margins, 17 + 16. With three gaps of 8 a cell is (304 - 33 - 24) / 4
  // = 61.75 wide, and 61.75 * 11 / 16, about 42.45, high. Changing the margins above means
  // changing 33 too.
  const double cellWidth = (kPanelWidth - 33.0 - (kColumns - 1) * kGridGap) / kColumns;
  auto* grid = new QGridLayout;
  grid->setSpacing(kGridGap);
  for (int i = 0; i < 16; ++i) grid->addWidget(block(cellWidth, cellWidth * 11 / 16), i / kColumns, i % kColumns);
  column->addLayout(grid);

  // The spacer comes on top of the column's own spacing of 14, which makes the gap 28.
  column->addSpacing(28 - 14);
  column->addWidget(block(50, 12), 0, Qt::AlignLeft);
  for (int i = 0; i < 3; ++i) {
    auto* wide = new QvSkeleton(std::nullopt, 44, 8);
    wide->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(wide);
  }
  column->addStretch(1);
  return strip;
}

QWidget* EditorSkeletons::timeline() {
  auto* strip = new Strip(Edge::top);
  strip->setFixedHeight(kTimelineHeight);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(16, 1, 0, 0);
  row->setSpacing(10);
  row->addWidget(block(56, 56, 12), 0, Qt::AlignVCenter);
  // Sets the first block apart from the eight that follow.
  row->addSpacing(170);
  for (int i = 0; i < 8; ++i) row->addWidget(block(84, 100, 10), 0, Qt::AlignVCenter);
  row->addStretch(1);
  return strip;
}

CanvasGhost::CanvasGhost(QWidget* parent) : QWidget(parent) {}

// An 800 x 600 area gives 600 - 48 = 552, a 1000 x 900 area stops at 640, and a 40 x 40 area gives
// 0 instead of -8.
double CanvasGhost::sideFor(const QSizeF& area) {
  return std::clamp(std::min(area.width(), area.height()) - 48, 0.0, kMaxSide);
}

void CanvasGhost::paintEvent(QPaintEvent*) {
  const double side = sideFor(size());
  if (side <= 0) return;
  QPainter painter(this);
  painter.setOpacity(0.5);
  // Centres the square: in 800 x 600 with side 552 the origin moves to (124, 24).
  painter.translate((width() - side) / 2, (height() - side) / 2);
  QvCheckerPainter(20, QColor::fromRgba(QvColors::checker), QColor::fromRgba(QvColors::raised))
      .paint(painter, QSizeF(side, side));
}

}  // namespace quorvel
