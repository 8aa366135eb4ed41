#pragma once
// The texture-atlas packer: frames trimmed to their opaque pixels, packed in shelves onto at most six
// pages, each page sized by trying every power-of-two width; plus the names of the page images and the
// metadata texts that five game engines read. Pure and synchronous; nothing touches files.

#include <string>
#include <vector>

#include "core/src/game/atlas/atlas_format.h"
#include "core/src/game/atlas/atlas_layout.h"
#include "core/src/game/atlas/atlas_metadata.h"

namespace quorvel {

class AtlasPacker {
 public:
  AtlasPacker() = delete;

  // The kept area of every frame, in input order: with trim on, a trimmable frame keeps the bounding box
  // of its pixels whose alpha is not 0 (a fully transparent one keeps (0, 0, 1, 1)); any other frame keeps
  // its whole image. ArgumentError "Atlas frame without an image" for a frame without one.
  static std::vector<AtlasRect> rectsOf(const std::vector<AtlasFrame>& frames, bool trim);

  // Packs the frames onto at most AtlasOptions::maxPages pages. Frames that fit no page, or that remain
  // after the last page, are in the layout's rects but on no page. RangeError ("padding") for a negative
  // padding.
  static AtlasLayout pack(const std::vector<AtlasFrame>& frames, const AtlasOptions& options);

  // "atlas", then "_<index + 1>" when there are at least 2 pages, then "@<scale>x" for a scale of at
  // least 2, then ".png".
  static std::string pageName(int pageIndex, int pageCount, int scale);

  // The metadata files of the format at a scale, in writing order: one "atlas.atlas" for Defold whatever
  // the scale, one property list per page for Cocos, one "atlas[@<scale>x].<extension>" otherwise.
  // RangeError ("scale") for a scale below 1.
  static std::vector<AtlasTextFile> metadataFiles(const AtlasLayout& layout, AtlasFormat format, int scale);
  // The one metadata text of the format (for Cocos the property list of page 0).
  static std::string metadata(const AtlasLayout& layout, AtlasFormat format, int scale);
};

}  // namespace quorvel
