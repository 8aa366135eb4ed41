/*
 * Cuts a palette file's text into lines and takes those lines apart for the readers. PaletteText
 * checks the UTF-8 once, and the code point stepping beneath trimming and splitting relies on
 * that. Lines, trimmed text and fields are all views, so they hold only while the PaletteText they
 * came from exists.
 */
#include "core/src/io/palette_text.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "core/src/util/unicode.h"

namespace quorvel::detail {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // U+FEFF in UTF-8
constexpr std::int64_t kSaturation = std::int64_t{1} << 40;

bool isSpace(UChar32 c) { return c >= 0 && u_isUWhiteSpace(c); }

// The code point starting at i and the index after it. The text is valid UTF-8 (checked on reading).
UChar32 nextCodePoint(std::string_view text, std::size_t& i) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  auto at = static_cast<std::int32_t>(i);
  UChar32 c;
  U8_NEXT(s, at, length, c);
  i = static_cast<std::size_t>(at);
  return c;
}

// Mirror of nextCodePoint: end moves back to the first byte of the code point that finishes just
// before it.
UChar32 previousCodePoint(std::string_view text, std::size_t& end) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  auto at = static_cast<std::int32_t>(end);
  UChar32 c;
  U8_PREV(s, 0, at, c);
  end = static_cast<std::size_t>(at);
  return c;
}

int digitValue(char c, int radix) {
  int v = -1;
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (c >= 'a' && c <= 'f')
    v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    v = c - 'A' + 10;
  // Letters fail in decimal here: 'a' has the value 10, which is not below radix 10. Other
  // characters keep -1.
  return v < radix ? v : -1;
}

}  // namespace

PaletteText::PaletteText(ByteView bytes, const std::string& tag) {
  const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!unicode::isValidUtf8(raw)) throw FormatDecodeException(tag, "Not UTF-8 text", ReadFailure::notUtf8);
  // A byte-order mark is one only at the start; elsewhere U+FEFF is text (a name may hold it).
  text_.assign(raw.starts_with(kByteOrderMark) ? raw.substr(kByteOrderMark.size()) : raw);
  // The lines must view the member copy, which lives as long as the object, and not the caller's
  // bytes; text_ must not change after this.
  const std::string_view text = text_;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\n' && c != '\r') {
      ++i;
      continue;
    }
    lines_.push_back(text.substr(start, i - start));
    // "\r\n" counts as one break, so "a\r\n\r\nb" gives "a", an empty line and "b".
    i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    start = i;
  }
  if (start < text.size()) lines_.push_back(text.substr(start));
}

std::string_view trimSpace(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    // Steps on a copy, so begin stays in front of the first code point that is not white space.
    std::size_t next = begin;
    if (!isSpace(nextCodePoint(text, next))) break;
    begin = next;
  }
  std::size_t end = text.size();
  while (end > begin) {
    std::size_t previous = end;
    if (!isSpace(previousCodePoint(text, previous))) break;
    end = previous;
  }
  return text.substr(begin, end - begin);
}

std::vector<std::string_view> splitSpace(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  std::size_t fieldStart = std::string_view::npos;
  while (i < text.size()) {
    // The index before the step ends a field ahead of its white space, even when that takes
    // several bytes, as U+3000 does.
    const std::size_t at = i;
    const bool space = isSpace(nextCodePoint(text, i));
    if (space && fieldStart != std::string_view::npos) {
      fields.push_back(text.substr(fieldStart, at - fieldStart));
      fieldStart = std::string_view::npos;
    } else if (!space && fieldStart == std::string_view::npos) {
      fieldStart = at;
    }
  }
  if (fieldStart != std::string_view::npos) fields.push_back(text.substr(fieldStart));
  return fields;
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int radix = 10;
  // Needs a character after the prefix: "0x" alone stays decimal and fails at the 'x', while
  // "-0x10" gives -16.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    radix = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    const int digit = digitValue(c, radix);
    if (digit < 0) return std::nullopt;
    // Clamping after each digit keeps value at or below 2^40, so the next multiplication by 16
    // cannot overflow, however long the number is.
    value = std::min(value * radix + digit, kSaturation);
  }
  return negative ? -value : value;
}

std::string quotedLineMessage(std::string_view prefix, std::string_view line) {
  std::string message(prefix);
  message += '"';
  message += line;
  message += '"';
  return message;
}

}  // namespace quorvel::detail
