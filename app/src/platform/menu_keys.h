#pragma once
// The editor's keyboard commands as the tablet host's menu offers them: the shortcut table with five
// small groups that complete it, each command under its first chord the host can show.

#include <QList>
#include <vector>

#include "app/src/commands/shortcut_table.h"
#include "app/src/platform/menu_key.h"

namespace quorvel {

// "Tệp" (save), "Công cụ vẽ" (zoom out, bigger brush), "Hoạt ảnh & game" (next frame), "Lớp & bộ phận"
// (layer above) and "Màu" (next colour): commands the table binds without rows of their own.
const std::vector<ShortcutGroup>& extraMenuGroups();

// The first extra group, then every group of the shortcut table, then the other four extra groups.
// Per entry with a command, its first chord without Control whose key is one printable ASCII character
// gives a key; a key whose id an earlier key already took is dropped.
QList<MenuKey> menuKeys();

}  // namespace quorvel
