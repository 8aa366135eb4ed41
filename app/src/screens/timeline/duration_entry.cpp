/*
 * Turns typed digits into an int one character at a time, stopping at the first one that can't be
 * accepted.
 */
#include "app/src/screens/timeline/duration_entry.h"

#include <limits>

namespace quorvel {

std::optional<int> DurationEntry::parse(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  constexpr int kMax = std::numeric_limits<int>::max();
  int value = 0;
  for (const QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const int digit = c.unicode() - '0';
    // Tested before multiplying, as signed overflow is undefined. After 214748364 a 7 still fits
    // and gives 2147483647, but an 8 lowers the limit to 214748363 and is refused.
    if (value > (kMax - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace quorvel
