// Version migrations of "document.json": each step lifts an object of one version to the next. Steps are
// pure: each returns a new object that starts as a copy of its input (replaced keys keep their place,
// new keys go at the end).

#include <array>
#include <cstdint>
#include <string>

#include "core/src/io/qvl.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

using Step = Json (*)(const Json&);

// Version 1 kept the palette as a bare list of colours and each frame's duration under "duration".
Json v1ToV2(const Json& in) {
  Json out = in;
  out["colorMode"] = "rgb";
  Json palette = Json::object();
  palette["name"] = "Bảng màu";
  auto oldPalette = in.find("palette");
  palette["colors"] = oldPalette == in.end() ? Json() : *oldPalette;
  out["palette"] = std::move(palette);

  Json layers = Json::array();
  for (const Json& old : json::asArray(json::member(in, "layers"))) {
    Json layer = Json::object();
    layer["locked"] = false;
    layer["opacity"] = 1.0;
    for (const auto& [key, value] : json::asObject(old).items()) layer[key] = value;
    layers.push_back(std::move(layer));
  }
  out["layers"] = std::move(layers);

  Json frames = Json::array();
  for (const Json& old : json::asArray(json::member(in, "frames"))) {
    auto duration = json::asObject(old).find("duration");
    Json frame = Json::object();
    frame["durationMs"] = duration == old.end() ? Json() : *duration;
    frames.push_back(std::move(frame));
  }
  out["frames"] = std::move(frames);
  return out;
}

Json plainCopy(const Json& in) { return in; }

// Version 3 had no layer tree: every layer sits directly under the root, in leaf order.
Json v3ToV4(const Json& in) {
  Json out = in;
  const std::size_t count = json::asArray(json::member(in, "layers")).size();
  Json tree = Json::array();
  for (std::size_t i = 0; i < count; ++i) tree.push_back(static_cast<std::int64_t>(i));
  out["tree"] = std::move(tree);
  return out;
}

// Row k lifts version k + 1 to version k + 2.
constexpr std::array<Step, 4> kMigrations = {v1ToV2, plainCopy, v3ToV4, plainCopy};
static_assert(kMigrations.size() == Qvl::kVersion - 1, "one step per older version");

}  // namespace

Json Qvl::migrate(Json object) {
  auto found = object.is_object() ? object.find("version") : object.end();
  if (found == object.end() || !found->is_number_integer()) throw detail::qvlError("Missing or bad version");
  if (found->is_number_unsigned() && found->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
    // Larger than any signed value: certainly newer than this reader.
    throw detail::qvlError("File version " + std::to_string(found->get<std::uint64_t>()) +
                           " is newer than supported (" + std::to_string(kVersion) + ")");
  }
  std::int64_t version = json::asInt(*found);
  if (version < 1) throw detail::qvlError("Missing or bad version");
  if (version > kVersion) {
    throw detail::qvlError("File version " + std::to_string(version) + " is newer than supported (" +
                           std::to_string(kVersion) + ")");
  }
  while (version < kVersion) {
    object = kMigrations[static_cast<std::size_t>(version - 1)](object);
    ++version;
    object["version"] = version;
  }
  return object;
}

}  // namespace quorvel
