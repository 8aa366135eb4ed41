/*
 * Packs sample frames into an atlas layout and checks the metadata text written from it for five
 * game engine formats. Whole outputs are compared with stored files for two samples at two scales;
 * the other tests pin down details such as file names, empty layouts, trim offsets, animation
 * groups and escaping. Data flows one way, from frames through AtlasPacker::pack to metadata or
 * metadataFiles. One test builds its layout by hand to choose the trim numbers directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/src/game/atlas/atlas_metadata_writers.h"
#include "core/src/game/atlas/atlas_packer.h"
#include "core/src/base/errors.h"
#include "core/src/util/json.h"
#include "core/tests/support/atlas_frames.h"

namespace quorvel {
namespace atlas_metadata_test {

namespace fs = std::filesystem;

using test::AtlasSampleSet;
using test::atlasFrame;
using test::heroesSample;
using test::solidAtlasFrame;
using test::tilesSample;

std::string readText(const fs::path& path) {
  // Binary mode keeps line ends as they are stored, so the comparison is byte for byte. A file
  // that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const AtlasFormat kFormats[] = {AtlasFormat::godot, AtlasFormat::unity, AtlasFormat::phaser, AtlasFormat::defold,
                                AtlasFormat::cocos};

// Expected files live in golden/atlas/<set>/<folder>@<scale>/, one file per metadata file. Unity and
// Phaser share the folder "json"; Defold has one folder, "defold", for every scale.
fs::path goldenFolder(const std::string& set, AtlasFormat format, int scale) {
  const fs::path base = fs::path(QUORVEL_SOURCE_DIR) / "core/tests/fixtures/atlas" / set;
  switch (format) {
    case AtlasFormat::defold: return base / "defold";
    case AtlasFormat::unity:
    case AtlasFormat::phaser: return base / ("json@" + std::to_string(scale));
    // Reached by Godot and Cocos, whose folders carry the name of the format itself, such as
    // godot@2.
    default: return base / (std::string(kAtlasFormats.name(format)) + "@" + std::to_string(scale));
  }
}

TEST(AtlasFormat, NamesLabelsAndExtensionsInDeclarationOrder) {
  struct Case {
    AtlasFormat format;
    const char *name, *label, *extension;
  };
  const Case cases[] = {{AtlasFormat::godot, "godot", "Godot", "tres"},
                        {AtlasFormat::unity, "unity", "Unity", "json"},
                        {AtlasFormat::phaser, "phaser", "Phaser", "json"},
                        {AtlasFormat::defold, "defold", "Defold", "atlas"},
                        {AtlasFormat::cocos, "cocos", "Cocos", "plist"}};
  // The position in the table must equal the position in values(), so the order of the rows is
  // checked along with the texts.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(kAtlasFormats.values()[i], c.format);
    EXPECT_EQ(kAtlasFormats.name(c.format), c.name);
    EXPECT_EQ(kAtlasFormats.label(c.format), c.label);
    EXPECT_EQ(atlasExtension(c.format), c.extension);
  }
}

TEST(AtlasMetadata, MatchesTheGoldenFilesOfEverySampleFormatAndScale) {
  for (const AtlasSampleSet& sample : {heroesSample(), tilesSample()}) {
    const AtlasLayout layout = AtlasPacker::pack(sample.frames, sample.options);
    for (AtlasFormat format : kFormats) {
      for (int scale : {1, 2}) {
        // Unity and Phaser are both compared with the same files, which holds them to identical
        // output.
        const fs::path folder = goldenFolder(sample.name, format, scale);
        SCOPED_TRACE(folder.string());
        std::vector<std::string> expectedNames;
        for (const auto& entry : fs::directory_iterator(folder)) expectedNames.push_back(entry.path().filename());
        // A directory iterator gives its entries in no fixed order, so the names are sorted before
        // the lists are compared.
        std::sort(expectedNames.begin(), expectedNames.end());
        const std::vector<AtlasTextFile> files = AtlasPacker::metadataFiles(layout, format, scale);
        std::vector<std::string> names;
        for (const AtlasTextFile& file : files) names.push_back(file.name);
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));  // pages in order
        // Both lists must match in full, so a stored file that is no longer written fails as
        // surely as a missing one. The assertion ends the test here, before any text is compared
        // under a wrong name.
        ASSERT_EQ(names, expectedNames);
        for (const AtlasTextFile& file : files) EXPECT_EQ(file.text, readText(folder / file.name)) << file.name;
      }
    }
  }
}

TEST(AtlasMetadata, NamesTheFilesOfEachFormat) {
  struct Case {
    AtlasFormat format;
    int scale;
    std::vector<std::string> names;
  };
  // Two pages are needed to tell the formats apart: Cocos writes one numbered file per page, while
  // the others describe both pages in a single file.
  const AtlasLayout twoPages = AtlasPacker::pack(tilesSample().frames, tilesSample().options);
  ASSERT_EQ(twoPages.pages.size(), 2u);
  // Scale 1 adds no suffix, and higher scales add @2x or @3x, after the page number where there is
  // one. Defold keeps the same name at scale 3, as its text does not depend on the scale.
  const Case cases[] = {
      {AtlasFormat::godot, 1, {"atlas.tres"}},
      {AtlasFormat::godot, 3, {"atlas@3x.tres"}},
      {AtlasFormat::unity, 2, {"atlas@2x.json"}},
      {AtlasFormat::phaser, 1, {"atlas.json"}},
      {AtlasFormat::defold, 3, {"atlas.atlas"}},
      {AtlasFormat::cocos, 1, {"atlas_1.plist", "atlas_2.plist"}},
      {AtlasFormat::cocos, 3, {"atlas_1@3x.plist", "atlas_2@3x.plist"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const AtlasTextFile& file : AtlasPacker::metadataFiles(twoPages, c.format, c.scale)) names.push_back(file.name);
    EXPECT_EQ(names, c.names) << kAtlasFormats.name(c.format) << " @" << c.scale;
  }
}

TEST(AtlasMetadata, OneTextPerFormat) {
  const AtlasLayout layout = AtlasPacker::pack(tilesSample().frames, tilesSample().options);
  EXPECT_EQ(AtlasPacker::metadata(layout, AtlasFormat::unity, 2), AtlasPacker::metadata(layout, AtlasFormat::phaser, 2));
  // For a format with several files, metadata() returns the text of the first page.
  EXPECT_EQ(AtlasPacker::metadata(layout, AtlasFormat::cocos, 2),
            AtlasPacker::metadataFiles(layout, AtlasFormat::cocos, 2).front().text);
  EXPECT_EQ(AtlasPacker::metadata(layout, AtlasFormat::defold, 3), AtlasPacker::metadata(layout, AtlasFormat::defold, 1));
  // Scale 0 is refused for every format, even for Defold, where the scale has no effect on the
  // text.
  for (AtlasFormat format : kFormats) EXPECT_THROW(AtlasPacker::metadata(layout, format, 0), RangeError);
}

TEST(AtlasMetadata, ALayoutWithoutPages) {
  const AtlasLayout empty;
  // No pages means no Cocos files, yet metadata() still returns a well-formed plist with an empty
  // frame list and the default image name.
  EXPECT_TRUE(AtlasPacker::metadataFiles(empty, AtlasFormat::cocos, 1).empty());
  const std::string plist = AtlasPacker::metadata(empty, AtlasFormat::cocos, 1);
  EXPECT_NE(plist.find("  <key>frames</key>\n  <dict>\n  </dict>\n"), std::string::npos);
  EXPECT_NE(plist.find("<string>atlas.png</string>"), std::string::npos);
  EXPECT_EQ(AtlasPacker::metadata(empty, AtlasFormat::godot, 1),
            "[gd_resource type=\"Resource\" load_steps=1 format=3]\n\n\n[resource]\nmetadata/frames = {\n}\n");
  EXPECT_EQ(AtlasPacker::metadata(empty, AtlasFormat::defold, 1), "margin: 0\nextrude_borders: 1\n");
  EXPECT_EQ(AtlasPacker::metadata(empty, AtlasFormat::phaser, 1),
            "{\n  \"textures\": [],\n  \"meta\": {\n    \"app\": \"Quorvel\",\n    \"version\": \"1\",\n"
            "    \"scale\": \"1\"\n  }\n}\n");
}

TEST(AtlasMetadata, CocosOffsetsMoveTheKeptCentreByHalfPixels) {
  // A 16 x 16 frame trimmed to 9 x 11 at (3, 2): (3 + 4.5 - 8, 8 - (2 + 5.5)).
  struct Case {
    int offsetX, offsetY, width, height, scale;
    const char* offset;
  };
  // The scale multiplies the offset after the halves are worked out: (15, 15) with a 1 x 1 rest
  // gives 15 + 0.5 - 8 = 7.5, and 15 at scale 2. The vertical sign is reversed because Cocos
  // counts upwards. Whole results are written without a decimal part, so the text is {-1,1} and
  // not {-1.0,1.0}.
  const Case cases[] = {
      {3, 2, 9, 11, 1, "{-0.5,0.5}"}, {3, 2, 9, 11, 2, "{-1,1}"},   {3, 2, 9, 11, 3, "{-1.5,1.5}"},
      {0, 0, 16, 16, 1, "{0,0}"},      {0, 0, 1, 1, 1, "{-7.5,7.5}"}, {15, 15, 1, 1, 2, "{15,-15}"},
  };
  for (const Case& c : cases) {
    AtlasLayout layout;
    // The rectangle is filled in by hand: a solid frame has no transparent border to trim, so
    // packing it would not give these offsets.
    AtlasRect rect{0, solidAtlasFrame("f", 16, 16), c.offsetX, c.offsetY, c.width, c.height};
    layout.rects = {rect};
    layout.pages = {{32, 32, {{rect, 0, 0}}}};
    const std::string plist = AtlasPacker::metadata(layout, AtlasFormat::cocos, c.scale);
    EXPECT_NE(plist.find(std::string("<key>offset</key><string>") + c.offset + "</string>"), std::string::npos)
        << c.offset << "\n"
        << plist;
  }
}

TEST(AtlasMetadata, DefoldGroupsNamesEndingInUnderscoreAndDigits) {
  struct Case {
    const char* name;
    const char* group;
  };
  // Only an underscore followed by ASCII digits up to the end is cut off. So a_b_12 loses just its
  // last part, x_ and x_1a stay whole, and _7 leaves an empty group. The name with a line feed
  // shows that the match runs over the whole text and not one line, and the last name shows that
  // bytes outside ASCII do not count as digits.
  const Case cases[] = {
      {"walk_0", "walk"}, {"walk_12", "walk"}, {"a_b_12", "a_b"}, {"idle", "idle"},   {"_7", ""},
      {"x_", "x_"},       {"x_1a", "x_1a"},    {"x_1_y", "x_1_y"}, {"a\nb_1", "a\nb_1"}, {"coin_\xD9\xA3", "coin_\xD9\xA3"},
  };
  for (const Case& c : cases) EXPECT_EQ(detail::defoldGroup(c.name), c.group) << c.name;

  // Groups in order of first appearance over every rect, placed or not.
  const AtlasLayout layout = AtlasPacker::pack(
      {solidAtlasFrame("walk_0", 4, 4), solidAtlasFrame("idle", 4, 4), solidAtlasFrame("huge", 99, 4),
       solidAtlasFrame("walk_1", 4, 4)},
      AtlasOptions{}.copyWith({.maxSize = 32}));
  // walk_1 joins the first group although idle and huge come between. The frame huge is 99 wide on
  // pages of at most 32, so it finds no place, but it is still listed because Defold refers to the
  // frame images and not to positions on a page.
  EXPECT_EQ(AtlasPacker::metadata(layout, AtlasFormat::defold, 1),
            "animations {\n"
            "  id: \"walk\"\n"
            "  images { image: \"/atlas/frames/walk_0.png\" sprite_trim_mode: SPRITE_TRIM_MODE_8 }\n"
            "  images { image: \"/atlas/frames/walk_1.png\" sprite_trim_mode: SPRITE_TRIM_MODE_8 }\n"
            "  playback: PLAYBACK_LOOP_FORWARD\n"
            "  fps: 10\n"
            "}\n"
            "animations {\n"
            "  id: \"idle\"\n"
            "  images { image: \"/atlas/frames/idle.png\" sprite_trim_mode: SPRITE_TRIM_MODE_8 }\n"
            "  playback: PLAYBACK_LOOP_FORWARD\n"
            "  fps: 10\n"
            "}\n"
            "animations {\n"
            "  id: \"huge\"\n"
            "  images { image: \"/atlas/frames/huge.png\" sprite_trim_mode: SPRITE_TRIM_MODE_8 }\n"
            "  playback: PLAYBACK_LOOP_FORWARD\n"
            "  fps: 10\n"
            "}\n"
            "margin: 0\n"
            "extrude_borders: 1\n");
}

TEST(AtlasMetadata, EscapesNamesForEachFormatAndKeepsOrdinaryNames) {
  // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
  // and f is one.
  const std::string odd = "a\"b\\c\nd\te\x01" "f&<g>";
  struct Case {
    AtlasFormat format;
    std::string written;
  };
  const Case cases[] = {
      {AtlasFormat::godot, "a\\\"b\\\\c\\nd\\te\\u0001f&<g>"},
      {AtlasFormat::phaser, "a\\\"b\\\\c\\nd\\te\\u0001f&<g>"},
      {AtlasFormat::defold, "a\\\"b\\\\c\\nd\\te\\001f&<g>"},
      {AtlasFormat::cocos, "a\"b\\c&#10;d&#9;e\xEF\xBF\xBD" "f&amp;&lt;g&gt;"},
  };
  const std::string ordinary = "hiệp_sĩ \"đỏ\"";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kAtlasFormats.name(c.format)));
    // Packs a single 4 x 4 frame under the given name, so texts made for two names differ only
    // through the name.
    auto textFor = [&](const std::string& name) {
      return AtlasPacker::metadata(AtlasPacker::pack({solidAtlasFrame(name, 4, 4)}, AtlasOptions{}), c.format, 1);
    };
    const std::string text = textFor(odd);
    EXPECT_NE(text.find(c.written), std::string::npos) << text;
    // The name's line feed and tab never reach the file as such: the file has the lines of a plain name.
    const std::string plain = textFor("plain");
    // An unescaped line feed in the name would raise the count above that of the plain name.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(plain.begin(), plain.end(), '\n'));
    EXPECT_EQ(text.find('\t'), std::string::npos);
    EXPECT_EQ(text.find('\x01'), std::string::npos);
    // Letters outside ASCII pass unchanged; only the quotes are escaped where the format quotes.
    const std::string vietnamese = textFor("hiệp_sĩ_0");
    EXPECT_NE(vietnamese.find("hiệp_sĩ"), std::string::npos);
  }
  // The name stands in XML element text, where quotes need no escape, so it must appear unchanged
  // inside its key.
  EXPECT_NE(AtlasPacker::metadata(AtlasPacker::pack({solidAtlasFrame(ordinary, 4, 4)}, AtlasOptions{}),
                                  AtlasFormat::cocos, 1)
                .find("<key>" + ordinary + ".png</key>"),
            std::string::npos);
}

TEST(AtlasMetadata, JsonFramesCarryTrimAndSourceSizes) {
  const AtlasLayout layout = AtlasPacker::pack(heroesSample().frames, heroesSample().options);
  const Json json = parseJson(AtlasPacker::metadata(layout, AtlasFormat::unity, 3));
  const Json& frames = json["textures"][0]["frames"];
  // The assertion stops the test before the loop below reads frames that might not be there.
  ASSERT_EQ(frames.size(), 4u);
  struct Case {
    const char* name;
    bool trimmed;
  };
  // hero_1, hero_0 and dust lost borders; gem is kept whole.
  const Case cases[] = {{"hero_1", true}, {"hero_0", true}, {"gem", false}, {"dust", true}};
  // The order of the frames is checked too, since each index is tied to a name.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(frames[i]["filename"], cases[i].name);
    EXPECT_EQ(frames[i]["trimmed"], cases[i].trimmed) << cases[i].name;
    EXPECT_EQ(frames[i]["rotated"], false);
  }
  EXPECT_EQ(frames[3]["sourceSize"], parseJson(R"({"w": 12, "h": 12})"));
  // The scale appears twice with different types: a number in the texture entry and a string in
  // meta.
  EXPECT_EQ(json["textures"][0]["scale"], 3);
  EXPECT_EQ(json["meta"]["scale"], "3");
}

}  // namespace atlas_metadata_test
}  // namespace quorvel
