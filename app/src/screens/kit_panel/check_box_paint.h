#pragma once
// The square check box that list rows of tool screens paint inside their own tap area: an accent box
// with a dark check mark when checked, a muted outline otherwise.

class QPainter;
class QRectF;

namespace quorvel {

// Paints the box over rect with corner radius and a border of lineWidth; the check mark is markSize
// pixels, centred.
void paintCheckBox(QPainter& painter, const QRectF& rect, bool checked, double radius, double markSize,
                   double lineWidth = 1.0);

}  // namespace quorvel
