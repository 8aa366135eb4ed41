// Marching ants: the outline runs along every edge of the selection that borders an unselected cell,
// and a whole unit of phase brings the dashes back where they were.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/src/screens/kit_canvas/doc_transform.h"
#include "app/src/screens/kit_canvas/selection_outline.h"
#include "core/src/model/selection.h"

namespace quorvel {
namespace selection_outline_test {

constexpr int kScale = 24;

QImage ants(const Selection& selection, double phase) {
  QImage image(kScale * (selection.width() + 2), kScale * (selection.height() + 2), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paintSelectionOutline(painter, DocTransform{QPointF(kScale, kScale), kScale, selection.width(), selection.height()},
                        selection, phase);
  return image;
}

bool inked(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) != 0; }

// Edges of cell (c, r) drawn, as the middle points of each side show them: top, right, bottom, left.
int edgesAround(const QImage& image, int c, int r) {
  const int left = kScale * (c + 1), top = kScale * (r + 1);
  const int mid = kScale / 2;
  return int(inked(image, left + mid, top)) + int(inked(image, left + kScale, top + mid)) +
         int(inked(image, left + mid, top + kScale)) + int(inked(image, left, top + mid));
}

TEST(SelectionOutline, DrawsOnlyTheEdgesBetweenSelectedAndUnselectedCells) {
  // Dash centres: with phase 0.25 the light dash covers 3..9 px of every 12, so the middle (12 px) is
  // inside a dash of one colour or the other whatever its shade.
  const Selection single = Selection::rect(3, 3, 1, 1, 1, 1);
  EXPECT_EQ(edgesAround(ants(single, 0.25), 1, 1), 4);

  const Selection pair = Selection::rect(4, 3, 1, 1, 2, 1);
  const QImage image = ants(pair, 0.25);
  EXPECT_EQ(edgesAround(image, 1, 1) + edgesAround(image, 2, 1), 6);
  // The shared edge between the two cells is not drawn.
  EXPECT_FALSE(inked(image, kScale * 3, kScale * 2 + kScale / 2));
}

TEST(SelectionOutline, AWholeUnitOfPhaseGivesTheSamePicture) {
  const Selection selection = Selection::rect(5, 4, 1, 0, 3, 2);
  EXPECT_EQ(ants(selection, 0), ants(selection, 1));
  EXPECT_EQ(ants(selection, 0.3), ants(selection, 2.3));
  EXPECT_EQ(ants(selection, -0.7), ants(selection, 0.3));
  EXPECT_NE(ants(selection, 0), ants(selection, 0.25));
}

}  // namespace selection_outline_test
}  // namespace quorvel
