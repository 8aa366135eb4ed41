// Vietnamese clusters, decomposition and composition in any mark order.
#include "core/src/game/font/viet_text.h"

#include <gtest/gtest.h>

#include "core/src/base/errors.h"

namespace quorvel {
namespace viet_text_test {

using enum VnMark;

TEST(VietText, SplitsTextIntoLetterClusters) {
  struct Case {
    std::string text;
    std::vector<std::string> clusters;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"Việt", {"V", "i", "ệ", "t"}},
      {"a\u0302\u0301b", {"a\u0302\u0301", "b"}},
      {"\u0301a", {"\u0301", "a"}},          // a mark at the very start begins a cluster of its own
      {"a\u0308", {"a", "\u0308"}},          // only the eight Vietnamese marks join
      {"😀\u0301", {"😀\u0301"}},            // astral code points are one unit
      {"A B", {"A", " ", "B"}},
  };
  for (const auto& c : cases) EXPECT_EQ(VietText::clusters(c.text), c.clusters) << c.text;
  EXPECT_THROW(VietText::clusters("\xC3"), FormatError);
}

TEST(VietText, DecomposesIntoBaseAndCanonicallyOrderedMarks) {
  struct Case {
    std::string cluster;
    VnDecomposition expected;
  };
  const std::vector<Case> cases = {
      {"", {"", {}}},
      {"a", {"a", {}}},
      {"ặ", {"a", {dotBelow, breve}}},
      {"ợ", {"o", {horn, dotBelow}}},
      {"Ấ", {"A", {circumflex, acute}}},
      {"ấ", {"a", {circumflex, acute}}},
      {"a\u0301\u0302", {"a", {acute, circumflex}}},  // same class: kept in the order met
      {"o\u0323\u031B", {"o", {horn, dotBelow}}},
      {"ê\u0300", {"e", {circumflex, grave}}},
      {"Đ", {"Đ", {}}},
      {"x\u0306z\u0323", {"x", {dotBelow, breve}}},  // other code points after the first are ignored
  };
  for (const auto& c : cases) EXPECT_EQ(VietText::split(c.cluster), c.expected) << c.cluster;
}

TEST(VietText, ComposesWhateverTheMarkOrder) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"a\u0301\u0302", "ấ"},
      {"a\u0302\u0301", "ấ"},
      {"o\u0323\u031B", "ợ"},
      {"o\u031B\u0323", "ợ"},
      {"a\u0323\u0306", "ặ"},
      {"U\u031B\u0303", "Ữ"},
      {"e\u0306", "e\u0306"},                  // no precomposed e with breve: base then marks
      {"e\u0301\u031B", "e\u031B\u0301"},      // written back in canonical order
      {"Tiếng Việt", "Tiếng Việt"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(VietText::nfc(c.text), c.expected) << c.text;
}

TEST(VietText, ListsTheAccentedCapitalsInTableOrder) {
  const auto& letters = VietText::upperAccented();
  ASSERT_EQ(letters.size(), 67u);
  EXPECT_EQ(letters.front(), "À");
  EXPECT_EQ(letters[5], "Ă");
  EXPECT_EQ(letters[65], "Ỵ");
  EXPECT_EQ(letters.back(), "Đ");
}

TEST(VietText, MarksKnowTheirLabelsAndCodePoints) {
  EXPECT_EQ(kVnMarks.label(dotBelow), "nặng");
  EXPECT_EQ(codePoint(horn), U'\u031B');
  EXPECT_EQ(markOf(U'\u0309'), hook);
  EXPECT_EQ(markOf(U'a'), std::nullopt);
}

}  // namespace viet_text_test
}  // namespace quorvel
