#pragma once
// The outline of a selection as marching ants: every edge of a selected cell that borders an unselected
// one (or the mask's border), dashed 6 px light then 6 px dark, the dashes shifted back along each edge by
// 12 px per unit of phase, so animating phase from 0 to 1 makes them march.

class QPainter;

namespace quorvel {

class Selection;
struct DocTransform;

// The light dash colour; the dark one is `inset`. Both strokes are 2 px wide.
inline constexpr unsigned kAntsLight = 0xFFF4F4F4;

// Paints the outline of the selection's mask through the transform. phase is any real number; only its
// fraction counts.
void paintSelectionOutline(QPainter& painter, const DocTransform& transform, const Selection& selection, double phase);

}  // namespace quorvel
