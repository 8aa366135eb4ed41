#pragma once
// The document's light: the direction it comes from and the two switches of the auto-shading.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/util/enum_table.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

// The eight light directions, in the order the editor offers them (also the index order).
enum class LightDir { nw, n, ne, e, se, s, sw, w };

// The one-pixel step from a pixel towards the light and its arrow.
struct LightDirStep {
  int dx;
  int dy;
  std::string_view arrow;
};

// Labels name the side the light comes from.
inline constexpr EnumRow<LightDir, LightDirStep> kLightDirRows[] = {
    {LightDir::nw, "nw", "trên trái", {-1, -1, "↖"}},
    {LightDir::n, "n", "trên", {0, -1, "↑"}},
    {LightDir::ne, "ne", "trên phải", {1, -1, "↗"}},
    {LightDir::e, "e", "phải", {1, 0, "→"}},
    {LightDir::se, "se", "dưới phải", {1, 1, "↘"}},
    {LightDir::s, "s", "dưới", {0, 1, "↓"}},
    {LightDir::sw, "sw", "dưới trái", {-1, 1, "↙"}},
    {LightDir::w, "w", "trái", {-1, 0, "←"}},
};
inline constexpr EnumTable kLightDirTable{"LightDir", kLightDirRows};
static_assert(kLightDirTable.inOrder());
inline constexpr std::array<LightDir, 8> kLightDirs = kLightDirTable.values();

// The value name ("nw").
std::string_view name(LightDir dir);
// The one-pixel step from a pixel towards the light: x to the right, y downwards.
int dx(LightDir dir);
int dy(LightDir dir);
// A one-character arrow ("↖").
std::string_view arrow(LightDir dir);
// The side the light comes from, in Vietnamese ("trên trái").
std::string_view label(LightDir dir);
// "LightDir.nw".
std::string toString(LightDir dir);
// Exact name match; ArgumentError "No enum value with that name: ..." otherwise.
LightDir lightDirFromName(std::string_view name);

class LightSettings {
 public:
  // The fields to replace in copyWith; a missing one is kept.
  struct Changes {
    std::optional<LightDir> dir = std::nullopt;
    std::optional<bool> hard = std::nullopt;
    std::optional<bool> reflect = std::nullopt;
  };

  constexpr LightSettings(LightDir dir = LightDir::nw, bool hard = false, bool reflect = true)
      : dir_(dir), hard_(hard), reflect_(reflect) {}

  // The all-default light of a new document and of the eraser.
  static const LightSettings kDefault;

  LightDir dir() const { return dir_; }
  // Five shading levels instead of three.
  bool hard() const { return hard_; }
  // Shadow pixels on the rim facing away from the light are raised one level.
  bool reflect() const { return reflect_; }

  LightSettings copyWith(const Changes& changes) const;
  LightSettings copyWith() const { return *this; }

  friend bool operator==(const LightSettings&, const LightSettings&) = default;
  // Combines dir, hard and reflect in this order.
  std::size_t hash() const;

  // "dir" always; "hard" only when true; "reflect" only when false.
  Json toJson() const;
  // Missing or null keys take the defaults; other keys are ignored. ArgumentError for an unknown "dir"
  // name; TypeError for a non-text "dir", a non-boolean "hard" or "reflect", or a non-object.
  static LightSettings fromJson(const Json& json);

 private:
  LightDir dir_;
  bool hard_;
  bool reflect_;
};

inline constexpr LightSettings LightSettings::kDefault{};

}  // namespace quorvel

template <>
struct std::hash<quorvel::LightSettings> {
  std::size_t operator()(const quorvel::LightSettings& value) const { return value.hash(); }
};
