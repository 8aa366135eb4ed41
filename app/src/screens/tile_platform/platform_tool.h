#pragma once
// The platformer editor's tools: painting the chosen kind, erasing and moving the spawn.

#include <array>

#include "core/src/util/enum_table.h"

namespace quorvel {

enum class PlatformTool { brush, erase, spawn };

inline constexpr EnumTable kPlatformTools{std::array{
    EnumRow<PlatformTool>{PlatformTool::brush, "brush", "Tô ô"},
    EnumRow<PlatformTool>{PlatformTool::erase, "erase", "Xoá"},
    EnumRow<PlatformTool>{PlatformTool::spawn, "spawn", "Xuất phát"},
}};
static_assert(kPlatformTools.inOrder());

}  // namespace quorvel
