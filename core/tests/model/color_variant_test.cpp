/*
 * Checks a named colour variant and the ordered colour map it holds. Variants go to JSON and back,
 * with exact text compared where order and format matter and entry lists compared where a read may
 * merge keys. Equality of variants disregards entry order, so tests that care about order look at
 * the entries themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/src/model/color_variant.h"
#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace color_variant_test {

using Entries = std::vector<ColorMap::Entry>;

// An opaque colour is written as six digits; another alpha is written in front, making eight, so
// 0x80257179 becomes #80257179 while 0xFF5D275D becomes #5d275d.
TEST(ColorVariant, WritesItsJsonInMapOrder) {
  ColorVariant variant("Slime đỏ", ColorMap{{0xFF38B764u, 0xFFB13E53u}, {0x80257179u, 0xFF5D275Du}});
  EXPECT_EQ(writeJson(variant.toJson()),
            "{\n"
            "  \"name\": \"Slime đỏ\",\n"
            "  \"map\": {\n"
            "    \"#38b764\": \"#b13e53\",\n"
            "    \"#80257179\": \"#5d275d\"\n"
            "  }\n"
            "}");
  EXPECT_EQ(writeJson(ColorVariant("", ColorMap{}).toJson()), "{\n  \"name\": \"\",\n  \"map\": {}\n}");
}

TEST(ColorVariant, ReadsBackWhatItWrote) {
  ColorVariant variant("v", ColorMap{{0xFF000000u, 0x00FFFFFFu}, {0x7F102030u, 0xFF102030u}});
  std::string text = writeJson(variant.toJson());
  ColorVariant read = ColorVariant::fromJson(parseJson(text));
  EXPECT_TRUE(read.sameAs(variant));
  EXPECT_EQ(read.map().entries(), variant.map().entries());
  EXPECT_EQ(writeJson(read.toJson()), text);

  // Either case and a missing "#" read; duplicate colours keep the first place and the later value;
  // other keys are ignored.
  ColorVariant loose = ColorVariant::fromJson(parseJson(
      R"({"extra": 1, "map": {"FF0000": "#00FF00", "#0000ff": "#ffffff", "#ffff0000": "#000000"},)"
      R"( "name": "x"})"));
  EXPECT_EQ(loose.name(), "x");
  // FF0000 and #ffff0000 are the same colour once the missing alpha is filled in as FF, so the
  // third pair overwrites the first one's value with black and stays in first place.
  EXPECT_EQ(loose.map().entries(),
            (Entries{{0xFFFF0000u, 0xFF000000u}, {0xFF0000FFu, 0xFFFFFFFFu}}));
  EXPECT_TRUE(ColorVariant::fromJson(parseJson(R"({"name": "e", "map": {}})")).map().empty());
}

// A missing or wrongly typed name, map or target colour is a type error; a string that does not
// read as a colour, such as #fff or white, is a format error.
TEST(ColorVariant, RefusesMalformedJson) {
  struct Case {
    const char* json;
    bool formatError;  // else a type error
  };
  const Case cases[] = {
      {R"({"map": {}})", false},
      {R"({"name": null, "map": {}})", false},
      {R"({"name": 3, "map": {}})", false},
      {R"({"name": "n"})", false},
      {R"({"name": "n", "map": []})", false},
      {R"({"name": "n", "map": "#ffffff"})", false},
      {R"({"name": "n", "map": {"#ffffff": 4}})", false},
      {R"({"name": "n", "map": {"#ffffff": null}})", false},
      {R"(["name", "map"])", false},
      {R"({"name": "n", "map": {"#fff": "#ffffff"}})", true},
      {R"({"name": "n", "map": {"#ffffff": "white"}})", true},
  };
  for (const Case& c : cases) {
    Json json = parseJson(c.json);
    if (c.formatError) {
      try {
        ColorVariant::fromJson(json);
        ADD_FAILURE() << c.json;
      } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "Invalid hex color") << c.json;
      }
    } else {
      EXPECT_THROW(ColorVariant::fromJson(json), TypeError) << c.json;
    }
  }
}

TEST(ColorVariant, SameAsIgnoresOrderButNotContent) {
  ColorVariant a("v", ColorMap{{1u, 2u}, {3u, 4u}});
  EXPECT_TRUE(a.sameAs(ColorVariant("v", ColorMap{{3u, 4u}, {1u, 2u}})));
  EXPECT_FALSE(a.sameAs(ColorVariant("w", ColorMap{{1u, 2u}, {3u, 4u}})));
  EXPECT_FALSE(a.sameAs(ColorVariant("v", ColorMap{{1u, 2u}, {3u, 5u}})));
  EXPECT_FALSE(a.sameAs(ColorVariant("v", ColorMap{{1u, 2u}})));
  EXPECT_FALSE(a.sameAs(ColorVariant("v", ColorMap{{1u, 2u}, {3u, 4u}, {5u, 6u}})));
  // The sizes and values match here, but key 3 has become 4, so the keys must be compared too.
  EXPECT_FALSE(a.sameAs(ColorVariant("v", ColorMap{{1u, 2u}, {4u, 4u}})));

  ColorVariant copy = a.copy();
  EXPECT_TRUE(copy.sameAs(a));
  ColorVariant renamed = a.renamed("r");
  EXPECT_EQ(renamed.name(), "r");
  EXPECT_EQ(renamed.map().entries(), a.map().entries());
  EXPECT_EQ(a.name(), "v");
}

// set(5, 3) replaces the 1 and keeps 5 in front; insertIfAbsent(6, 9) finds 6, returns false and
// leaves the 2; 7 is new and goes last.
TEST(ColorMap, SetKeepsPlaceAndInsertIfAbsentKeepsValue) {
  ColorMap map;
  map.set(5, 1);
  map.set(6, 2);
  map.set(5, 3);
  EXPECT_FALSE(map.insertIfAbsent(6, 9));
  EXPECT_TRUE(map.insertIfAbsent(7, 4));
  EXPECT_EQ(map.entries(), (Entries{{5, 3}, {6, 2}, {7, 4}}));
  EXPECT_EQ(map.find(6), std::optional<Color>(2));
  EXPECT_EQ(map.find(8), std::nullopt);
  EXPECT_TRUE(map.contains(7));
}

}  // namespace color_variant_test
}  // namespace quorvel
