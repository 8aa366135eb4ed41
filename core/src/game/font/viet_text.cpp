#include "core/src/game/font/viet_text.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/src/base/errors.h"
#include "core/src/util/unicode.h"

namespace quorvel {
namespace {

constexpr std::array<char32_t, 8> kMarkCodePoints = {0x0301, 0x0300, 0x0309, 0x0303, 0x0323, 0x0302, 0x0306, 0x031B};

std::u32string decode(std::string_view text) {
  auto points = unicode::decodeUtf8(text);
  if (!points) throw FormatError("Invalid UTF-8", std::string(text));
  return std::move(*points);
}

std::string encode(char32_t c) { return unicode::encodeUtf8(std::u32string_view(&c, 1)); }

// The canonical combining class of each mark: horn 216, dot below 220, the marks above 230.
int combiningClass(VnMark mark) {
  if (mark == VnMark::horn) return 216;
  if (mark == VnMark::dotBelow) return 220;
  return 230;
}

// Stable: marks of one class keep the order they came in. One pass per class, as there are three; this
// also keeps GCC 12 from a false -Warray-bounds inside std::stable_sort over a vector it sees as short.
std::vector<VnMark> ordered(const std::vector<VnMark>& marks) {
  std::vector<VnMark> out;
  out.reserve(marks.size());
  for (const int cls : {216, 220, 230}) {
    for (const VnMark mark : marks) {
      if (combiningClass(mark) == cls) out.push_back(mark);
    }
  }
  return out;
}

struct DecompositionRow {
  char32_t base;
  std::optional<VnMark> vowelMark;
  std::u32string_view forms;  // tone order: none, grave, acute, hook, tilde, dot below
};

// Lower-case rows first, then the same rows in capitals: the table's order is the order of
// upperAccented.
constexpr std::array<DecompositionRow, 24> kRows = {{
    {U'a', std::nullopt, U"aàáảãạ"},       {U'a', VnMark::breve, U"ăằắẳẵặ"},
    {U'a', VnMark::circumflex, U"âầấẩẫậ"}, {U'e', std::nullopt, U"eèéẻẽẹ"},
    {U'e', VnMark::circumflex, U"êềếểễệ"}, {U'i', std::nullopt, U"iìíỉĩị"},
    {U'o', std::nullopt, U"oòóỏõọ"},       {U'o', VnMark::circumflex, U"ôồốổỗộ"},
    {U'o', VnMark::horn, U"ơờớởỡợ"},       {U'u', std::nullopt, U"uùúủũụ"},
    {U'u', VnMark::horn, U"ưừứửữự"},       {U'y', std::nullopt, U"yỳýỷỹỵ"},
    {U'A', std::nullopt, U"AÀÁẢÃẠ"},       {U'A', VnMark::breve, U"ĂẰẮẲẴẶ"},
    {U'A', VnMark::circumflex, U"ÂẦẤẨẪẬ"}, {U'E', std::nullopt, U"EÈÉẺẼẸ"},
    {U'E', VnMark::circumflex, U"ÊỀẾỂỄỆ"}, {U'I', std::nullopt, U"IÌÍỈĨỊ"},
    {U'O', std::nullopt, U"OÒÓỎÕỌ"},       {U'O', VnMark::circumflex, U"ÔỒỐỔỖỘ"},
    {U'O', VnMark::horn, U"ƠỜỚỞỠỢ"},       {U'U', std::nullopt, U"UÙÚỦŨỤ"},
    {U'U', VnMark::horn, U"ƯỪỨỬỮỰ"},       {U'Y', std::nullopt, U"YỲÝỶỸỴ"},
}};
constexpr std::array<std::optional<VnMark>, 6> kTones = {std::nullopt,  VnMark::grave, VnMark::acute,
                                                          VnMark::hook, VnMark::tilde, VnMark::dotBelow};

struct Entry {
  char32_t letter;
  char32_t base;
  std::vector<VnMark> marks;
};

// The composition key: the base, "|", and the marks' combining code points ascending, joined by ",".
std::string compositionKey(char32_t base, const std::vector<VnMark>& marks) {
  std::vector<char32_t> points;
  for (VnMark m : marks) points.push_back(codePoint(m));
  std::sort(points.begin(), points.end());
  std::string key = encode(base) + "|";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) key += ",";
    key += std::to_string(static_cast<std::uint32_t>(points[i]));
  }
  return key;
}

// Built once, on first use, and shared for the life of the process (function-local statics are safe
// when two threads reach them together).
struct Tables {
  std::vector<Entry> entries;  // table order
  std::map<char32_t, std::size_t> byLetter;
  std::map<std::string, char32_t> composed;

  Tables() {
    for (const auto& row : kRows) {
      for (std::size_t tone = 0; tone < kTones.size(); ++tone) {
        std::vector<VnMark> marks;
        if (row.vowelMark) marks.push_back(*row.vowelMark);
        if (kTones[tone]) marks.push_back(*kTones[tone]);
        if (marks.empty()) continue;  // the bare base letter
        const char32_t letter = row.forms[tone];
        byLetter.emplace(letter, entries.size());
        entries.push_back({letter, row.base, ordered(marks)});
      }
    }
    for (const auto& e : entries) composed.emplace(compositionKey(e.base, e.marks), e.letter);
  }
};

const Tables& tables() {
  static const Tables instance;
  return instance;
}

}  // namespace

char32_t codePoint(VnMark mark) { return kMarkCodePoints[static_cast<std::size_t>(kVnMarks.row(mark).value)]; }

std::optional<VnMark> markOf(char32_t c) {
  for (std::size_t i = 0; i < kMarkCodePoints.size(); ++i) {
    if (kMarkCodePoints[i] == c) return static_cast<VnMark>(i);
  }
  return std::nullopt;
}

std::vector<std::string> VietText::clusters(std::string_view text) {
  std::vector<std::string> out;
  for (char32_t c : decode(text)) {
    if (markOf(c) && !out.empty()) {
      out.back() += encode(c);
    } else {
      out.push_back(encode(c));
    }
  }
  return out;
}

VnDecomposition VietText::split(std::string_view cluster) {
  const std::u32string points = decode(cluster);
  if (points.empty()) return {};
  const Tables& t = tables();
  VnDecomposition result;
  const auto found = t.byLetter.find(points[0]);
  if (found != t.byLetter.end()) {
    const Entry& entry = t.entries[found->second];
    result.base = encode(entry.base);
    result.marks = entry.marks;
  } else {
    result.base = encode(points[0]);
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (auto mark = markOf(points[i])) result.marks.push_back(*mark);
  }
  result.marks = ordered(result.marks);
  return result;
}

std::string VietText::nfc(std::string_view text) {
  const Tables& t = tables();
  std::string out;
  for (const std::string& cluster : clusters(text)) {
    const VnDecomposition d = split(cluster);
    if (d.marks.empty()) {
      out += d.base;
      continue;
    }
    const std::u32string base = decode(d.base);
    const auto hit = base.size() == 1 ? t.composed.find(compositionKey(base[0], d.marks)) : t.composed.end();
    if (hit != t.composed.end()) {
      out += encode(hit->second);
    } else {
      out += d.base;
      for (VnMark m : d.marks) out += encode(codePoint(m));
    }
  }
  return out;
}

const std::vector<std::string>& VietText::upperAccented() {
  static const std::vector<std::string> letters = [] {
    std::vector<std::string> out;
    for (const Entry& e : tables().entries) {
      if (e.base >= U'A' && e.base <= U'Z') out.push_back(encode(e.letter));
    }
    out.push_back("Đ");
    return out;
  }();
  return letters;
}

}  // namespace quorvel
