/*
 * Composes the two texts a RangeError carries: each named factory builds the bare message() first,
 * and what() is that message behind the parameter's name, joined by prefixed(). No factory tests
 * the value, so the caller must already have found it out of range.
 */
#include "core/src/base/errors.h"

namespace quorvel {

namespace {
std::string prefixed(const std::string& name, const std::string& message) {
  return "RangeError (" + name + "): " + message;
}
}  // namespace

RangeError RangeError::range(std::int64_t value, std::int64_t min, std::int64_t max, const std::string& name) {
  std::string message = "Invalid value: Not in inclusive range " + std::to_string(min) + ".." +
                        std::to_string(max) + ": " + std::to_string(value);
  return RangeError(name, message, prefixed(name, message));
}

RangeError RangeError::index(std::int64_t index, std::int64_t length, const std::string& name) {
  // Only the sign picks the wording: an index of 0 or more gets the second text.
  std::string message = index < 0 ? "Index out of range: index must not be negative: " + std::to_string(index)
                                  : "Index out of range: index should be less than " + std::to_string(length) +
                                        ": " + std::to_string(index);
  return RangeError(name, message, prefixed(name, message));
}

RangeError RangeError::value(std::int64_t value, const std::string& name, const std::string& message) {
  std::string full = message + ": " + std::to_string(value);
  return RangeError(name, full, prefixed(name, full));
}

// The name stays empty and what() equals message().
RangeError RangeError::plain(const std::string& message) { return RangeError({}, message, message); }

}  // namespace quorvel
