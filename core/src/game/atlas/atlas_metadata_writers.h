#pragma once
// The engine writers behind AtlasMetadataWriter. Reach them through atlasMetadataWriter(format).

#include <string>
#include <vector>

#include "core/src/game/atlas/atlas_metadata.h"

namespace quorvel::detail {

// A format written as the one file "atlas[@<scale>x].<extension>" holding text().
class SingleFileAtlasWriter : public AtlasMetadataWriter {
 public:
  explicit SingleFileAtlasWriter(AtlasFormat format) : format_(format) {}
  std::vector<AtlasTextFile> files(const AtlasLayout& layout, int scale) const override;

 private:
  AtlasFormat format_;
};

// A Godot text resource: one AtlasTexture per placement and a dictionary of them by frame name.
class GodotAtlasWriter final : public SingleFileAtlasWriter {
 public:
  GodotAtlasWriter() : SingleFileAtlasWriter(AtlasFormat::godot) {}
  std::string text(const AtlasLayout& layout, int scale) const override;
};

// The JSON of texture packers ("textures" with their frames, then "meta"), which Unity importers and
// Phaser's multi-atlas loader both read.
class JsonHashAtlasWriter final : public SingleFileAtlasWriter {
 public:
  explicit JsonHashAtlasWriter(AtlasFormat format) : SingleFileAtlasWriter(format) {}
  std::string text(const AtlasLayout& layout, int scale) const override;
};

// A Defold ".atlas" file: animations grouping the frames by name, pointing at per-frame PNGs under
// "/atlas/frames/". The file does not depend on the scale and is always named "atlas.atlas".
class DefoldAtlasWriter final : public AtlasMetadataWriter {
 public:
  std::vector<AtlasTextFile> files(const AtlasLayout& layout, int scale) const override;
  std::string text(const AtlasLayout& layout, int scale) const override;
};

// A Cocos property list per page, named like the page image with ".plist".
class PlistAtlasWriter final : public AtlasMetadataWriter {
 public:
  std::vector<AtlasTextFile> files(const AtlasLayout& layout, int scale) const override;
  std::string text(const AtlasLayout& layout, int scale) const override;
  // The list of one page; a page index without a page gives an empty frames dictionary.
  static std::string page(const AtlasLayout& layout, int scale, std::size_t pageIndex);
};

// The group a Defold animation files a frame name under: the text before a final "_<digits>" (ASCII
// digits), or the whole name when it has no such ending or a line break before it.
std::string defoldGroup(const std::string& name);

}  // namespace quorvel::detail
