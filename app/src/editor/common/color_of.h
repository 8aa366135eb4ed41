#pragma once
// The toolkit colour of an engine colour value (0xAARRGGBB).

#include <QColor>

#include "core/src/model/rgba.h"

namespace quorvel {

inline QColor colorOf(Color color) { return QColor::fromRgba(color); }

}  // namespace quorvel
