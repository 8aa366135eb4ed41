/*
 * Raises the error for enum names that a strict look-up does not find.
 */
#include "core/src/util/enum_table.h"

#include "core/src/base/errors.h"

namespace quorvel::detail {

void throwNoEnumValue(std::string_view name) {
  throw ArgumentError("No enum value with that name: \"" + std::string(name) + "\"");
}

}  // namespace quorvel::detail
