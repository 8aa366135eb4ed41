/*
 * Checks palettes and swatches as immutable values: an edit answers a new object and leaves the
 * one it started from alone. The palette tests cover the shared built-ins, equality and hashing,
 * hex parsing, edits and lookup. The swatch tests concentrate on the limit of sixteen custom
 * colours and on how the two ways of adding colours behave when space runs out. Both types are
 * also written to JSON, compared with exact text, and read back, with malformed input sorted by
 * the kind of error it raises.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/base/errors.h"
#include "core/src/model/palette.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace palette_test {

// Colours are packed with alpha in the highest byte, then red, green and blue, so these three are
// fully opaque.
constexpr Color R = 0xFFFF0000u;
constexpr Color G = 0xFF00FF00u;
constexpr Color B = 0xFF0000FFu;

// Answers consecutive, distinct values, so a lost, repeated or reordered entry shows up in a
// comparison. For example, sequence(3) gives 0xFF000001, 0xFF000002 and 0xFF000003; a count of 0
// gives an empty list. Callers pass different starts to keep two groups of colours apart.
std::vector<Color> sequence(int count, Color first = 0xFF000001u) {
  std::vector<Color> colors;
  for (int i = 0; i < count; ++i) colors.push_back(first + static_cast<Color>(i));
  return colors;
}

TEST(Palettes, BuiltInsAreSharedOpaqueAndInOrder) {
  const auto& all = Palettes::builtIn();
  ASSERT_EQ(all.size(), 3u);
  // These compare pointers, not contents: the list must hold the very objects that the accessors
  // answer.
  EXPECT_EQ(all[0], Palettes::sweetie16());
  EXPECT_EQ(all[1], Palettes::pico8());
  EXPECT_EQ(all[2], Palettes::gameBoy4());
  EXPECT_EQ(Palettes::sweetie16()->name(), "Sweetie 16");
  EXPECT_EQ(Palettes::pico8()->name(), "PICO-8");
  EXPECT_EQ(Palettes::gameBoy4()->name(), "Game Boy 4");
  EXPECT_EQ(Palettes::sweetie16()->colors().size(), 16u);
  EXPECT_EQ(Palettes::pico8()->colors().size(), 16u);
  EXPECT_EQ(Palettes::gameBoy4()->colors().size(), 4u);
  EXPECT_EQ(Palettes::sweetie16()->colors().front(), 0xFF1A1C2Cu);
  EXPECT_EQ(Palettes::sweetie16()->colors().back(), 0xFF333C57u);
  EXPECT_EQ(Palettes::pico8()->colors().front(), 0xFF000000u);
  EXPECT_EQ(Palettes::pico8()->colors()[8], 0xFFFF004Du);
  EXPECT_EQ(Palettes::pico8()->colors().back(), 0xFFFFCCAAu);
  for (const PalettePtr& palette : all) {
    for (Color c : palette->colors()) EXPECT_EQ(Rgba::alpha(c), 255u) << palette->name();
  }
}

TEST(Palette, FromHexEqualsTheBuiltInUntilRenamed) {
  PalettePtr gameBoy = Palette::fromHex("Game Boy 4", {"#0f380f", "#306230", "#8bac0f", "#9bbc0f"});
  // A different object with equal contents: the pointers differ, but the values compare equal and
  // must therefore hash alike.
  EXPECT_NE(gameBoy, Palettes::gameBoy4());
  EXPECT_EQ(*gameBoy, *Palettes::gameBoy4());
  EXPECT_EQ(gameBoy->hash(), Palettes::gameBoy4()->hash());

  PalettePtr renamed = gameBoy->renamed("GB");
  EXPECT_EQ(renamed->name(), "GB");
  EXPECT_EQ(renamed->colors(), gameBoy->colors());
  // The name takes part in equality, so the same colours under another name make a different
  // palette.
  EXPECT_FALSE(*renamed == *gameBoy);
  EXPECT_EQ(gameBoy->name(), "Game Boy 4");

  struct Case {
    Palette other;
  };
  // Each entry keeps the name and departs from the Game Boy colours in one way, so an equality
  // that skipped length, alpha or order would fail on one of them.
  const Case unequal[] = {
      {Palette("Game Boy 4", {0xFF0F380Fu, 0xFF306230u, 0xFF8BAC0Fu})},               // shorter
      {Palette("Game Boy 4", {0xFF0F380Fu, 0xFF306230u, 0xFF8BAC0Fu, 0xFF9BBC0Fu, 0})},  // longer
      {Palette("Game Boy 4", {0xFF0F380Fu, 0xFF306230u, 0xFF8BAC0Fu, 0xFE9BBC0Fu})},  // alpha differs
      {Palette("Game Boy 4", {0xFF306230u, 0xFF0F380Fu, 0xFF8BAC0Fu, 0xFF9BBC0Fu})},  // order differs
  };
  for (const auto& c : unequal) EXPECT_FALSE(c.other == *gameBoy);
}

TEST(Palette, FromHexRefusesABadTextWhole) {
  try {
    // The first entry is valid and the second is not, so the error must come from the whole list
    // being read, and its source is the offending entry alone.
    Palette::fromHex("P", {"#ff0000", "#gg0000"});
    FAIL();
  } catch (const FormatError& error) {
    EXPECT_STREQ(error.what(), "Invalid hex color");
    EXPECT_EQ(error.source(), "#gg0000");
  }
}

TEST(Palette, EditsMakeNewValuesAndLeaveTheOriginal) {
  std::vector<Color> given{R, G};
  Palette palette("Mine", given);
  // Growing the caller's vector after construction would show in the palette if it held a
  // reference to it.
  given.push_back(B);
  EXPECT_EQ(palette.colors(), (std::vector<Color>{R, G})) << "the palette keeps its own copy";

  // G is already present, so the result R, G, G, B shows that adding does not merge duplicates.
  PalettePtr added = palette.withAdded({G, B});
  EXPECT_EQ(added->name(), "Mine");
  EXPECT_EQ(added->colors(), (std::vector<Color>{R, G, G, B})) << "appended, duplicates kept";

  PalettePtr changed = palette.withColor(1, B);
  EXPECT_EQ(changed->colors(), (std::vector<Color>{R, B}));
  EXPECT_EQ(palette.colors(), (std::vector<Color>{R, G}));

  struct Case {
    std::int64_t index;
    const char* message;
  };
  // The palette has two colours, so 2 is the first index past the end and -1 the nearest below the
  // start. The two sides have their own wording, and the message ends with the index that was
  // given.
  const Case outside[] = {
      {2, "RangeError (index): Index out of range: index should be less than 2: 2"},
      {-1, "RangeError (index): Index out of range: index must not be negative: -1"},
  };
  for (const auto& c : outside) {
    try {
      palette.withColor(c.index, B);
      // Records the failure without leaving the test, so the other index is still tried; FAIL
      // would return at once.
      ADD_FAILURE() << c.index;
    } catch (const RangeError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  // With no colours at all, even index 0 is out of range.
  EXPECT_THROW(Palette("Empty", {}).withColor(0, R), RangeError);
}

TEST(Palette, IndexOfFindsTheFirstExactMatch) {
  // R stands at 0 and 2, so answering 0 proves the first match wins. The last entry has the same
  // red with half the alpha and must be found at 3, not mistaken for R.
  Palette palette("P", {R, G, R, 0x80FF0000u});
  EXPECT_EQ(palette.indexOf(R), 0);
  EXPECT_EQ(palette.indexOf(0x80FF0000u), 3);
  EXPECT_EQ(palette.indexOf(0x00FF0000u), -1) << "alpha counts";
  EXPECT_EQ(Palettes::sweetie16()->indexOf(0), -1);
  EXPECT_EQ(Palettes::pico8()->indexOf(0xFF000000u), 0);
}

TEST(Palette, JsonFormAndBack) {
  // The name mixes quotes, which must be escaped, with non-ASCII letters, which are written as
  // they are. The colours show both hex forms: an opaque one drops its alpha and gets six digits,
  // while any other alpha gives eight digits with alpha first.
  PalettePtr palette = std::make_shared<const Palette>("Bảng \"màu\"", std::vector<Color>{0xFF0F380Fu, 0x80FF0000u, 0});
  EXPECT_EQ(writeJson(palette->toJson()),
            "{\n"
            "  \"name\": \"Bảng \\\"màu\\\"\",\n"
            "  \"colors\": [\n"
            "    \"#0f380f\",\n"
            "    \"#80ff0000\",\n"
            "    \"#00000000\"\n"
            "  ]\n"
            "}");
  // Goes through text and back, so the writer, the parser and both conversions have to agree.
  EXPECT_EQ(*Palette::fromJson(parseJson(writeJson(palette->toJson()))), *palette);
  // An empty palette still writes its "colors" key, because reading a palette without one is a
  // TypeError.
  EXPECT_EQ(writeJson(Palette("Empty", {}).toJson()), "{\n  \"name\": \"Empty\",\n  \"colors\": []\n}");

  // Any key order; upper-case and "#"-less colours read too.
  PalettePtr read = Palette::fromJson(parseJson(R"({"colors": ["0F380F", "#FF0000"], "extra": 1, "name": "X"})"));
  EXPECT_EQ(*read, Palette("X", {0xFF0F380Fu, R}));
}

TEST(Palette, FromJsonRefusesMalformedObjects) {
  // Covers a missing key, a wrong type for either key, a number or null where hex text or a list
  // belongs, and a top level that is not an object.
  const char* typeErrors[] = {
      R"({"colors": []})",
      R"({"name": "X"})",
      R"({"name": 3, "colors": []})",
      R"({"name": "X", "colors": "#ff0000"})",
      R"({"name": "X", "colors": [16711680]})",
      R"({"name": "X", "colors": null})",
      R"(["X", []])",
  };
  for (const char* text : typeErrors) EXPECT_THROW(Palette::fromJson(parseJson(text)), TypeError) << text;
  // Here the JSON types are right and the text itself is bad, which is a FormatError instead of a
  // TypeError. Three-digit shorthand is not accepted.
  EXPECT_THROW(Palette::fromJson(parseJson(R"({"name": "X", "colors": ["#fff"]})")), FormatError);
}

TEST(Swatches, HoldsAtMostSixteenCustomColours) {
  // Sixteen is still allowed; seventeen, just below, is the first count refused.
  EXPECT_EQ(Swatches(sequence(16)).custom().size(), 16u);
  try {
    Swatches(sequence(17));
    FAIL();
  } catch (const RangeError& error) {
    EXPECT_STREQ(error.what(), "RangeError (custom): Invalid value: Not in inclusive range 0..16: 17");
    EXPECT_EQ(error.name(), "custom");
  }
  // Ramps have no limit.
  EXPECT_EQ(Swatches({}, std::vector<ColorRamp>(40, ColorRamp{R, G, B})).ramps().size(), 40u);
}

TEST(Swatches, EmptyIsOneSharedValue) {
  // Compares pointers: two calls must answer the same object.
  EXPECT_EQ(Swatches::empty(), Swatches::empty());
  EXPECT_TRUE(Swatches::empty()->isEmpty());
  EXPECT_FALSE(Swatches({R}).isEmpty());
  // One ramp is enough to make swatches non-empty, even without custom colours.
  EXPECT_FALSE(Swatches({}, {{R}}).isEmpty());
}

TEST(Swatches, WithAddedTakesWhatFits) {
  struct Case {
    int existing;
    int given;
    bool asRamp;
    int taken;
    bool rampAdded;
  };
  // The number taken is the smaller of the free slots and the colours given: 13 + 5 leaves room
  // for 3. A ramp is added when asked for and at least three colours were taken, so 13 + 5 makes
  // one, while 15 + 5 takes a single colour and makes none.
  const Case cases[] = {
      {0, 20, false, 16, false}, {16, 3, true, 0, false}, {0, 3, true, 3, true},   {0, 2, true, 2, false},
      {15, 5, true, 1, false},   {0, 3, false, 3, false}, {10, 6, true, 6, true},  {13, 5, true, 3, true},
      {4, 0, true, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.existing) + " + " + std::to_string(c.given));
    std::vector<Color> existing = sequence(c.existing, 0xFF100000u);
    std::vector<Color> given = sequence(c.given, 0xFF200000u);
    // Starts with a ramp in place, so the checks also show that a new ramp goes after the existing
    // ones.
    Swatches before(existing, {{R, G, B}});
    Swatches::Added result = before.withAdded(given, c.asRamp);
    // The result holds swatches even when nothing could be taken, as with 16 + 3.
    ASSERT_NE(result.swatches, nullptr);
    EXPECT_EQ(result.taken, c.taken);

    std::vector<Color> expectedCustom = existing;
    expectedCustom.insert(expectedCustom.end(), given.begin(), given.begin() + c.taken);
    EXPECT_EQ(result.swatches->custom(), expectedCustom);
    std::vector<ColorRamp> expectedRamps{{R, G, B}};
    // The ramp is built from the colours that were taken, not from the whole list given.
    if (c.rampAdded) expectedRamps.emplace_back(given.begin(), given.begin() + c.taken);
    EXPECT_EQ(result.swatches->ramps(), expectedRamps);

    EXPECT_EQ(before.custom(), existing) << "the original value is unchanged";
    EXPECT_EQ(before.ramps().size(), 1u);
  }
}

TEST(Swatches, WithRampAddsAllButTheMiddleColour) {
  struct Case {
    int existing;
    ColorRamp ramp;
    bool fits;
    std::vector<Color> added;
  };
  // Seven colours have their middle at index 7 / 2 = 3, so six go to the custom list. With 10
  // existing that makes exactly 16 and fits; with 11 it would make 17 and is refused.
  const ColorRamp seven = sequence(7, 0xFF300000u);
  const Case cases[] = {
      {10, seven, true, {seven[0], seven[1], seven[2], seven[4], seven[5], seven[6]}},
      {11, seven, false, {}},
      {0, {R, G}, true, {R}},  // index 1 is the middle of two
      {0, {R, G, B}, true, {R, B}},
      {15, {R}, true, {}},     // a one-colour ramp adds nothing but the ramp
      {16, {R, G}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.existing) + " + ramp of " + std::to_string(c.ramp.size()));
    std::vector<Color> existing = sequence(c.existing, 0xFF100000u);
    Swatches before(existing);
    SwatchesPtr after = before.withRamp(c.ramp);
    // Unlike withAdded, this is all or nothing: when the colours do not fit, the answer is null
    // and no part of the ramp is added.
    if (!c.fits) {
      EXPECT_EQ(after, nullptr);
      continue;
    }
    ASSERT_NE(after, nullptr);
    std::vector<Color> expectedCustom = existing;
    expectedCustom.insert(expectedCustom.end(), c.added.begin(), c.added.end());
    EXPECT_EQ(after->custom(), expectedCustom);
    EXPECT_EQ(after->ramps(), std::vector<ColorRamp>{c.ramp}) << "the whole ramp, middle colour included";
    EXPECT_EQ(before.custom(), existing);
    EXPECT_TRUE(before.ramps().empty());
  }
}

TEST(Swatches, JsonFormAndBack) {
  EXPECT_EQ(writeJson(Swatches::empty()->toJson()), "{}");
  EXPECT_EQ(writeJson(Swatches({R, 0x80FF0000u}).toJson()),
            "{\n"
            "  \"custom\": [\n"
            "    \"#ff0000\",\n"
            "    \"#80ff0000\"\n"
            "  ]\n"
            "}");
  // A key is written when its list has entries, so "custom" is missing here. An empty ramp inside
  // the list is still an entry and is kept as [].
  EXPECT_EQ(writeJson(Swatches({}, {{0xFF0F380Fu}, {}}).toJson()),
            "{\n"
            "  \"ramps\": [\n"
            "    [\n"
            "      \"#0f380f\"\n"
            "    ],\n"
            "    []\n"
            "  ]\n"
            "}");

  Swatches full({R, G, 0x00000000u}, {{R, G, B}, {0x0A123456u, B}});
  EXPECT_EQ(writeJson(full.toJson()),
            "{\n"
            "  \"custom\": [\n"
            "    \"#ff0000\",\n"
            "    \"#00ff00\",\n"
            "    \"#00000000\"\n"
            "  ],\n"
            "  \"ramps\": [\n"
            "    [\n"
            "      \"#ff0000\",\n"
            "      \"#00ff00\",\n"
            "      \"#0000ff\"\n"
            "    ],\n"
            "    [\n"
            "      \"#0a123456\",\n"
            "      \"#0000ff\"\n"
            "    ]\n"
            "  ]\n"
            "}");
  // Swatches are compared list by list after the trip through text.
  SwatchesPtr back = Swatches::fromJson(parseJson(writeJson(full.toJson())));
  EXPECT_EQ(back->custom(), full.custom());
  EXPECT_EQ(back->ramps(), full.ramps());
}

TEST(Swatches, FromJsonReadsMissingAndNullAsEmpty) {
  // An absent key, a null value and an unknown key must each read as empty lists.
  const char* emptyForms[] = {"{}", R"({"custom": null, "ramps": null})", R"({"other": [1, 2]})"};
  for (const char* text : emptyForms) {
    SwatchesPtr read = Swatches::fromJson(parseJson(text));
    EXPECT_TRUE(read->isEmpty()) << text;
    EXPECT_EQ(read->custom(), Swatches::empty()->custom());
    EXPECT_EQ(read->ramps(), Swatches::empty()->ramps());
  }
  SwatchesPtr rampsOnly = Swatches::fromJson(parseJson(R"({"ramps": [["FF0000", "#00ff00"]]})"));
  EXPECT_TRUE(rampsOnly->custom().empty());
  EXPECT_EQ(rampsOnly->ramps(), (std::vector<ColorRamp>{{R, G}}));
}

TEST(Swatches, FromJsonRefusesBadValues) {
  // Wrong shapes at each depth: the top level, the lists, a ramp that is not itself a list, and
  // single colours that are not text.
  const char* typeErrors[] = {
      R"({"custom": 5})",
      R"({"custom": "#ff0000"})",
      R"({"custom": [16711680]})",
      R"({"custom": [null]})",
      R"({"ramps": ["#ff0000"]})",
      R"({"ramps": [[1]]})",
      R"({"ramps": {}})",
      R"([])",
      R"("custom")",
  };
  for (const char* text : typeErrors) EXPECT_THROW(Swatches::fromJson(parseJson(text)), TypeError) << text;

  // The second text has a doubled "#": one leading mark is optional, but a second is not skipped.
  const char* hexErrors[] = {R"({"custom": ["#fff"]})", R"({"ramps": [["#ff0000", "##ff0000"]]})"};
  for (const char* text : hexErrors) {
    try {
      Swatches::fromJson(parseJson(text));
      ADD_FAILURE() << text;
    } catch (const FormatError& error) {
      EXPECT_STREQ(error.what(), "Invalid hex color");
    }
  }

  // Seventeen valid colours, so the count is the one thing that can be refused. Reading must fail
  // with the same message as the constructor does instead of cutting the list.
  Json tooMany = Json::object();
  tooMany["custom"] = Json::array();
  for (int i = 0; i < 17; ++i) tooMany["custom"].push_back("#ff0000");
  try {
    Swatches::fromJson(tooMany);
    FAIL();
  } catch (const RangeError& error) {
    EXPECT_STREQ(error.what(), "RangeError (custom): Invalid value: Not in inclusive range 0..16: 17");
  }
}

}  // namespace palette_test
}  // namespace quorvel
