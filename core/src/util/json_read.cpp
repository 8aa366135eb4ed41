/*
 * Parses JSON text and reads typed values out of the result, raising the engine's own error types
 * on failure. Text goes through parseJson to a Json tree; member and the opt readers find a key in
 * it, and the as functions check the kind before handing the value out. Mismatches of kind meet in
 * wrongKind, so their messages share one wording. No state is kept between calls.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/src/base/errors.h"
#include "core/src/util/json.h"
#include "core/src/util/json_depth.h"

namespace quorvel {

Json parseJson(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& error) {
    // The error carries at most the first 200 bytes of the text, and that cut may fall inside a
    // multi-byte character.
    throw FormatError("Invalid JSON", std::string(text.substr(0, 200)));
  }
}

int jsonNestingDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Steps over the escaped character, so an escaped quote does not end the string; a
        // backslash as the last byte simply ends the loop.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The maximum is taken after the increment: [{"a":"]"}] gives 2, since the bracket inside
      // the string is not counted.
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

namespace json {

namespace {
const char* kindName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a real number";
    case Json::value_t::string: return "a text";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "an unsupported value";
  }
}

[[noreturn]] void wrongKind(const Json& value, const char* expected) {
  throw TypeError(std::string("Expected ") + expected + ", found " + kindName(value));
}
}  // namespace

const Json& member(const Json& obj, std::string_view key) {
  if (!obj.is_object()) wrongKind(obj, "an object");
  auto found = obj.find(key);
  if (found == obj.end()) throw TypeError("Missing key \"" + std::string(key) + "\"");
  return *found;
}

bool has(const Json& obj, std::string_view key) {
  // A value that is not an object answers false here, where member and optional raise TypeError.
  if (!obj.is_object()) return false;
  auto found = obj.find(key);
  return found != obj.end() && !found->is_null();
}

std::int64_t asInt(const Json& value) {
  // Unsigned is tested first because is_number_integer is true for it as well, and
  // 9223372036854775808 read directly as int64 would not fit.
  if (value.is_number_unsigned()) {
    auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      throw TypeError("Integer out of range");
    }
    return static_cast<std::int64_t>(v);
  }
  // A real is refused even when it is whole, so 1.0 raises TypeError.
  if (!value.is_number_integer()) wrongKind(value, "an integer");
  return value.get<std::int64_t>();
}

// Integers beyond 2^53 in magnitude may be rounded by the conversion to double.
double asNumber(const Json& value) {
  if (value.is_number_float()) return value.get<double>();
  if (value.is_number_unsigned()) return static_cast<double>(value.get<std::uint64_t>());
  if (value.is_number_integer()) return static_cast<double>(value.get<std::int64_t>());
  wrongKind(value, "a number");
}

bool asBool(const Json& value) {
  if (!value.is_boolean()) wrongKind(value, "a boolean");
  return value.get<bool>();
}

const std::string& asString(const Json& value) {
  if (!value.is_string()) wrongKind(value, "a text");
  return value.get_ref<const std::string&>();
}

const Json& asArray(const Json& value) {
  if (!value.is_array()) wrongKind(value, "a list");
  return value;
}

const Json& asObject(const Json& value) {
  if (!value.is_object()) wrongKind(value, "an object");
  return value;
}

namespace {
// Folds a missing key and a null into nullptr, which the opt readers turn into their fallback.
// Otherwise the pointer leads into obj and must not outlive it.
const Json* optional(const Json& obj, std::string_view key) {
  if (!obj.is_object()) wrongKind(obj, "an object");
  auto found = obj.find(key);
  if (found == obj.end() || found->is_null()) return nullptr;
  return &*found;
}
}  // namespace

std::int64_t optInt(const Json& obj, std::string_view key, std::int64_t fallback) {
  const Json* value = optional(obj, key);
  return value ? asInt(*value) : fallback;
}

double optNumber(const Json& obj, std::string_view key, double fallback) {
  const Json* value = optional(obj, key);
  return value ? asNumber(*value) : fallback;
}

bool optBool(const Json& obj, std::string_view key, bool fallback) {
  const Json* value = optional(obj, key);
  return value ? asBool(*value) : fallback;
}

std::string optString(const Json& obj, std::string_view key, const std::string& fallback) {
  const Json* value = optional(obj, key);
  return value ? asString(*value) : fallback;
}

}  // namespace json
}  // namespace quorvel
