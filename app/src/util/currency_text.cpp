#include "app/src/util/currency_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quorvel {

QString formatVnd(double amount) {
  // Amounts beyond the range of a 64-bit count are clamped: no price comes near them.
  constexpr double kLimit = 9.0e18;
  double rounded = std::round(amount);
  if (std::isnan(rounded)) rounded = 0;
  rounded = std::clamp(rounded, -kLimit, kLimit);
  const std::int64_t value = static_cast<std::int64_t>(rounded);
  const QString digits = QString::number(value < 0 ? -value : value);
  QString grouped;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += QLatin1Char('.');
    grouped += digits[i];
  }
  return (value < 0 ? QStringLiteral("-") : QString()) + grouped + QStringLiteral(" ₫");
}

}  // namespace quorvel
