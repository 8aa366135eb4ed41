// Where the overlay puts the all-tools sheet: the least sheet height, the drawer widths with and without
// the fold, the display area a hinge leaves, and every editor layout's placement in two windows.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "app/src/editor/layouts/editor_layout.h"
#include "app/src/editor/panels/all_tools/sheet_placement.h"
#include "design/src/qv_adaptive_info.h"

namespace quorvel {
namespace sheet_placement_test {

// Checks the arithmetic that turns a sheet placement and a window description into a rectangle,
// without creating a widget. The small builders supply the inputs; one table then exercises the
// sizing rules one at a time, and the other feeds in the placement each listed layout really uses.
// A hinge given to the window builder sets the book posture even when it lies horizontally, so
// only its rectangle tells the two directions apart.
QvAdaptiveInfo window(double width, double height, std::optional<QRectF> hinge = std::nullopt) {
  return QvAdaptiveInfo(QSizeF(width, height), QvAdaptiveInfo::widthClassFor(width),
                        hinge ? QvPosture::book : QvPosture::normal, hinge);
}

// A sheet is sized by a fraction of the height and carries no width; a drawer carries a width and
// no fraction.
FeatureSheetPlacement sheet(double factor) { return {FeatureVariant::sheet, factor, std::nullopt, false}; }
// With avoidFold the drawer stays right of the hinge or, without one, of the middle line: 600 px
// asked for in a 1000 px window becomes 500.
FeatureSheetPlacement drawer(double width, bool avoidFold) {
  return {FeatureVariant::drawer, std::nullopt, width, avoidFold};
}

TEST(SheetPlacementTest, SizesFollowTheFactorTheMinimumTheFoldAndTheArea) {
  struct Case {
    const char* what;
    FeatureSheetPlacement placement;
    QvAdaptiveInfo info;
    QRectF expected;
  };
  // In the first row half of 500 is 250, which is raised to 320, so the top is 500 - 320 = 180; at
  // a height of 300 the window itself is the limit. Under the horizontal hinge the sheet takes all
  // 490 px below 510.
  const Case cases[] = {
      {"half of 500 is raised to the minimum", sheet(0.5), window(800, 500), QRectF(0, 180, 800, 320)},
      {"a window lower than the minimum", sheet(0.5), window(800, 300), QRectF(0, 0, 800, 300)},
      {"a tall window keeps its fraction", sheet(0.62), window(800, 1000), QRectF(0, 380, 800, 620)},
      {"a drawer without the fold rule", drawer(440, false), window(1600, 1000), QRectF(1160, 0, 440, 1000)},
      {"the middle line limits a drawer to half", drawer(600, true), window(1000, 700), QRectF(500, 0, 500, 700)},
      {"a drawer narrower than the half", drawer(442, true), window(1000, 700), QRectF(558, 0, 442, 700)},
      {"a vertical hinge ending at 520", drawer(600, true), window(1000, 700, QRectF(500, 0, 20, 700)),
       QRectF(520, 0, 480, 700)},
      {"a hinge past the right edge leaves no width", drawer(440, true), window(1000, 700, QRectF(1000, 0, 10, 700)),
       QRectF(1000, 0, 0, 700)},
      {"a drawer wider than a 300 px area", drawer(440, false), window(300, 700), QRectF(0, 0, 300, 700)},
      {"a sheet over a vertical hinge takes the nearer half", sheet(0.5), window(1000, 700, QRectF(510, 0, 20, 700)),
       QRectF(0, 350, 510, 350)},
      {"a sheet under a horizontal hinge", sheet(0.5), window(800, 1000, QRectF(0, 490, 800, 20)),
       QRectF(0, 510, 800, 490)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // QRectF compares its values approximately, so a product such as 0.62 * 1000 need not be exact
    // in binary.
    EXPECT_EQ(SheetPlacements::place(c.placement, c.info), c.expected);
  }
}

TEST(SheetPlacementTest, EveryLayoutPlacesItsSheetInAWideAndALowWindow) {
  // The layout's own placement in a 1280 x 800 window, and in a 700 x 400 one (sheets at their minimum,
  // drawers held to the area or the fold).
  struct Case {
    EditorLayout layout;
    QRectF wide;
    QRectF low;
  };
  // Portrait takes 496 of 800, or 0.62; at 400 that gives 248, raised to 320, so the top is 80.
  // Phone takes 0.84, and its 336 of 400 is already above the minimum. Fold asks for 442 px, but
  // half of 700 limits it to 350.
  const Case cases[] = {
      {EditorLayout::main, QRectF(840, 0, 440, 800), QRectF(260, 0, 440, 400)},
      {EditorLayout::portrait, QRectF(0, 304, 1280, 496), QRectF(0, 80, 700, 320)},
      {EditorLayout::mini, QRectF(0, 240, 1280, 560), QRectF(0, 80, 700, 320)},
      {EditorLayout::phone, QRectF(0, 128, 1280, 672), QRectF(0, 64, 700, 336)},
      {EditorLayout::phoneLandscape, QRectF(880, 0, 400, 800), QRectF(300, 0, 400, 400)},
      {EditorLayout::fold, QRectF(838, 0, 442, 800), QRectF(350, 0, 350, 400)},
      {EditorLayout::foldTabletop, QRectF(0, 400, 1280, 400), QRectF(0, 80, 700, 320)},
      {EditorLayout::foldCover, QRectF(0, 128, 1280, 672), QRectF(0, 64, 700, 336)},
      {EditorLayout::androidTab, QRectF(840, 0, 440, 800), QRectF(260, 0, 440, 400)},
      {EditorLayout::desktop, QRectF(840, 0, 440, 800), QRectF(260, 0, 440, 400)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EditorLayouts::name(c.layout).toStdString());
    const FeatureSheetPlacement placement = EditorLayouts::featureSheet(c.layout);
    // Neither window has a hinge, so the fold layout is held by the middle line alone.
    EXPECT_EQ(SheetPlacements::place(placement, window(1280, 800)), c.wide);
    EXPECT_EQ(SheetPlacements::place(placement, window(700, 400)), c.low);
  }
}

}  // namespace sheet_placement_test
}  // namespace quorvel
