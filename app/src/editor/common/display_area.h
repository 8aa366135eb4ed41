#pragma once
// The display area of a window that a sheet uses: the whole window, or, in a window cut by a hinge, the
// side of the hinge that holds the anchor (or lies nearest to it).

#include <QPointF>
#include <QRectF>

class QvAdaptiveInfo;

namespace quorvel {

// In window coordinates. A pure function of its inputs.
QRectF displayAreaAt(const QvAdaptiveInfo& info, QPointF anchor);

}  // namespace quorvel
