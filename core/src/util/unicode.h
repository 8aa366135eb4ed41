#pragma once
// Unicode services through ICU: general categories, full lower-casing (root locale) and strict UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::unicode {

// General category L* (letters, Vietnamese letters included).
bool isLetter(char32_t c);
// General category N* (decimal digits, letter numbers, other numbers).
bool isNumber(char32_t c);

// Full lower-casing in the root locale ("ẢNH" -> "ảnh", "İ" -> "i̇"). The input must be valid UTF-8;
// ill-formed input: FormatError "Invalid UTF-8".
std::string toLower(std::string_view utf8);
// Full upper-casing in the root locale ("đà" -> "ĐÀ", "ß" -> "SS"); ill-formed input as toLower.
std::string toUpper(std::string_view utf8);

// Strict UTF-8: no overlongs, surrogates, values above U+10FFFF or truncated sequences.
bool isValidUtf8(std::string_view bytes);
// The code points of strict UTF-8, or nothing when the bytes are not strict UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view bytes);
// UTF-8 of code points; a surrogate or a value above U+10FFFF: ArgumentError "Invalid code point".
std::string encodeUtf8(std::u32string_view text);

}  // namespace quorvel::unicode
