/*
 * Checks the Unicode helpers on Vietnamese text and on the edge cases of the standard: letter and
 * number classes, full case mapping that may change the length of a text, and strict UTF-8
 * conversion. The case functions take UTF-8 and throw FormatError on malformed bytes, whereas
 * decodeUtf8 returns an optional and encodeUtf8 throws ArgumentError.
 */
#include <gtest/gtest.h>

#include "core/src/base/errors.h"
#include "core/src/util/unicode.h"

namespace quorvel {
namespace unicode_test {

TEST(Unicode, GeneralCategories) {
  struct Case {
    char32_t c;
    bool letter;
    bool number;
  };
  // Number covers more than decimal digits: a Roman numeral and a fraction count as well. The
  // combining accent is neither letter nor number.
  const Case cases[] = {
      {U'a', true, false}, {U'Z', true, false}, {U'ư', true, false}, {U'Ặ', true, false}, {U'đ', true, false},
      {U'7', false, true}, {U'٣', false, true}, {U'Ⅻ', false, true}, {U'½', false, true},
      {U'_', false, false}, {U'-', false, false}, {U' ', false, false}, {U'\u0301', false, false},  // combining accent
  };
  for (const auto& c : cases) {
    // The cast makes a failure print the code point as a number.
    EXPECT_EQ(unicode::isLetter(c.c), c.letter) << static_cast<unsigned>(c.c);
    EXPECT_EQ(unicode::isNumber(c.c), c.number) << static_cast<unsigned>(c.c);
  }
}

TEST(Unicode, FullLowerCasingInTheRootLocale) {
  EXPECT_EQ(unicode::toLower("ĐẦU Người"), "đầu người");
  EXPECT_EQ(unicode::toLower("ABC-123"), "abc-123");
  EXPECT_EQ(unicode::toLower("\u0130"), "i\u0307");  // full mapping, not Turkish
  // Only the last sigma takes the final form, because a letter precedes it and none follows; the
  // first becomes the ordinary one.
  EXPECT_EQ(unicode::toLower("ΣΑΣ"), "σας");         // final sigma
  // 0xC3 starts a two-byte sequence whose second byte is absent.
  EXPECT_THROW(unicode::toLower("\xc3"), FormatError);
}

TEST(Unicode, FullUpperCasingInTheRootLocale) {
  EXPECT_EQ(unicode::toUpper("đầu người"), "ĐẦU NGƯỜI");
  EXPECT_EQ(unicode::toUpper("ợ"), "Ợ");                  // stays precomposed
  EXPECT_EQ(unicode::toUpper("o\u031B\u0323"), "O\u031B\u0323");  // marks pass through
  EXPECT_EQ(unicode::toUpper("straße"), "STRASSE");       // full mapping
  EXPECT_THROW(unicode::toUpper("\xc3"), FormatError);
}

TEST(Unicode, StrictUtf8) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"Tiếng Việt", true},
      {"\xf0\x9f\x8e\xa8", true},       // U+1F3A8
      {"\xc0\xaf", false},              // overlong "/"
      {"\xe0\x80\xaf", false},          // overlong
      {"\xed\xa0\x80", false},          // surrogate
      {"\xf4\x90\x80\x80", false},      // above U+10FFFF
      {"\xe1\xba", false},              // truncated
      {"\x80", false},                  // lone continuation
      {"\xff", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(unicode::isValidUtf8(c.bytes), c.valid) << c.bytes;
  }
  auto decoded = unicode::decodeUtf8("aế\xf0\x9f\x8e\xa8");
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, U"aế\U0001F3A8");
  EXPECT_EQ(unicode::encodeUtf8(*decoded), "aế\xf0\x9f\x8e\xa8");
  // Surrogates are not characters by themselves, so a lone 0xD800 has no UTF-8 form.
  EXPECT_THROW(unicode::encodeUtf8(std::u32string(1, char32_t{0xD800})), ArgumentError);
}

}  // namespace unicode_test
}  // namespace quorvel
