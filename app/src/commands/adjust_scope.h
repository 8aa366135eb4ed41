#pragma once
// Which palette colours a hue, saturation and value adjustment changes: the primary colour's entry,
// the entries of its shade ramp, or the whole palette.

#include <array>

#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class AdjustScope { color, ramp, palette };

inline constexpr EnumRow<AdjustScope> kAdjustScopeRows[] = {
    {AdjustScope::color, "color", "Một màu"},
    {AdjustScope::ramp, "ramp", "Cả dải"},
    {AdjustScope::palette, "palette", "Toàn bảng"},
};
inline constexpr EnumTable kAdjustScopeTable{"AdjustScope", kAdjustScopeRows};
static_assert(kAdjustScopeTable.inOrder());
inline constexpr std::array<AdjustScope, 3> kAdjustScopes = kAdjustScopeTable.values();

class AdjustScopes : public EnumVocabulary<kAdjustScopeTable> {};

}  // namespace quorvel
