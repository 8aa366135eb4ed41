#pragma once
// The controller's tool settings: what the next stroke paints with. View state only: none of it is in
// the document or in the history.

#include <array>
#include <cstddef>

#include "app/src/commands/color_tab.h"
#include "app/src/commands/editor_flag.h"
#include "app/src/commands/editor_tool.h"
#include "core/src/edit/paint_options.h"

namespace quorvel {

struct ToolSettings {
  static constexpr int kMinBrush = 1;
  static constexpr int kMaxBrush = 3;

  EditorTool tool = EditorTool::pencil;
  int brushSize = kMinBrush;  // always kMinBrush..kMaxBrush
  Ink ink = Ink::normal;
  ColorTab colorTab = ColorTab::palette;
  // Indexed by EditorFlags::index.
  std::array<bool, kEditorFlags.size()> flags = defaultFlags();
  // Set by the canvas when a stroke starts: Shift held reverses the shade ink.
  bool shadeReverse = false;
  // Touching the canvas grabs a colour area into the active layer instead of painting.
  bool grabMode = false;
  int onionBefore = 1;
  int onionAfter = 0;
  double onionOpacity = 0.3;

  bool flag(EditorFlag f) const { return flags[static_cast<std::size_t>(EditorFlags::index(f))]; }

  static std::array<bool, kEditorFlags.size()> defaultFlags() {
    std::array<bool, kEditorFlags.size()> out{};
    for (EditorFlag f : kEditorFlags) out[static_cast<std::size_t>(EditorFlags::index(f))] = EditorFlags::defaultOn(f);
    return out;
  }
};

}  // namespace quorvel
