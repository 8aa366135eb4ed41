#pragma once
// The text of the frame card's duration field as a number of milliseconds. The field takes digits only;
// the controller clamps the value to 10..5000 ms, so any number an int holds is passed on as it is.

#include <optional>

#include <QString>

namespace quorvel {

class DurationEntry {
 public:
  DurationEntry() = delete;

  // The digits as an integer; none for the empty text, any other character, or more than an int holds
  // (a long run of digits must not wrap around into some other duration).
  static std::optional<int> parse(const QString& text);
};

}  // namespace quorvel
