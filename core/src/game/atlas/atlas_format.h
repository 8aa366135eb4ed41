#pragma once
// The game engines whose atlas metadata the packer writes, with the label the atlas tool shows and the
// extension of the engine's metadata file. Value names name the exported ZIP ("atlas_godot.zip").

#include <array>
#include <string_view>

#include "core/src/util/enum_table.h"

namespace quorvel {

enum class AtlasFormat { godot, unity, phaser, defold, cocos };

inline constexpr EnumTable kAtlasFormats{std::array<EnumRow<AtlasFormat>, 5>{{
    {AtlasFormat::godot, "godot", "Godot"},
    {AtlasFormat::unity, "unity", "Unity"},
    {AtlasFormat::phaser, "phaser", "Phaser"},
    {AtlasFormat::defold, "defold", "Defold"},
    {AtlasFormat::cocos, "cocos", "Cocos"},
}}};
static_assert(kAtlasFormats.inOrder());

// The extension of the format's metadata file, without the dot ("tres").
constexpr std::string_view atlasExtension(AtlasFormat format) {
  switch (format) {
    case AtlasFormat::godot: return "tres";
    case AtlasFormat::unity: return "json";
    case AtlasFormat::phaser: return "json";
    case AtlasFormat::defold: return "atlas";
    case AtlasFormat::cocos: return "plist";
  }
  return "tres";
}

}  // namespace quorvel
