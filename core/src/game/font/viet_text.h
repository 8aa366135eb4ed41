#pragma once
// The Unicode handling a pixel font for Vietnamese needs: splitting text into letter clusters (a letter
// with the combining marks after it), decomposing a letter into its base and marks, and composing them
// again. Its own tables, not ICU's normalisation: a letter composes from its marks in any order.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/util/enum_table.h"

namespace quorvel {

// The eight Vietnamese diacritic marks, in the order the font lists them.
enum class VnMark { acute, grave, hook, tilde, dotBelow, circumflex, breve, horn };

inline constexpr EnumTable kVnMarks{std::array<EnumRow<VnMark>, 8>{{
    {VnMark::acute, "acute", "sắc"},
    {VnMark::grave, "grave", "huyền"},
    {VnMark::hook, "hook", "hỏi"},
    {VnMark::tilde, "tilde", "ngã"},
    {VnMark::dotBelow, "dotBelow", "nặng"},
    {VnMark::circumflex, "circumflex", "mũ"},
    {VnMark::breve, "breve", "trăng"},
    {VnMark::horn, "horn", "móc"},
}}};
static_assert(kVnMarks.inOrder());

// The Unicode combining character of a mark (acute U+0301 ...).
char32_t codePoint(VnMark mark);
// The mark whose combining character is c, or nothing.
std::optional<VnMark> markOf(char32_t c);

// A letter taken apart: its base letter and its marks in canonical order (horn, then dot below, then
// the marks above, each group in the order met).
struct VnDecomposition {
  std::string base;
  std::vector<VnMark> marks;
  bool operator==(const VnDecomposition&) const = default;
};

class VietText {
 public:
  VietText() = delete;
  // The text's clusters in order: every code point that is not one of the eight combining marks begins a
  // cluster, and a mark joins the cluster before it (a mark at the very start begins one). Text is
  // UTF-8; ill-formed UTF-8: FormatError "Invalid UTF-8".
  static std::vector<std::string> clusters(std::string_view text);
  // The base and marks of one cluster: the first code point decomposed through the table of precomposed
  // Vietnamese vowels (else taken as the base), then every combining mark after it. Other code points
  // after the first are ignored. An empty cluster gives base "" and no marks.
  static VnDecomposition split(std::string_view cluster);
  // Every cluster composed again: a precomposed letter where the table has one for the base and the
  // set of marks (in any order), else the base followed by its marks in canonical order.
  static std::string nfc(std::string_view text);
  // The 66 accented capitals of the table in table order, then "Đ".
  static const std::vector<std::string>& upperAccented();
};

}  // namespace quorvel
