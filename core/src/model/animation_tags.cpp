/*
 * Turns one optional tag per frame into runs of neighbouring frames with the same tag, and decides
 * which tag names are acceptable.
 */
#include "core/src/model/animation.h"
#include "core/src/util/unicode.h"

namespace quorvel {

namespace {
// Tag names appear on timeline chips and as animation names in engine exports.
constexpr std::size_t kMaxTagNameLength = 24;
}  // namespace

std::vector<TagRange> AnimationTags::ranges(const std::vector<std::optional<std::string>>& tags) {
  std::vector<TagRange> result;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (!tags[i]) continue;
    int frame = static_cast<int>(i);
    // The end test breaks a run at an untagged frame: a, a, none, a gives 0-1 and 3-3.
    if (!result.empty() && result.back().tag == *tags[i] && result.back().end == frame - 1) {
      result.back().end = frame;
    } else {
      result.push_back(TagRange{frame, frame, *tags[i]});
    }
  }
  return result;
}

bool AnimationTags::isValid(std::string_view name) {
  std::optional<std::u32string> codePoints = unicode::decodeUtf8(name);
  // The limit counts code points, not bytes, so 24 accented letters still fit.
  if (!codePoints || codePoints->empty() || codePoints->size() > kMaxTagNameLength) return false;
  for (char32_t c : *codePoints) {
    if (!(unicode::isLetter(c) || unicode::isNumber(c) || c == U'_' || c == U'-')) return false;
  }
  return true;
}

}  // namespace quorvel
