#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/src/base/errors.h"
#include "core/src/util/decimal.h"

namespace quorvel {
namespace decimal_test {

TEST(FixedDecimal, RoundsTheExactValueHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {0.0625, 3, "0.063"},   // an exact tie: away from zero, not to even
      {-0.0625, 3, "-0.063"},
      {0.125, 2, "0.13"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {1.005, 2, "1.00"},     // the double is just below 1.005
      {0.1, 1, "0.1"},
      {9.995, 2, "9.99"},     // just below the tie
      {9.9951, 2, "10.00"},   // carries into a new digit
      {0.0, 3, "0.000"},
      {1234.5, 1, "1234.5"},
      {1e21, 2, "1000000000000000000000.00"},
      {0.0005, 3, "0.001"},   // 0.0005 is stored a little above the tie
      {123.0, 0, "123"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fixedDecimal(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
  }
}

TEST(FixedDecimal, RefusesNonFiniteValuesAndBadCounts) {
  EXPECT_THROW(fixedDecimal(std::numeric_limits<double>::infinity(), 2), ArgumentError);
  EXPECT_THROW(fixedDecimal(std::nan(""), 2), ArgumentError);
  EXPECT_THROW(fixedDecimal(1.0, -1), RangeError);
  EXPECT_THROW(fixedDecimal(1.0, 21), RangeError);
}

TEST(Rounding, LroundIsHalfAwayFromZero) {
  EXPECT_EQ(std::lround(0.5), 1);
  EXPECT_EQ(std::lround(-0.5), -1);
  EXPECT_EQ(std::lround(1.5), 2);
  EXPECT_EQ(std::lround(2.5), 3);
}

}  // namespace decimal_test
}  // namespace quorvel
