#pragma once
// Reading numbers of stored JSON the lenient way the stores agree on: a number with a fraction is
// truncated to an integer. Anything that is not a finite number in range is a TypeError.

#include <cstdint>
#include <string_view>

#include "core/src/util/json_fwd.h"

namespace quorvel::json {

// The number truncated toward zero; TypeError for a non-number or a value outside min..max.
std::int64_t truncatedInt(const Json& value, std::int64_t min, std::int64_t max);
// The member truncated as above, or the fallback when the key is missing or null.
std::int64_t optTruncatedInt(const Json& obj, std::string_view key, std::int64_t fallback, std::int64_t min,
                             std::int64_t max);

}  // namespace quorvel::json
