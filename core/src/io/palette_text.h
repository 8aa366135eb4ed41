#pragma once
// Text handling shared by the hex, GIMP and JASC palette readers: strict UTF-8 lines, Unicode white
// space trimming and splitting, and the integer form those files write channels in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/io/bytes.h"

namespace quorvel::detail {

// The lines of a palette text file. The bytes must be strict UTF-8 (else "Not UTF-8 text" with the
// reader's tag); a leading byte-order mark is removed; lines end at "\n", "\r\n" or "\r", and a
// break at the very end adds no empty line. The views point into this object: it cannot be copied.
class PaletteText {
 public:
  PaletteText(ByteView bytes, const std::string& tag);
  PaletteText(const PaletteText&) = delete;
  PaletteText& operator=(const PaletteText&) = delete;

  const std::vector<std::string_view>& lines() const { return lines_; }

 private:
  std::string text_;
  std::vector<std::string_view> lines_;
};

// Unicode white space (the White_Space property) removed from both ends.
std::string_view trimSpace(std::string_view text);
// The fields between runs of white space; none for a blank text.
std::vector<std::string_view> splitSpace(std::string_view text);
// A whole number as palette files write it: optional sign, then decimal digits or 0x and hex digits.
// Nothing for any other text. Values beyond the 32-bit range saturate (they are out of range anyway).
std::optional<std::int64_t> parseWholeNumber(std::string_view text);
// "Prefix" followed by the text in double quotes: the message of a rejected line.
std::string quotedLineMessage(std::string_view prefix, std::string_view line);

}  // namespace quorvel::detail
