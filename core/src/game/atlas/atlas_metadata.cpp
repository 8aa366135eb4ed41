#include "core/src/game/atlas/atlas_metadata.h"

#include "core/src/game/atlas/atlas_metadata_writers.h"

namespace quorvel {

const AtlasMetadataWriter& atlasMetadataWriter(AtlasFormat format) {
  // Stateless writers built once; reached from any thread.
  static const detail::GodotAtlasWriter godot;
  static const detail::JsonHashAtlasWriter unity(AtlasFormat::unity);
  static const detail::JsonHashAtlasWriter phaser(AtlasFormat::phaser);
  static const detail::DefoldAtlasWriter defold;
  static const detail::PlistAtlasWriter cocos;
  switch (format) {
    case AtlasFormat::godot: return godot;
    case AtlasFormat::unity: return unity;
    case AtlasFormat::phaser: return phaser;
    case AtlasFormat::defold: return defold;
    case AtlasFormat::cocos: return cocos;
  }
  return godot;
}

// Texts here are built by appending: GCC 12 at -O2 reports a false overlap (-Wrestrict) inside
// `"literal" + std::string`, which inserts at the front of the temporary.
std::string detail::atlasScaleSuffix(int scale) {
  if (scale < 2) return "";
  std::string suffix = "@";
  suffix += std::to_string(scale);
  suffix += 'x';
  return suffix;
}

std::vector<AtlasTextFile> detail::SingleFileAtlasWriter::files(const AtlasLayout& layout, int scale) const {
  std::string text = this->text(layout, scale);
  return {{"atlas" + atlasScaleSuffix(scale) + "." + std::string(atlasExtension(format_)), std::move(text)}};
}

}  // namespace quorvel
