/*
 * Chooses the unit from the unrounded byte count, then divides as double so the fraction survives
 * until rounding.
 */
#include "app/src/util/file_size_label.h"

#include <cmath>

#include "core/src/util/decimal.h"

namespace quorvel {

QString fileSizeLabel(qint64 bytes) {
  constexpr qint64 kKibi = 1024;
  constexpr qint64 kMebi = 1024 * 1024;
  if (bytes < kKibi) return QString::number(bytes) + QStringLiteral(" B");
  if (bytes >= kMebi) {
    return QString::fromStdString(fixedDecimal(static_cast<double>(bytes) / kMebi, 1)) + QStringLiteral(" MB");
  }
  // Halves round away from zero: 1536 bytes is 1.5, shown as "2 KB".
  return QString::number(std::lround(static_cast<double>(bytes) / kKibi)) + QStringLiteral(" KB");
}

}  // namespace quorvel
