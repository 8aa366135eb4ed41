#include "core/src/util/decimal.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/src/base/errors.h"

namespace quorvel {

std::string fixedDecimal(double value, int decimals) {
  if (!std::isfinite(value)) throw ArgumentError("Non-finite number: " + std::to_string(value));
  if (decimals < 0 || decimals > 20) throw RangeError::range(decimals, 0, 20, "decimals");

  // A double has at most 1074 fractional digits, so this expansion is the exact value: no rounding yet.
  static constexpr int kExactDigits = 1074;
  std::string exact(kExactDigits + 400, '\0');
  auto result = std::to_chars(exact.data(), exact.data() + exact.size(), std::fabs(value),
                              std::chars_format::fixed, kExactDigits);
  exact.resize(static_cast<std::size_t>(result.ptr - exact.data()));

  std::size_t point = exact.find('.');
  std::string integer = exact.substr(0, point);
  std::string fraction = exact.substr(point + 1);
  std::string kept = integer + fraction.substr(0, static_cast<std::size_t>(decimals));
  // The first dropped digit decides: 5 or more rounds the magnitude up, which is away from zero.
  if (fraction[static_cast<std::size_t>(decimals)] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[static_cast<std::size_t>(i)];
    }
  }
  std::size_t integerDigits = kept.size() - static_cast<std::size_t>(decimals);
  std::string out = value < 0 ? "-" : "";
  out += kept.substr(0, integerDigits);
  // Appended, not `"." + kept.substr(…)`, which draws a false -Wrestrict from GCC 12 at -O2.
  if (decimals > 0) out.append(1, '.').append(kept, integerDigits);
  return out;
}

}  // namespace quorvel
