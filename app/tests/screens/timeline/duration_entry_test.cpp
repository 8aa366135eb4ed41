// The duration field's text as milliseconds: digits only, and a number too long for an int is no number
// at all (it must not wrap around into some other duration).
#include <gtest/gtest.h>

#include "app/src/screens/timeline/duration_entry.h"

namespace quorvel {
namespace duration_entry_test {

TEST(DurationEntry, ParsesDigitsAndRefusesWhatAnIntCannotHold) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"0", 0},
      {"125", 125},
      {"99999", 99999},
      {"0007", 7},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"4294967421", std::nullopt},  // wraps to 125 in 32 bits
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-5", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"12ms", std::nullopt},
      {"٣", std::nullopt},  // a digit of another script
  };
  for (const Case& c : cases) EXPECT_EQ(DurationEntry::parse(QString::fromUtf8(c.text)), c.expected) << c.text;
}

}  // namespace duration_entry_test
}  // namespace quorvel
