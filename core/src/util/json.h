#pragma once
// JSON for every text the engine writes and reads. Writing goes through writeJson alone: it follows the
// engine's pretty-JSON rules byte for byte (nlohmann's dump differs on reals and must not be used for files).
// The reading helpers raise TypeError for a value of the wrong kind and ArgumentError for an unknown enum name.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/src/util/json_fwd.h"

namespace quorvel {

// Pretty JSON: two blanks per level, [] and {} when empty, members in insertion order, integers and reals
// kept apart (1.0 stays "1.0"), reals in the shortest form that reads back, standard escapes with
// lower-case \u00xx, other characters raw UTF-8. No trailing newline. Non-finite reals: ArgumentError.
std::string writeJson(const Json& value);

// The shortest text of a double that reads back as the same double, always with a point or an exponent:
// positional for 1e-6 <= |v| < 1e21 ("0.00001", "1.0", "-0.0625"), exponent form outside ("1e-7", "1e+21").
std::string formatJsonDouble(double value);

// Parses UTF-8 JSON text. Malformed text (including ill-formed UTF-8): FormatError "Invalid JSON".
Json parseJson(std::string_view text);

namespace json {

// The value of a required member; TypeError when obj is not an object or the key is missing.
const Json& member(const Json& obj, std::string_view key);
// True when obj has the key with a non-null value.
bool has(const Json& obj, std::string_view key);

// Kind checks: each returns the value or raises TypeError naming what was expected.
std::int64_t asInt(const Json& value);
double asNumber(const Json& value);  // an integer or a real
bool asBool(const Json& value);
const std::string& asString(const Json& value);
const Json& asArray(const Json& value);
const Json& asObject(const Json& value);

// Optional members: the fallback when the key is missing or null; TypeError for a value of another kind.
std::int64_t optInt(const Json& obj, std::string_view key, std::int64_t fallback);
double optNumber(const Json& obj, std::string_view key, double fallback);
bool optBool(const Json& obj, std::string_view key, bool fallback);
std::string optString(const Json& obj, std::string_view key, const std::string& fallback);

}  // namespace json
}  // namespace quorvel
