/*
 * Fixes the exact bytes that the JSON writer produces. formatJsonDouble is tested alone for the
 * shortest text that reads back to the same double, then writeJson is tested on whole documents
 * for layout, escaping, member order and number kinds. The expectations compare complete strings,
 * so a change of one space or digit in the output fails here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace json_write_test {

TEST(JsonDouble, ShortestFormThatReadsBack) {
  struct Case {
    double value;
    const char* text;
  };
  // The rows sit on both sides of the switch to exponent form: 0.000001 and 1e20 are written out
  // in full, while 1e-7 and 1e21 take an exponent. Whole values keep ".0" so that they read back
  // as reals.
  const Case cases[] = {
      {1.0, "1.0"},          {0.5, "0.5"},         {-0.0625, "-0.0625"},     {0.00001, "0.00001"},
      {1e-7, "1e-7"},        {1e21, "1e+21"},      {1.5e21, "1.5e+21"},      {1e20, "100000000000000000000.0"},
      {0.000001, "0.000001"}, {0.1, "0.1"},        {0.1 + 0.2, "0.30000000000000004"}, {0.0, "0.0"},
      {-0.0, "-0.0"},        {123.456, "123.456"}, {-2.5e-8, "-2.5e-8"},     {1.7976931348623157e308, "1.7976931348623157e+308"},
      {5e-324, "5e-324"},    {100.0, "100.0"},     {12345678.9, "12345678.9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatJsonDouble(c.value), c.text) << c.text;
    // Since -0.0 equals 0.0 in this comparison, the sign of zero is checked only by the text
    // comparison above.
    EXPECT_EQ(std::strtod(formatJsonDouble(c.value).c_str(), nullptr), c.value) << c.text;
  }
}

TEST(JsonDouble, NonFiniteIsRefused) {
  EXPECT_THROW(formatJsonDouble(std::numeric_limits<double>::infinity()), ArgumentError);
  EXPECT_THROW(formatJsonDouble(std::nan("")), ArgumentError);
}

TEST(JsonWrite, PrettyLayoutByteForByte) {
  Json doc = Json::object();
  doc["version"] = 5;
  doc["opacity"] = 1.0;
  doc["name"] = "Lớp 1 \"a\"\\";
  doc["empty"] = Json::array();
  doc["none"] = Json::object();
  doc["list"] = Json::array({1, 2.5, true, nullptr});
  doc["nested"] = Json::object({{"b", Json::array({Json::object({{"x", -1}})})}});
  const char* expected =
      "{\n"
      "  \"version\": 5,\n"
      "  \"opacity\": 1.0,\n"
      "  \"name\": \"Lớp 1 \\\"a\\\"\\\\\",\n"
      "  \"empty\": [],\n"
      "  \"none\": {},\n"
      "  \"list\": [\n"
      "    1,\n"
      "    2.5,\n"
      "    true,\n"
      "    null\n"
      "  ],\n"
      "  \"nested\": {\n"
      "    \"b\": [\n"
      "      {\n"
      "        \"x\": -1\n"
      "      }\n"
      "    ]\n"
      "  }\n"
      "}";
  EXPECT_EQ(writeJson(doc), expected);
}

TEST(JsonWrite, EscapesControlCharactersInLowerCaseHex) {
  std::string text = "\b\t\n\f\r";
  text += '\x01';
  text += '\x1f';
  // The slash and byte 0x7f are expected to come out unescaped.
  text += "/\x7f";
  EXPECT_EQ(writeJson(Json(text)), "\"\\b\\t\\n\\f\\r\\u0001\\u001f/\x7f\"");
}

TEST(JsonWrite, KeepsInsertionOrderAndIntegerKinds) {
  Json doc = Json::object();
  doc["z"] = 1;
  doc["a"] = std::uint64_t{18446744073709551615u};
  // Written as a subtraction because 9223372036854775808 does not fit a signed 64-bit literal
  // before the minus is applied.
  doc["m"] = -9223372036854775807LL - 1;
  EXPECT_EQ(writeJson(doc), "{\n  \"z\": 1,\n  \"a\": 18446744073709551615,\n  \"m\": -9223372036854775808\n}");
}

TEST(JsonWrite, ParsedRealsStayReals) {
  // The parser must keep 1.0 and 1 apart, or the writer could not restore the ".0".
  Json doc = parseJson(R"({"a": 1.0, "b": 1, "c": 1e-7})");
  EXPECT_EQ(writeJson(doc), "{\n  \"a\": 1.0,\n  \"b\": 1,\n  \"c\": 1e-7\n}");
}

}  // namespace json_write_test
}  // namespace quorvel
