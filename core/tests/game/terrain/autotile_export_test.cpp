// The autotile rule file and the Tiled Wang tilesets, as exact texts in both rule sets, and the Godot
// peering bits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/game/terrain/autotile_export.h"
#include "core/src/base/errors.h"
#include "core/src/util/json.h"
#include "core/tests/support/fixture_text.h"
#include "core/tests/support/export_checks.h"

namespace quorvel {
namespace autotile_export_test {

// Checks the generated autotile texts in two ways. Whole files are compared with stored fixtures,
// which catches any change in layout or key order, while the later tests parse the JSON and pick
// out single entries to show how tile index, mask, Wang id and Godot peering bits belong together.
// The boolean passed throughout selects the 47-tile blob set when true and the 16-tile edge set
// when false.
TEST(AutotileExport, RuleFilesAreExactInBothRuleSets) {
  EXPECT_EQ(AutotileExport::rules(TerrainStyle::island(), true), test::fixtureText("tiles/rules_blob47.json"));
  EXPECT_EQ(AutotileExport::rules(TerrainStyle::island(), false), test::fixtureText("tiles/rules_bitmask16.json"));
}

TEST(AutotileExport, TiledTilesetsAreExactInBothRuleSets) {
  EXPECT_EQ(AutotileExport::tiledTileset("Cỏ", "terrain_2.png", true), test::fixtureText("tiles/terrain_blob47.tsj"));
  EXPECT_EQ(AutotileExport::tiledTileset("Cỏ", "terrain_2.png", false), test::fixtureText("tiles/terrain_bitmask16.tsj"));
}

TEST(AutotileExport, RuleFileNamesTerrainsAndVariants) {
  const Json blob = parseJson(AutotileExport::rules(TerrainStyle::island(), true));
  // The base style gets no entry of its own. Image names count from 1, so index 2 refers to
  // terrain_3.png.
  ASSERT_EQ(blob["terrains"].size(), 3u);
  EXPECT_EQ(blob["terrains"][0]["name"], "Cát");
  EXPECT_EQ(blob["terrains"][2]["name"], "Đá");
  EXPECT_EQ(blob["terrains"][2]["image"], "terrain_3.png");
  const Json& tiles = blob["terrains"][1]["tiles"];
  ASSERT_EQ(tiles.size(), 47u);
  EXPECT_EQ(tiles[0]["mask"], 0);
  EXPECT_EQ(tiles[0]["godot"], Json::array());
  EXPECT_EQ(tiles[46]["mask"], 255);
  EXPECT_EQ(tiles[46]["godot"].size(), 8u);

  const Json basic = parseJson(AutotileExport::rules(TerrainStyle::island(), false));
  // In the 16 set the index equals the four edge bits: 5 = 1 + 4 is north and south. The file
  // holds this plain value, not the 245 that reduce gives.
  EXPECT_EQ(basic["terrains"][0]["tiles"][5]["mask"], 5);
  EXPECT_EQ(basic["terrains"][0]["tiles"][5]["godot"], Json({"top_side", "bottom_side"}));
}

TEST(AutotileExport, OnlyTheBaseGivesNoTerrainsAndNoBaseIsRefused) {
  // A list holding just the base is valid and leaves an empty array, whereas an empty list throws.
  const std::string text = AutotileExport::rules({TerrainStyle::island()[0]}, false);
  EXPECT_NE(text.find("  \"terrains\": []\n}\n"), std::string::npos) << text;
  EXPECT_EQ(test::errorText<ArgumentError>([] { AutotileExport::rules({}, true); }), "No base terrain");
}

TEST(AutotileExport, WangIdsAndPeeringBitsFollowTheMask) {
  const Json basic = parseJson(AutotileExport::tiledTileset("x", "x.png", false));
  // A Wang id runs clockwise from the top, with edges at even places and corners at odd ones.
  // North and south therefore fill places 0 and 4.
  EXPECT_EQ(basic["wangsets"][0]["wangtiles"][5]["wangid"], Json({1, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(basic["wangsets"][0]["type"], "edge");
  // Sixteen 8 px tiles in a 4x4 square give 32 px each way.
  EXPECT_EQ(basic["imagewidth"], 32);
  EXPECT_EQ(basic["imageheight"], 32);
  EXPECT_EQ(basic["tilecount"], 16);

  const Json blob = parseJson(AutotileExport::tiledTileset("x", "x.png", true));
  // Tile 16 is the first blob mask with a corner: 19 = 1 + 2 + 16 is north, east and north-east.
  // The corner moves between its two edges because the id goes clockwise.
  EXPECT_EQ(blob["wangsets"][0]["wangtiles"][16]["wangid"], Json({1, 1, 1, 0, 0, 0, 0, 0}));  // mask 19
  EXPECT_EQ(AutotileExport::godotPeering(19, true),
            (std::vector<std::string>{"top_side", "top_right_corner", "right_side"}));
  // The edge set ignores corner bits, so a full mask names only the four sides.
  EXPECT_EQ(AutotileExport::godotPeering(255, false),
            (std::vector<std::string>{"top_side", "right_side", "bottom_side", "left_side"}));
  EXPECT_EQ(AutotileExport::godotPeering(255, true),
            (std::vector<std::string>{"top_side", "top_right_corner", "right_side", "bottom_right_corner",
                                      "bottom_side", "bottom_left_corner", "left_side", "top_left_corner"}));
  EXPECT_TRUE(AutotileExport::godotPeering(0, true).empty());
}

}  // namespace autotile_export_test
}  // namespace quorvel
