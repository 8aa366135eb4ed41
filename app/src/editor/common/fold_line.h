#pragma once
// The fold line of the folding-phone layouts: the hinge when the window has one running the asked way,
// else a zero-width (vertical) or zero-height (horizontal) line through the window's middle.

#include <QRectF>

class QvAdaptiveInfo;

namespace quorvel {

QRectF foldLine(const QvAdaptiveInfo& info, bool vertical);

}  // namespace quorvel
