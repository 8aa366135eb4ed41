/*
 * Returns the hinge only if it runs the asked way, otherwise half the size rounded to a whole
 * coordinate: width 601 gives x = 301.
 */
#include "app/src/editor/common/fold_line.h"

#include <cmath>

#include "design/src/qv_adaptive_info.h"

namespace quorvel {

QRectF foldLine(const QvAdaptiveInfo& info, bool vertical) {
  if (info.hinge() && (vertical ? info.hasVerticalHinge() : info.hasHorizontalHinge())) return *info.hinge();
  const QSizeF& size = info.size();
  if (vertical) return QRectF(std::round(size.width() / 2), 0, 0, size.height());
  return QRectF(0, std::round(size.height() / 2), size.width(), 0);
}

}  // namespace quorvel
