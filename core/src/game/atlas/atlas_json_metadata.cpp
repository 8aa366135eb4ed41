// The JSON writer shared by Unity and Phaser: texture-packer JSON with one entry per page.
#include <cstdint>
#include <string>

#include "core/src/game/atlas/atlas_metadata_writers.h"
#include "core/src/game/atlas/atlas_packer.h"
#include "core/src/util/json.h"

namespace quorvel::detail {

namespace {

Json size(std::int64_t w, std::int64_t h) {
  Json out = Json::object();
  out["w"] = w;
  out["h"] = h;
  return out;
}

Json box(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  Json out = Json::object();
  out["x"] = x;
  out["y"] = y;
  out["w"] = w;
  out["h"] = h;
  return out;
}

// Scales one placement's geometry to output pixels. A 16 x 16 frame kept as 10 x 12 at (3, 2) has,
// at scale 2, a spriteSourceSize of 6, 4, 20, 24 and a sourceSize of 32 x 32.
Json frameJson(const AtlasPlacement& placement, std::int64_t s) {
  const AtlasRect& rect = placement.rect;
  Json out = Json::object();
  out["filename"] = rect.frame.name;
  // A placement carries no turn, and width and height are written below without swapping, so this
  // stays false.
  out["rotated"] = false;
  // Compared in unscaled pixels, which gives the same answer at any scale.
  out["trimmed"] = rect.trimmed();
  out["frame"] = box(placement.x * s, placement.y * s, rect.width * s, rect.height * s);
  out["spriteSourceSize"] = box(rect.offsetX * s, rect.offsetY * s, rect.width * s, rect.height * s);
  out["sourceSize"] = size(rect.sourceWidth() * s, rect.sourceHeight() * s);
  return out;
}

}  // namespace

// Builds the tree from the inside out, frames into textures into root, moving each finished part
// into its parent. With no pages the textures array is present but empty.
std::string JsonHashAtlasWriter::text(const AtlasLayout& layout, int scale) const {
  checkAtlasScale(scale);
  const std::int64_t s = scale;
  const int pageCount = static_cast<int>(layout.pages.size());
  Json textures = Json::array();
  for (int i = 0; i < pageCount; ++i) {
    const AtlasPage& page = layout.pages[static_cast<std::size_t>(i)];
    Json texture = Json::object();
    // The name depends on the page count and scale as well as the index, so the same three values
    // must be used wherever the page's image is named.
    texture["image"] = AtlasPacker::pageName(i, pageCount, scale);
    texture["format"] = "RGBA8888";
    texture["size"] = size(page.width * s, page.height * s);
    texture["scale"] = scale;
    Json frames = Json::array();
    for (const AtlasPlacement& placement : page.placements) frames.push_back(frameJson(placement, s));
    texture["frames"] = std::move(frames);
    textures.push_back(std::move(texture));
  }
  Json meta = Json::object();
  meta["app"] = "Quorvel";
  meta["version"] = "1";
  // The scale is text here but a number in each texture entry above.
  meta["scale"] = std::to_string(scale);
  Json root = Json::object();
  root["textures"] = std::move(textures);
  root["meta"] = std::move(meta);
  return writeJson(root) + "\n";
}

}  // namespace quorvel::detail
