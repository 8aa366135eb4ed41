#pragma once
// Transforms of the whole current frame; the label is also the undo label of the step.

#include <array>

#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class FrameTransform { flipH, flipV, rotate90, outline };

inline constexpr EnumRow<FrameTransform> kFrameTransformRows[] = {
    {FrameTransform::flipH, "flipH", "Lật ngang"},
    {FrameTransform::flipV, "flipV", "Lật dọc"},
    {FrameTransform::rotate90, "rotate90", "Xoay 90°"},
    {FrameTransform::outline, "outline", "Thêm viền"},
};
inline constexpr EnumTable kFrameTransformTable{"FrameTransform", kFrameTransformRows};
static_assert(kFrameTransformTable.inOrder());
inline constexpr std::array<FrameTransform, 4> kFrameTransforms = kFrameTransformTable.values();

class FrameTransforms : public EnumVocabulary<kFrameTransformTable> {};

}  // namespace quorvel
