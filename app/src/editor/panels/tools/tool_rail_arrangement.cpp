/*
 * Turns a height into the top of each rail item by walking one running y from the top gap down to
 * redo. railHeight sums the same sizes and gaps in closed form, and forHeight uses that sum to
 * choose the look and the spare space, so the two must change together.
 */
#include "app/src/editor/panels/tools/tool_rail_arrangement.h"

#include <algorithm>

namespace quorvel {

namespace {

// Tools after which the divider sits: pencil, eraser, fill, picker | line, rect, ellipse.
constexpr int kToolsAboveDivider = 4;

}  // namespace

const ToolRailLook& ToolRailLook::regularLook() {
  static constexpr ToolRailLook look{false, 50, 14, 8, 12, 8, 18};
  return look;
}

const ToolRailLook& ToolRailLook::compactLook() {
  static constexpr ToolRailLook look{true, 44, 8, 2, 8, 4, 10};
  return look;
}

int ToolRailLook::railHeight() const {
  using A = ToolRailArrangement;
  // Regular look: 7 * 50 + 6 * 12 + 2 * 8 + 1 = 439. There are six plain gaps, not seven, because
  // the divider's space replaces the one after the fourth tool.
  const int tools = A::kToolCount * buttonHeight + (A::kToolCount - 1) * (baseGap + 4) + 2 * baseGap + 1;
  const int history = 2 * historyGap + 1 + 2 * buttonHeight + undoRedoGap;
  return topGap + tools + A::kChipSize + history + bottomGap;
}

ToolRailArrangement ToolRailArrangement::forHeight(int height) {
  height = std::max(height, 0);
  ToolRailArrangement out;
  out.look = height < ToolRailLook::regularLook().railHeight() ? ToolRailLook::compactLook() : ToolRailLook::regularLook();
  const ToolRailLook& look = out.look;
  const int needed = look.railHeight();
  out.scrolls = height < ToolRailLook::compactLook().railHeight();
  out.flexibleSpace = out.scrolls ? 0 : height - needed;
  out.contentHeight = out.scrolls ? needed + kScrollGap : height;

  int y = look.topGap;
  for (int i = 0; i < kToolCount; ++i) {
    out.toolTops[static_cast<std::size_t>(i)] = y;
    y += look.buttonHeight;
    if (i == kToolsAboveDivider - 1) {
      out.toolDividerTop = y + look.baseGap;
      y += 2 * look.baseGap + 1;
    } else {
      y += look.baseGap + 4;
    }
  }
  // At height 700 the regular look has 52 to spare: y goes from 453 to a chip top of 505, and redo
  // at 632 ends 18 above the bottom, which is the bottom gap.
  y += out.scrolls ? kScrollGap : out.flexibleSpace;
  out.chipTop = y;
  y += kChipSize + look.historyGap;
  out.historyDividerTop = y;
  y += 1 + look.historyGap;
  out.undoTop = y;
  y += look.buttonHeight + look.undoRedoGap;
  out.redoTop = y;
  return out;
}

}  // namespace quorvel
