#pragma once
// The engine's JSON type by name only, for headers that declare functions taking or returning it. The
// whole JSON library (core/src/util/json.h) costs seconds of every compile that includes it; a header
// includes that only when it needs a complete Json (a member, an inline body).

#include <nlohmann/json_fwd.hpp>

namespace quorvel {

using Json = nlohmann::ordered_json;

}  // namespace quorvel
