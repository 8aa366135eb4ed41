/*
 * Exercises the light directions and LightSettings, the value built on them. The direction table,
 * the enum's numeric values and the expected cases run in the same order, which lets one index
 * check them together. Settings are changed through copyWith, which returns a new value, and go
 * through JSON in a short form where hard and reflect appear when they differ from the default.
 * Reading fills such gaps again, so writing and reading must agree on the defaults.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/src/base/errors.h"
#include "core/src/model/lighting.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace lighting_test {

TEST(LightDir, CarriesItsStepArrowAndLabel) {
  struct Case {
    LightDir dir;
    const char* name;
    // y grows downwards: north is dy -1 and south is dy 1.
    int dx, dy;
    const char* arrow;
    const char* label;
  };
  // Clockwise from nw. Reordering the enum or the table breaks the index checks below.
  const Case cases[] = {
      {LightDir::nw, "nw", -1, -1, "↖", "trên trái"}, {LightDir::n, "n", 0, -1, "↑", "trên"},
      {LightDir::ne, "ne", 1, -1, "↗", "trên phải"},  {LightDir::e, "e", 1, 0, "→", "phải"},
      {LightDir::se, "se", 1, 1, "↘", "dưới phải"},   {LightDir::s, "s", 0, 1, "↓", "dưới"},
      {LightDir::sw, "sw", -1, 1, "↙", "dưới trái"},  {LightDir::w, "w", -1, 0, "←", "trái"},
  };
  // Both arrays are read with one index, so their sizes must agree first.
  ASSERT_EQ(std::size(cases), kLightDirs.size());
  for (std::size_t i = 0; i < kLightDirs.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(kLightDirs[i], c.dir);
    EXPECT_EQ(static_cast<std::size_t>(c.dir), i);
    EXPECT_EQ(name(c.dir), c.name);
    EXPECT_EQ(dx(c.dir), c.dx);
    EXPECT_EQ(dy(c.dir), c.dy);
    EXPECT_EQ(arrow(c.dir), c.arrow);
    EXPECT_EQ(label(c.dir), c.label);
    EXPECT_EQ(toString(c.dir), std::string("LightDir.") + c.name);
    EXPECT_EQ(lightDirFromName(c.name), c.dir);
  }
}

TEST(LightSettings, DefaultsCopiesAndEquality) {
  const LightSettings& d = LightSettings::kDefault;
  EXPECT_EQ(d.dir(), LightDir::nw);
  EXPECT_FALSE(d.hard());
  EXPECT_TRUE(d.reflect());
  EXPECT_EQ(d, LightSettings());

  // Fields not named in copyWith keep the receiver's value, and equal settings must have equal
  // hashes to work as keys in hash containers.
  EXPECT_EQ(d.copyWith(), d);
  EXPECT_EQ(d.copyWith().hash(), d.hash());
  EXPECT_EQ(std::hash<LightSettings>{}(d.copyWith()), std::hash<LightSettings>{}(d));
  EXPECT_EQ(d.copyWith({.dir = LightDir::s}), LightSettings(LightDir::s, false, true));
  LightSettings all = d.copyWith({.dir = LightDir::e, .hard = true, .reflect = false});
  EXPECT_EQ(all, LightSettings(LightDir::e, true, false));
  // An explicit false must override the receiver's true, so a field given as false is told apart
  // from one left out.
  EXPECT_EQ(all.copyWith({.hard = false}), LightSettings(LightDir::e, false, false));

  EXPECT_NE(d, LightSettings(LightDir::n));
  EXPECT_NE(d, LightSettings(LightDir::nw, true));
  EXPECT_NE(d, LightSettings(LightDir::nw, false, false));
  // Both flags flip here. A hash that merely xored them would give 0 for both pairs, since 1 ^ 1
  // equals 0 ^ 0.
  EXPECT_NE(LightSettings(LightDir::nw, true, true).hash(), LightSettings(LightDir::nw, false, false).hash());
}

TEST(LightSettings, JsonWritesOnlyWhatDiffersFromTheDefault) {
  struct Case {
    LightSettings value;
    const char* text;
  };
  // The direction is written even when it is the default; hard appears when true and reflect when
  // false.
  const Case cases[] = {
      {LightSettings::kDefault, "{\n  \"dir\": \"nw\"\n}"},
      {LightSettings(LightDir::e, true, false), "{\n  \"dir\": \"e\",\n  \"hard\": true,\n  \"reflect\": false\n}"},
      {LightSettings(LightDir::sw, true, true), "{\n  \"dir\": \"sw\",\n  \"hard\": true\n}"},
      {LightSettings(LightDir::n, false, false), "{\n  \"dir\": \"n\",\n  \"reflect\": false\n}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(writeJson(c.value.toJson()), c.text);
    EXPECT_EQ(LightSettings::fromJson(parseJson(c.text)), c.value) << c.text;
  }
}

TEST(LightSettings, FromJsonFillsDefaultsAndIgnoresOtherKeys) {
  struct Case {
    const char* json;
    LightSettings expected;
  };
  // Null counts as a missing key, and an unknown key is passed over whatever it holds.
  const Case cases[] = {
      {"{}", LightSettings::kDefault},
      {R"({"dir": null, "hard": null, "reflect": null})", LightSettings::kDefault},
      {R"({"hard": false, "reflect": true})", LightSettings::kDefault},
      {R"({"reflect": false, "dir": "se", "other": [1]})", LightSettings(LightDir::se, false, false)},
  };
  for (const Case& c : cases) EXPECT_EQ(LightSettings::fromJson(parseJson(c.json)), c.expected) << c.json;
  // Defaults spelled out in the input are dropped again on writing.
  EXPECT_EQ(writeJson(LightSettings::fromJson(parseJson(R"({"hard": false, "reflect": true})")).toJson()),
            "{\n  \"dir\": \"nw\"\n}");
}

TEST(LightSettings, FromJsonRefusesUnknownNamesAndWrongKinds) {
  // Names must match exactly: another case, a long form or an empty text is an unknown name and
  // raises ArgumentError.
  for (const char* json : {R"({"dir": "NW"})", R"({"dir": "north"})", R"({"dir": ""})"}) {
    try {
      LightSettings::fromJson(parseJson(json));
      // ADD_FAILURE lets the loop go on to the remaining inputs, where FAIL would leave the test.
      ADD_FAILURE() << json;
    } catch (const ArgumentError& e) {
      EXPECT_NE(std::string(e.what()).find("No enum value with that name"), std::string::npos) << e.what();
    }
  }
  // A value of the wrong kind raises TypeError instead and is not converted: 1 is no boolean, and
  // the root must be an object.
  for (const char* json : {R"({"dir": 0})", R"({"hard": "true"})", R"({"reflect": 1})", R"([])", R"("nw")"}) {
    EXPECT_THROW(LightSettings::fromJson(parseJson(json)), TypeError) << json;
  }
}

}  // namespace lighting_test
}  // namespace quorvel
