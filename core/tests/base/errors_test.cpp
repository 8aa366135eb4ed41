/*
 * Pins the exact texts of the engine's exceptions and the values their accessors return. The texts
 * are compared whole, so any change of wording, punctuation or argument order fails here.
 */
#include <gtest/gtest.h>

#include "core/src/base/errors.h"

namespace quorvel {
namespace errors_test {

TEST(Errors, TextForms) {
  // The texts are std::string copies because what() points into a temporary exception that is gone
  // before the loop compares them.
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {RangeError::range(600, 1, 512, "width").what(), "RangeError (width): Invalid value: Not in inclusive range 1..512: 600"},
      {RangeError::index(5, 3).what(), "RangeError (index): Index out of range: index should be less than 3: 5"},
      {RangeError::index(-1, 3, "layer").what(), "RangeError (layer): Index out of range: index must not be negative: -1"},
      {RangeError::value(-2, "frame").what(), "RangeError (frame): Value not in range: -2"},
      {RangeError::plain("Offset (600, 0) outside ±512x512").what(), "Offset (600, 0) outside ±512x512"},
      {LayerLockedException(2).what(), "LayerLockedException: layer 2 is locked"},
      {FormatDecodeException("zlib", "Too short").what(), "FormatDecodeException(zlib): Too short"},
      {FormatDecodeException("zip", "Archive too large").what(), "FormatDecodeException(zip): Archive too large"},
      {StateError("Layer limit (256) reached").what(), "Layer limit (256) reached"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);

  // The accessors return the parts separately: message() is "Bad CRC" without the format prefix
  // that what() puts before it.
  FormatDecodeException decode("png", "Bad CRC");
  EXPECT_EQ(decode.format(), "png");
  EXPECT_EQ(decode.message(), "Bad CRC");
  EXPECT_EQ(RangeError::range(0, 1, 12, "frameCount").name(), "frameCount");
  EXPECT_EQ(LayerLockedException(4).layer(), 4);
}

}  // namespace errors_test
}  // namespace quorvel
