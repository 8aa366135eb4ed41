#pragma once
// Where the tool rail puts its content for the height it is given: the regular look when everything fits
// at full spacing (648), the compact look below that, and a scrolling column below the compact look's
// height (520). Pure arithmetic, so that the rule can be checked without widgets.
//
// Top to bottom: the top gap, seven tool buttons (a divider with a space of `a` above and below it after
// the fourth, a gap of a + 4 after each of the others), a flexible space (a fixed 8 when scrolling), the
// colour chip, a divider between two gaps, undo, the undo-redo gap, redo and the bottom gap.

#include <array>

namespace quorvel {

// One column of the rail's size table.
struct ToolRailLook {
  bool compact;
  int buttonHeight;    // tool and history buttons
  int topGap;
  int baseGap;         // `a`
  int historyGap;      // above and below the divider over undo
  int undoRedoGap;
  int bottomGap;

  static const ToolRailLook& regularLook();
  static const ToolRailLook& compactLook();
  // The height the content needs with the flexible space at zero.
  int railHeight() const;
};

struct ToolRailArrangement {
  static constexpr int kButtonWidth = 52;
  static constexpr int kChipSize = 44;
  static constexpr int kDividerWidth = 36;
  static constexpr int kToolCount = 7;
  static constexpr int kScrollGap = 8;  // in place of the flexible space while the column scrolls

  ToolRailLook look;
  bool scrolls = false;
  int contentHeight = 0;  // the column's height: the given height, or more while it scrolls
  int flexibleSpace = 0;  // zero while scrolling
  std::array<int, kToolCount> toolTops{};
  int toolDividerTop = 0;
  int chipTop = 0;
  int historyDividerTop = 0;
  int undoTop = 0;
  int redoTop = 0;

  // The arrangement for an available height (negative heights count as zero).
  static ToolRailArrangement forHeight(int height);
};

}  // namespace quorvel
