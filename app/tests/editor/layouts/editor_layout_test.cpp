// The layout rule over windows of every kind: desktop and other systems, forced routes, foldable devices
// in each posture, and a simulated hinge; and each layout's place for the all-tools sheet.
#include <gtest/gtest.h>

#include <optional>

#include "app/src/editor/layouts/editor_layout.h"
#include "app/src/platform/window_layout.h"
#include "design/src/qv_adaptive_info.h"

namespace quorvel {
namespace editor_layout_test {

using L = EditorLayout;

// Stands for an ordinary window; rows built on it depend on size, the desktop flag, a forced
// layout or a simulated hinge alone.
WindowLayout nonFoldable() { return WindowLayout::nonFoldable(); }

// A folding device with no fold line at all, so only the angle of 0 tells that it is shut. The
// same shape with an angle of 180 stands for an opened device in the forFold cases.
WindowLayout closedDevice() { return WindowLayout(true, {}, 0.0); }

// A fold across the window (panes above and below), half opened at 90 degrees.
WindowLayout tabletop(double w, double h) {
  // The fold is a band 10 high centred on the middle: for a height of 800 it runs from y 395 to
  // 405 over the whole width. The bounds follow the window, so pass the same w and h as the case
  // uses.
  return WindowLayout(true, {FoldFeature{QRectF(0, h / 2 - 5, w, 10), FoldState::halfOpened, FoldOrientation::horizontal, true}},
                      90.0);
}

// Opened flat, with the fold running across (horizontal) or from top to bottom (vertical).
WindowLayout openFlat(double w, double h, FoldOrientation orientation) {
  // The band is 10 thick and centred either way. For 800 x 1000 a horizontal fold covers y 495 to
  // 505, and a vertical one covers x 395 to 405 from top to bottom.
  const QRectF bounds = orientation == FoldOrientation::horizontal ? QRectF(0, h / 2 - 5, w, 10)
                                                                   : QRectF(w / 2 - 5, 0, 10, h);
  // State and angle are the same for both orientations, so two rows of equal size that differ in
  // their result show that the orientation alone decides.
  return WindowLayout(true, {FoldFeature{bounds, FoldState::flat, orientation, true}}, 180.0);
}

// One window and the layout it must resolve to. An empty forced value leaves the choice to the
// rules. The simulated hinge comes last and has a default, so the other rows can leave it out.
struct Case {
  const char* name;
  double w;
  double h;
  WindowLayout window;
  std::optional<L> forced;
  bool desktop;
  L expected;
  // A hinge the platform reports itself, without a foldable window layout.
  std::optional<QRectF> simulatedHinge = std::nullopt;
};

// The window information the editor screen computes: the window layout's fold lines merged into the
// metrics.
QvAdaptiveInfo infoOf(const Case& c) {
  QvWindowMetrics metrics{QSizeF(c.w, c.h), {}};
  if (c.simulatedHinge) {
    // This hinge enters through the metrics only; the case's window layout stays non-foldable. The
    // row that uses it therefore resolves to the open fold layout from the adaptive information,
    // not from a device posture.
    metrics.displayFeatures.push_back({*c.simulatedHinge, QvDisplayFeature::Type::hinge, QvDisplayFeature::State::flat});
  }
  // The hinge has to be in the metrics before this call, because the window layout is applied to
  // them and the result is turned into the information that resolve reads.
  return QvAdaptiveInfo::fromMediaQuery(c.window.applyTo(metrics));
}

TEST(EditorLayoutTest, ResolveFollowsTheRulesInOrder) {
  // Rows come in pairs around each limit, so a moved limit fails by name: desktop needs 1024, and
  // 1023 falls back to the size rules; tabletop needs 600, and 599 x 800 becomes the phone layout.
  // The forced rows show which postures overrule a request: a closed narrow device turns a forced
  // fold or tabletop into the cover, while a forced phone survives tabletop.
  const Case cases[] = {
      {"desktop 1024 wide", 1024, 768, nonFoldable(), std::nullopt, true, L::desktop},
      {"desktop 1023 wide and landscape", 1023, 700, nonFoldable(), std::nullopt, true, L::main},
      {"desktop 1023 wide and tall", 1023, 1100, nonFoldable(), std::nullopt, true, L::portrait},
      {"other system landscape", 1400, 900, nonFoldable(), std::nullopt, false, L::main},
      {"other system 900 x 1000", 900, 1000, nonFoldable(), std::nullopt, false, L::portrait},
      {"other system 700 x 900", 700, 900, nonFoldable(), std::nullopt, false, L::mini},
      {"other system 599 x 900", 599, 900, nonFoldable(), std::nullopt, false, L::phone},
      {"low and wide 700 x 450", 700, 450, nonFoldable(), std::nullopt, false, L::phoneLandscape},
      {"low and wide 480 x 320", 480, 320, nonFoldable(), std::nullopt, false, L::phoneLandscape},
      {"square 450", 450, 450, nonFoldable(), std::nullopt, false, L::phone},
      {"desktop, low and wide", 1100, 450, nonFoldable(), std::nullopt, true, L::desktop},
      {"forced portrait beats desktop", 1600, 1000, nonFoldable(), L::portrait, true, L::portrait},
      {"forced desktop on a narrow window", 400, 700, nonFoldable(), L::desktop, false, L::desktop},
      {"forced android tablet", 1400, 900, nonFoldable(), L::androidTab, true, L::androidTab},
      {"forced fold on a plain window", 1400, 900, nonFoldable(), L::fold, true, L::fold},
      {"closed and narrow", 380, 700, closedDevice(), std::nullopt, false, L::foldCover},
      {"closed and 700 wide", 700, 900, closedDevice(), std::nullopt, false, L::mini},
      {"closed: fold-open shows the cover", 380, 700, closedDevice(), L::fold, false, L::foldCover},
      {"closed: fold-tabletop shows the cover", 380, 700, closedDevice(), L::foldTabletop, false, L::foldCover},
      {"tabletop 600 wide", 600, 800, tabletop(600, 800), std::nullopt, false, L::foldTabletop},
      {"tabletop beats desktop", 1200, 800, tabletop(1200, 800), std::nullopt, true, L::foldTabletop},
      {"tabletop under 600", 599, 800, tabletop(599, 800), std::nullopt, false, L::phone},
      {"tabletop keeps a forced phone", 1200, 800, tabletop(1200, 800), L::phone, false, L::phone},
      {"flat, horizontal hinge", 800, 1000, openFlat(800, 1000, FoldOrientation::horizontal), std::nullopt, false, L::mini},
      {"flat, horizontal hinge, forced fold", 800, 1000, openFlat(800, 1000, FoldOrientation::horizontal), L::fold, false,
       L::mini},
      {"flat, horizontal hinge, forced cover", 800, 1000, openFlat(800, 1000, FoldOrientation::horizontal),
       L::foldCover, false, L::foldCover},
      {"flat, vertical hinge", 800, 1000, openFlat(800, 1000, FoldOrientation::vertical), std::nullopt, false, L::fold},
      {"flat, vertical hinge, forced cover", 800, 1000, openFlat(800, 1000, FoldOrientation::vertical), L::foldCover,
       false, L::fold},
      {"flat, vertical hinge, forced tabletop", 800, 1000, openFlat(800, 1000, FoldOrientation::vertical),
       L::foldTabletop, false, L::fold},
      {"simulated vertical hinge", 700, 900, nonFoldable(), std::nullopt, false, L::fold, QRectF(345, 0, 10, 900)},
  };
  for (const Case& c : cases) {
    const QvAdaptiveInfo info = infoOf(c);
    // The layout is resolved a second time only for the message, which gtest evaluates just when
    // the comparison fails.
    EXPECT_EQ(EditorLayouts::resolve(c.forced, info, c.window, c.desktop), c.expected)
        << c.name << ": got " << EditorLayouts::name(EditorLayouts::resolve(c.forced, info, c.window, c.desktop)).toStdString();
  }
}

// An empty answer means that the posture does not settle the layout. The limit of 600 works in
// opposite directions: tabletop and open need at least 600, whereas the cover needs less.
TEST(EditorLayoutTest, ForFoldAnswersOnlyForTheFoldPostures) {
  struct FoldCase {
    double w;
    WindowLayout window;
    std::optional<L> expected;
  };
  const FoldCase cases[] = {
      {600, tabletop(600, 800), L::foldTabletop},
      {599, tabletop(599, 800), std::nullopt},
      {599, closedDevice(), L::foldCover},
      {600, closedDevice(), std::nullopt},
      {600, openFlat(600, 800, FoldOrientation::vertical), L::fold},
      {599, openFlat(599, 800, FoldOrientation::vertical), std::nullopt},
      {800, openFlat(800, 800, FoldOrientation::horizontal), std::nullopt},
      // Opened flat without a fold line: a wide window is the open layout.
      {800, WindowLayout(true, {}, 180.0), L::fold},
      {800, nonFoldable(), std::nullopt},
  };
  for (const FoldCase& c : cases) {
    // The height is fixed at 800 to match the heights given to tabletop and openFlat above;
    // another value would move the fold away from the middle of the window.
    const QvAdaptiveInfo info = QvAdaptiveInfo::fromMediaQuery(c.window.applyTo({QSizeF(c.w, 800), {}}));
    EXPECT_EQ(EditorLayouts::forFold(info, c.window), c.expected) << c.window.toString().toStdString();
  }
}

TEST(EditorLayoutTest, EveryLayoutHasItsSheetPlacement) {
  // In these rows a sheet is sized by a share of the height and a drawer by a width, so exactly
  // one of the two optionals is set. Only the open fold layout asks to avoid the fold.
  struct Row {
    L layout;
    FeatureVariant variant;
    std::optional<double> heightFactor;
    std::optional<double> width;
    bool avoidFold;
  };
  const Row rows[] = {
      {L::main, FeatureVariant::drawer, std::nullopt, 440, false},
      {L::portrait, FeatureVariant::sheet, 0.62, std::nullopt, false},
      {L::mini, FeatureVariant::sheet, 0.7, std::nullopt, false},
      {L::phone, FeatureVariant::sheet, 0.84, std::nullopt, false},
      {L::phoneLandscape, FeatureVariant::drawer, std::nullopt, 400, false},
      {L::fold, FeatureVariant::drawer, std::nullopt, 442, true},
      {L::foldTabletop, FeatureVariant::sheet, 0.5, std::nullopt, false},
      {L::foldCover, FeatureVariant::sheet, 0.84, std::nullopt, false},
      {L::androidTab, FeatureVariant::drawer, std::nullopt, 440, false},
      {L::desktop, FeatureVariant::drawer, std::nullopt, 440, false},
  };
  // An assertion rather than an expectation, since the loop indexes kEditorLayouts by row. It also
  // makes a newly added layout fail here until it gets a row.
  ASSERT_EQ(std::size(rows), kEditorLayouts.size());
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    // The rows must stand in the same order as kEditorLayouts; this check separates a misplaced
    // row from a wrong placement.
    EXPECT_EQ(r.layout, kEditorLayouts[i]);
    EXPECT_EQ(EditorLayouts::featureSheet(r.layout), (FeatureSheetPlacement{r.variant, r.heightFactor, r.width, r.avoidFold}))
        << EditorLayouts::name(r.layout).toStdString();
  }
  EXPECT_EQ(EditorLayouts::text(L::phoneLandscape), QStringLiteral("EditorLayout.phoneLandscape"));
}

}  // namespace editor_layout_test
}  // namespace quorvel
