/*
 * Tests the conversions between a packed Color, laid out as alpha, red, green, blue from the high
 * byte down, and its hex text or separate channels. Parsing and printing are checked against fixed
 * tables, and printed text is parsed again to show that no value is lost. Refused text must raise
 * a FormatError that carries the input unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/src/base/errors.h"
#include "core/src/model/rgba.h"

namespace quorvel {
namespace rgba_test {

TEST(Rgba, ParseHexReadsSixAndEightDigits) {
  struct Case {
    const char* text;
    Color expected;
  };
  // Six digits get alpha FF; with eight, the first two are the alpha, so "#80ff0000" is
  // half-transparent red. The '#' is optional and letter case does not matter.
  const Case cases[] = {
      {"ff0000", 0xFFFF0000u},   {"#FF0000", 0xFFFF0000u},   {"#80ff0000", 0x80FF0000u},
      {"#00000000", 0u},         {"#AbCdEf", 0xFFABCDEFu},   {"000000", 0xFF000000u},
      {"#ffffffff", 0xFFFFFFFFu}, {"0a123456", 0x0A123456u},
  };
  for (const auto& c : cases) EXPECT_EQ(Rgba::parseHex(c.text), c.expected) << c.text;
}

TEST(Rgba, ParseHexRefusesWithTheWholeInputAsSource) {
  const char* bad[] = {"#fff", "##ffffff", " #ffffff", "#gg0000", "", "#", "#fffffff", "#fffffffff",
                       "#ffffff ", "+fffff", "#ff 000", "#0x1234", "ffffff#"};
  for (const char* text : bad) {
    try {
      Rgba::parseHex(text);
      // Reached only when parseHex returned instead of throwing.
      ADD_FAILURE() << "accepted \"" << text << "\"";
    } catch (const FormatError& error) {
      EXPECT_STREQ(error.what(), "Invalid hex color") << text;
      EXPECT_EQ(error.source(), text);
    }
  }
  // An embedded NUL is a character like any other, not the end of the text.
  EXPECT_THROW(Rgba::parseHex(std::string("#ff\0fff", 7)), FormatError);
}

TEST(Rgba, ToHexIsLowerCaseWithAlphaOnlyWhenNotOpaque) {
  struct Case {
    Color color;
    const char* text;
  };
  const Case cases[] = {
      {0xFFFF0000u, "#ff0000"}, {0xFF00000Au, "#00000a"},     {0u, "#00000000"},
      {0x0A123456u, "#0a123456"}, {0xFEABCDEFu, "#feabcdef"}, {0xFFFFFFFFu, "#ffffff"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Rgba::toHex(c.color), c.text);
    // The short form loses nothing, since parseHex puts back the alpha FF that toHex left out.
    EXPECT_EQ(Rgba::parseHex(Rgba::toHex(c.color)), c.color) << c.text;
  }
}

TEST(Rgba, FromChannelsClampsEachChannel) {
  // 300 becomes 255, -5 becomes 0 and 128 stays 0x80; alpha is opaque when not given.
  EXPECT_EQ(Rgba::fromChannels(300, -5, 128), 0xFFFF0080u);
  EXPECT_EQ(Rgba::fromChannels(1, 2, 3, 0), 0x00010203u);
  EXPECT_EQ(Rgba::fromChannels(0, 0, 0, -1), 0u);
  EXPECT_EQ(Rgba::fromChannels(255, 255, 255, 1000), 0xFFFFFFFFu);
  // Clamping must happen at 64 bits: narrowing INT64_MAX to 32 bits first would typically give -1,
  // which clamps to 0 instead of 255.
  EXPECT_EQ(Rgba::fromChannels(INT64_MIN, INT64_MAX, 16, 128), 0x8000FF10u);
}

TEST(Rgba, ChannelsAndTransparency) {
  Color c = 0x80FF4020u;
  EXPECT_EQ(Rgba::alpha(c), 0x80u);
  EXPECT_EQ(Rgba::red(c), 0xFFu);
  EXPECT_EQ(Rgba::green(c), 0x40u);
  EXPECT_EQ(Rgba::blue(c), 0x20u);
  // Only alpha counts: white with alpha 0 is transparent, black with alpha 1 is not.
  EXPECT_TRUE(Rgba::isTransparent(0x00FFFFFFu));
  EXPECT_FALSE(Rgba::isTransparent(0x01000000u));
}

}  // namespace rgba_test
}  // namespace quorvel
