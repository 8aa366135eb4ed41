#pragma once
// Small frame sets of the atlas tests, each with the options it is packed with.

#include <map>
#include <string>
#include <vector>

#include "core/src/game/atlas/atlas_packer.h"
#include "core/tests/support/paint_checks.h"

namespace quorvel::test {

inline const std::map<char, Color>& atlasKey() {
  static const std::map<char, Color> key = {
      {'.', 0}, {'w', 0x00FFFFFFu}, {'r', 0xFFB13E53u}, {'b', 0xFF3B5DC9u}, {'y', 0xFFFFCD75u}};
  return key;
}

inline AtlasFrame atlasFrame(const std::string& name, const Rows& rows, bool trimmable = true) {
  return {name, bufferOf(rows, atlasKey()), trimmable};
}

// An opaque frame of one colour, kept whole.
inline AtlasFrame solidAtlasFrame(const std::string& name, int width, int height, Color color = 0xFF38B764u) {
  auto image = std::make_shared<PixelBuffer>(width, height);
  image->fill(color);
  return {name, image, false};
}

struct AtlasSampleSet {
  std::string name;
  std::vector<AtlasFrame> frames;
  AtlasOptions options;
};

// One 32 x 16 page: two 8 x 8 frames trimmed to 4 x 6 at (2, 1) and 3 x 7 at (3, 0), a 5 x 3 frame kept
// whole and a fully transparent 4 x 4 frame trimmed to one pixel.
inline AtlasSampleSet heroesSample() {
  return {"heroes",
          {atlasFrame("hero_0", {"........", "..rrrr..", "..rbbr..", "..rbbr..", "..rbbr..", "..rbbr..", "..rrrr..",
                                 "........"}),
           atlasFrame("hero_1", {"...bbb..", "...brb..", "...brb..", "...brb..", "...brb..", "...brb..", "...bbb..",
                                 "........"}),
           atlasFrame("gem", {"..y..", ".yry.", "..y.."}, false), atlasFrame("dust", {"ww..", "....", "..w.", "...."})},
          AtlasOptions{}.copyWith({.maxSize = 64, .padding = 1, .pot = true, .trim = true})};
}

// Two 32 x 32 pages: the second 32 x 20 tile does not fit under the first, the 8 x 8 walk frame (trimmed
// to 5 x 8 at (1, 0)) does.
inline AtlasSampleSet tilesSample() {
  return {"tiles",
          {solidAtlasFrame("grass", 32, 20), solidAtlasFrame("stone", 32, 20, 0xFF566C86u),
           atlasFrame("walk_0", {".rrrrr..", ".ryyyr..", ".ryyyr..", ".rrrrr..", ".r...r..", ".r...r..",
                                 ".r...r..", ".b...b.."})},
          AtlasOptions{}.copyWith({.maxSize = 32, .padding = 0, .pot = true, .trim = true})};
}

}  // namespace quorvel::test
