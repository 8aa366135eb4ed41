/*
 * Classifies code points, converts between UTF-8 and UTF-32, and changes case through ICU.
 * decodeUtf8 holds the rules for well-formed input; isValidUtf8 asks whether it succeeds, and
 * fromUtf8 applies that check before a text reaches ICU. The case functions then run from UTF-8 to
 * ICU's string type and back.
 */
#include "core/src/util/unicode.h"

#include <unicode/uchar.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/src/base/errors.h"

namespace quorvel::unicode {

bool isLetter(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0; }

bool isNumber(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_N_MASK) != 0; }

std::optional<std::u32string> decodeUtf8(std::string_view bytes) {
  std::u32string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  while (i < n) {
    unsigned char lead = byteAt(i);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    int length;
    char32_t c;
    // The smallest code point that needs this length; anything below it is an overlong form, such
    // as C0 80 for 0.
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
      length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
      // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a sequence.
      return std::nullopt;
    }
    // Checked before the loop reads ahead; n - i cannot wrap because i < n here.
    if (n - i < static_cast<std::size_t>(length)) return std::nullopt;
    for (int k = 1; k < length; ++k) {
      unsigned char next = byteAt(i + static_cast<std::size_t>(k));
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte adds six bits: C4 91 starts with 4 and becomes 4 << 6 | 0x11 =
      // 0x111.
      c = c << 6 | (next & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out.push_back(c);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

bool isValidUtf8(std::string_view bytes) { return decodeUtf8(bytes).has_value(); }

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) throw ArgumentError("Invalid code point");
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      // Four, six and six bits go into the three bytes: U+20AC gives E2 82 AC.
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

namespace {

icu::UnicodeString fromUtf8(std::string_view utf8) {
  // ICU would replace ill-formed bytes with U+FFFD instead of failing, so they are refused first.
  if (!isValidUtf8(utf8)) throw FormatError("Invalid UTF-8", std::string(utf8));
  return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string toUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

// The root locale keeps the result independent of the machine's language; Turkish rules, for one,
// treat i differently.
std::string toLower(std::string_view utf8) { return toUtf8(fromUtf8(utf8).toLower(icu::Locale::getRoot())); }

std::string toUpper(std::string_view utf8) { return toUtf8(fromUtf8(utf8).toUpper(icu::Locale::getRoot())); }

}  // namespace quorvel::unicode
