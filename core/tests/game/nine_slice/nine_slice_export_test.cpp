/*
 * Checks how a nine-slice sprite is packed for use in other engines. The JSON description is
 * compared as exact text, then the full package is sent through the zip encoder and decoder and
 * its entries are read back by position. The text entries are compared with what the slice and
 * sliceJson produce themselves, plus a final newline, so the package and the single texts cannot
 * drift apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/game/nine_slice/nine_slice_export.h"
#include "core/src/io/png.h"
#include "core/src/io/zip.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace nine_slice_export_test {

std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(NineSliceExport, DescribesTheSliceWithItsModeAndEngineSettings) {
  // Distinct margins show the Unity border order: left, bottom, right, top.
  EXPECT_EQ(writeJson(NineSliceExport::sliceJson("btn", NineSlice(4, 3, 2, 5), NineSliceMode::stretch, 16, 16)),
            R"({
  "name": "btn",
  "mode": "stretch",
  "bounds": {
    "x": 0,
    "y": 0,
    "w": 16,
    "h": 16
  },
  "center": {
    "x": 4,
    "y": 2,
    "w": 9,
    "h": 9
  },
  "godot": {
    "patch_margin_left": 4,
    "patch_margin_right": 3,
    "patch_margin_top": 2,
    "patch_margin_bottom": 5,
    "axis_stretch": "STRETCH"
  },
  "unity": {
    "border": [
      4,
      5,
      3,
      2
    ],
    "imageType": "Sliced"
  }
})");
  // Only the fields that depend on the mode are checked here: one mode has to reach three places
  // under three spellings.
  const Json tiled = NineSliceExport::sliceJson("panel", NineSlice(5, 5, 5, 5), NineSliceMode::tile, 16, 16);
  EXPECT_EQ(tiled["mode"], "tile");
  EXPECT_EQ(tiled["godot"]["axis_stretch"], "TILE");
  EXPECT_EQ(tiled["unity"]["imageType"], "Tiled");
}

TEST(NineSliceExport, PackagesTheSpriteAndItsThreeDescriptions) {
  PixelBuffer image(16, 16);
  image.fill(0xFF1A1C2Cu);
  // One odd pixel off the diagonal makes a flipped or transposed image fail the comparison below;
  // a plain fill would hide it.
  image.set(3, 4, 0xFFEF7D57u);
  const NineSlice slice(5, 5, 5, 5);
  const std::vector<ZipEntry> entries = NineSliceExport::entries("panel", image, slice, NineSliceMode::tile);
  EXPECT_EQ(NineSliceExport::fileName("panel"), "panel_9slice.zip");

  const std::vector<ZipEntry> read = Zip::decode(Zip::encode(entries));
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0].name, "panel.png");
  // PNG data is already compressed, so this entry is stored as it is, while the three texts are
  // compressed.
  EXPECT_FALSE(entries[0].compress);
  EXPECT_EQ(Png::decode(read[0].bytes)->pixels(), image.pixels());
  EXPECT_EQ(read[1].name, "panel.slice.json");
  EXPECT_EQ(textOf(read[1].bytes),
            writeJson(NineSliceExport::sliceJson("panel", slice, NineSliceMode::tile, 16, 16)) + "\n");
  EXPECT_EQ(read[2].name, "panel_godot.txt");
  EXPECT_EQ(textOf(read[2].bytes), slice.godot(NineSliceMode::tile) + "\n");
  EXPECT_EQ(read[3].name, "panel_unity.txt");
  EXPECT_EQ(textOf(read[3].bytes), "5, 5, 5, 5  ·  Image Type: Tiled\n");
  for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(entries[i].compress);
}

}  // namespace nine_slice_export_test
}  // namespace quorvel
