#pragma once
// How the onboarding's body shares the window's height. In the single column (picture over text) the
// text and its buttons always keep their size. As the height shrinks, the picture gives way first, down to
// kRoomyArt; then the fixed gaps (top bar, bottom gap, padding, the gap between picture and text) shrink
// to their least; then the picture gives way again, down to kLeastArt. Only a window too short even for
// that scrolls, and then with the designed gaps and a picture of at least kRoomyArt. The side-by-side
// row keeps its picture and text whole and shrinks only the top bar and the bottom gap, down to their
// least; a window too short even for that takes the column instead.

#include <optional>

namespace quorvel {

struct OnboardGaps {
  int topBar;
  int bottom;
  int padding;  // above and below the column
  int between;  // between picture and text
};

struct OnboardColumnFit {
  OnboardGaps gaps;
  int art;  // side of the square picture
  bool scrolls;
};

class OnboardColumn {
 public:
  OnboardColumn() = delete;

  static constexpr int kRoomyArt = 200;
  static constexpr int kLeastArt = 96;

  // The designed gaps: the bottom gap is smaller in a compact window.
  static OnboardGaps designedGaps(bool compact);
  static OnboardGaps leastGaps();

  // The fit for a screen of this height, a text column of textHeight and a picture of at most maxArt.
  static OnboardColumnFit fit(int screenHeight, int textHeight, int maxArt, bool compact);
  // The gaps above and below a side-by-side row of rowHeight on a screen of this height (no padding, no
  // gap between): the designed ones, or shrunk just enough; none when even the least leave too little.
  static std::optional<OnboardGaps> rowGaps(int screenHeight, int rowHeight);
};

}  // namespace quorvel
