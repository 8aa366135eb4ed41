#include "app/src/data/json_fields.h"

#include <cmath>

#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel::json {

std::int64_t truncatedInt(const Json& value, std::int64_t min, std::int64_t max) {
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    const auto v = value.get<std::int64_t>();
    if (v >= min && v <= max) return v;
  } else if (value.is_number()) {
    const double t = std::trunc(asNumber(value));
    // Compared as doubles before converting: a double outside the target range must never be cast.
    constexpr double kTwo63 = 9223372036854775808.0;
    if (std::isfinite(t) && t >= -kTwo63 && t < kTwo63 && t >= static_cast<double>(min) &&
        t <= static_cast<double>(max)) {
      return static_cast<std::int64_t>(t);
    }
  } else {
    asNumber(value);  // raises the TypeError naming what was expected
  }
  throw TypeError("Number out of range");
}

std::int64_t optTruncatedInt(const Json& obj, std::string_view key, std::int64_t fallback, std::int64_t min,
                             std::int64_t max) {
  if (!has(obj, key)) return fallback;
  return truncatedInt(member(obj, key), min, max);
}

}  // namespace quorvel::json
