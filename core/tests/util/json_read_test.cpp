/*
 * Pins down how JSON text is read. parseJson turns malformed text into FormatError, and the json
 * accessors then take values out of the parsed document, throwing TypeError when a kind does not
 * match. The opt accessors replace a missing or null member with a default but still refuse a
 * wrong kind. jsonNestingDepth works on the raw text alone, so it also gives an answer for text
 * that would not parse.
 */
#include <gtest/gtest.h>

#include "core/src/base/errors.h"
#include "core/src/util/json.h"
#include "core/src/util/json_depth.h"

namespace quorvel {
namespace json_read_test {

TEST(JsonRead, MalformedTextIsAFormatError) {
  // Besides broken syntax, the list holds empty input, a byte that is not valid UTF-8 inside a
  // string, and text left over after a complete value.
  const char* bad[] = {"", "{", "{\"a\":}", "[1,]", "nul", "\"\xff\"", "{\"a\":1} x"};
  for (const char* text : bad) {
    EXPECT_THROW(parseJson(text), FormatError) << text;
  }
}

TEST(JsonRead, KindsAreCheckedStrictly) {
  Json doc = parseJson(R"({"i": 3, "r": 2.5, "s": "x", "b": true, "l": [], "o": {}, "n": null, "big": 18446744073709551615})");
  EXPECT_EQ(json::asInt(json::member(doc, "i")), 3);
  EXPECT_THROW(json::asInt(json::member(doc, "r")), TypeError);
  // 18446744073709551615 is an integer, but it exceeds the signed 64-bit range, so it must be
  // refused and not wrapped to -1.
  EXPECT_THROW(json::asInt(json::member(doc, "big")), TypeError);
  EXPECT_DOUBLE_EQ(json::asNumber(json::member(doc, "i")), 3.0);
  EXPECT_DOUBLE_EQ(json::asNumber(json::member(doc, "r")), 2.5);
  EXPECT_THROW(json::asNumber(json::member(doc, "s")), TypeError);
  EXPECT_EQ(json::asString(json::member(doc, "s")), "x");
  EXPECT_THROW(json::asString(json::member(doc, "i")), TypeError);
  EXPECT_TRUE(json::asBool(json::member(doc, "b")));
  EXPECT_THROW(json::asBool(json::member(doc, "n")), TypeError);
  EXPECT_NO_THROW(json::asArray(json::member(doc, "l")));
  EXPECT_THROW(json::asArray(json::member(doc, "o")), TypeError);
  EXPECT_NO_THROW(json::asObject(json::member(doc, "o")));
  EXPECT_THROW(json::member(doc, "missing"), TypeError);
  // Looking up a member in something that is not an object is a kind error too.
  EXPECT_THROW(json::member(json::member(doc, "l"), "x"), TypeError);
}

TEST(JsonRead, OptionalMembersFallBackOnlyWhenMissingOrNull) {
  Json doc = parseJson(R"({"i": 7, "n": null, "s": "t"})");
  EXPECT_EQ(json::optInt(doc, "i", 1), 7);
  EXPECT_EQ(json::optInt(doc, "n", 1), 1);
  EXPECT_EQ(json::optInt(doc, "missing", 1), 1);
  // The default must not hide a present value of the wrong kind.
  EXPECT_THROW(json::optInt(doc, "s", 1), TypeError);
  EXPECT_EQ(json::optString(doc, "s", "d"), "t");
  EXPECT_EQ(json::optString(doc, "missing", "d"), "d");
  EXPECT_TRUE(json::optBool(doc, "missing", true));
  EXPECT_DOUBLE_EQ(json::optNumber(doc, "i", 0.5), 7.0);
  // A null member counts as absent, in line with the fallback above.
  EXPECT_FALSE(json::has(doc, "n"));
  EXPECT_TRUE(json::has(doc, "i"));
}

}  // namespace json_read_test
TEST(JsonNestingDepthTest, CountsBracketsOutsideStrings) {
  struct Case {
    std::string_view text;
    int depth;
  };
  const Case cases[] = {
      {"", 0},
      {"1", 0},
      {"[]", 1},
      {"{\"a\": [1, {\"b\": []}]}", 4},
      {"[[], [[]], []]", 3},
      {"\"[[[[\"", 0},
      {"[\"\\\"[[\"]", 1},  // an escaped quote does not end the string
      {"[[[", 3},         // malformed text is the parser's to refuse
  };
  for (const Case& c : cases) EXPECT_EQ(jsonNestingDepth(c.text), c.depth) << c.text;
  // A depth far beyond ordinary documents must still be counted exactly.
  EXPECT_EQ(jsonNestingDepth(std::string(100000, '[') + std::string(100000, ']')), 100000);
}

}  // namespace quorvel
