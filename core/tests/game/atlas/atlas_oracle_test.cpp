// The atlas files against trusted readers: every Cocos property list is well-formed XML for xmllint,
// Python's json module reads the Phaser multi-atlas and finds every frame inside its page image (whose
// size PIL reads back), and pngcheck passes every page PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/src/game/atlas/atlas_packer.h"
#include "core/src/io/png.h"
#include "core/tests/support/atlas_frames.h"
#include "core/tests/support/command_runner.h"
#include "core/tests/support/export_checks.h"

namespace quorvel {
namespace atlas_oracle_test {

using ::quorvel::test::pythonJson;
using ::quorvel::test::run;
using ::quorvel::test::writeOutput;

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Sprites of many sizes with transparent borders of their own, named like animation frames, and a few
// names that need escaping; packed at 32 px they spread over several pages.
std::vector<AtlasFrame> mixedFrames() {
  std::mt19937 random(7);
  std::vector<AtlasFrame> frames;
  const char* odd[] = {"quote\"d", "back\\slash", "line\nbreak", "tab\tand\x01", "xml <&> 'apos'", "hiệp_sĩ_3"};
  for (int i = 0; i < 40; ++i) {
    const int width = 1 + static_cast<int>(random() % 24), height = 1 + static_cast<int>(random() % 24);
    auto image = std::make_shared<PixelBuffer>(width, height);
    const int left = static_cast<int>(random() % static_cast<unsigned>(width));
    const int top = static_cast<int>(random() % static_cast<unsigned>(height));
    for (int y = top; y < height; ++y) {
      for (int x = left; x < width; ++x) image->set(x, y, 0xFF000000u | static_cast<Color>(random() & 0xFFFFFF));
    }
    const std::string name = i < 6 ? odd[i] : "sprite_" + std::to_string(i);
    frames.push_back({name, image, i % 5 != 0});
  }
  return frames;
}

AtlasLayout mixedLayout() {
  const AtlasLayout layout =
      AtlasPacker::pack(mixedFrames(), AtlasOptions{}.copyWith({.maxSize = 32, .padding = 1, .pot = false}));
  EXPECT_GE(layout.pages.size(), 2u);
  return layout;
}

TEST(AtlasOracle, EveryCocosPropertyListIsWellFormedXml) {
  for (const AtlasLayout& layout : {mixedLayout(), AtlasPacker::pack(test::heroesSample().frames,
                                                                      test::heroesSample().options)}) {
    for (int scale : {1, 2}) {
      for (const AtlasTextFile& file : AtlasPacker::metadataFiles(layout, AtlasFormat::cocos, scale)) {
        const auto path =
            writeOutput("atlas/cocos/" + std::to_string(layout.pages.size()) + "_pages_" + file.name, file.text);
        const auto [status, output] = run("xmllint --noout --nonet " + quoted(path));
        EXPECT_EQ(status, 0) << path << "\n" << output;
      }
    }
  }
}

TEST(AtlasOracle, PhaserFramesLieInsideTheirPagesAndEveryPageIsAValidPng) {
  const AtlasLayout layout = mixedLayout();
  const int pageCount = static_cast<int>(layout.pages.size());
  std::size_t placements = 0;
  for (const AtlasPage& page : layout.pages) placements += page.placements.size();
  for (int scale : {1, 3}) {
    const std::string folder = "atlas/phaser@" + std::to_string(scale) + "/";
    for (int j = 0; j < pageCount; ++j) {
      const auto path = writeOutput(folder + AtlasPacker::pageName(j, pageCount, scale),
                                    Png::encode(*layout.pages[static_cast<std::size_t>(j)].render(scale)));
      const auto [status, output] = run("pngcheck -q " + quoted(path));
      EXPECT_EQ(status, 0) << output;
    }
    const AtlasTextFile json = AtlasPacker::metadataFiles(layout, AtlasFormat::phaser, scale).front();
    // Prints the frame count once every frame lies inside its texture, whose size is the size PIL reads
    // from the page image the texture names.
    const auto [status, output] = pythonJson(writeOutput(folder + json.name, json.text),
                                             "import os\n"
                                             "from PIL import Image\n"
                                             "count = 0\n"
                                             "for texture in d['textures']:\n"
                                             "    w, h = texture['size']['w'], texture['size']['h']\n"
                                             "    page = os.path.join(os.path.dirname(sys.argv[1]), texture['image'])\n"
                                             "    assert Image.open(page).size == (w, h), texture['image']\n"
                                             "    for frame in texture['frames']:\n"
                                             "        f = frame['frame']\n"
                                             "        assert f['x'] >= 0 and f['y'] >= 0 and f['w'] > 0 and f['h'] > 0\n"
                                             "        assert f['x'] + f['w'] <= w and f['y'] + f['h'] <= h, frame['filename']\n"
                                             "        count += 1\n"
                                             "print(count)");
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output, std::to_string(placements) + "\n");
  }
}

}  // namespace atlas_oracle_test
}  // namespace quorvel
