// Fold posture, coarse angles, the merge into window metrics, and the source with its providers.
#include <gtest/gtest.h>

#include <QSet>

#include "app/src/async/provider_container.h"
#include "app/src/platform/window_layout.h"
#include "app/src/platform/window_layout_source.h"
#include "app/tests/support/event_loop.h"

namespace quorvel {
namespace window_layout_test {

// Layouts are first checked as plain values: posture, snapped angle, equality, and how their folds
// join a window's own display features. Then the path from a source is followed: its stream feeds
// windowLayoutProvider, whose notifier holds the latest state, and CoarseWindowLayout signals when
// the snapped layout changes. Delivery goes through the event loop, so these tests drain it
// between adding to a stream and looking at the result. Until a layout has arrived, consumers see
// the non-foldable one.
const QRectF kVerticalBounds(700, 0, 20, 900);
// Given as x, y, width and height: a band 20 high across a window 1400 wide, from y 440 to 460.
// The vertical one is 20 wide, from x 700 to 720.
const QRectF kHorizontalBounds(0, 440, 1400, 20);

// Picks the bounds that match the orientation, so a test can't pair a vertical fold with the
// horizontal band.
FoldFeature fold(FoldState state, FoldOrientation orientation, bool isHinge = false) {
  return FoldFeature{orientation == FoldOrientation::vertical ? kVerticalBounds : kHorizontalBounds, state,
                     orientation, isHinge};
}

TEST(WindowLayoutTest, NonFoldableLayoutChangesNothing) {
  const WindowLayout& layout = WindowLayout::nonFoldable();
  EXPECT_EQ(layout.posture(), DevicePosture::none);
  EXPECT_FALSE(layout.fold().has_value());
  // With no angle to snap, coarse() has to leave the angle empty rather than turn it into 0, which
  // would read as closed on a foldable.
  EXPECT_EQ(layout.coarse(), layout);
  // The window brings a cutout of its own, to show that applying a layout without folds neither
  // drops nor adds features.
  const QvWindowMetrics metrics{QSizeF(1400, 900), {{QRectF(0, 0, 40, 20), QvDisplayFeature::Type::cutout, {}}}};
  const QvWindowMetrics applied = layout.applyTo(metrics);
  EXPECT_EQ(applied.size, metrics.size);
  ASSERT_EQ(applied.displayFeatures.size(), 1u);
  EXPECT_EQ(applied.displayFeatures[0].type, QvDisplayFeature::Type::cutout);
  EXPECT_EQ(layout.toString(), "WindowLayout(none, [], hinge: null°)");
}

TEST(WindowLayoutTest, PostureFollowsFoldAndAngle) {
  using enum FoldState;
  using enum FoldOrientation;
  struct Case {
    const char* name;
    bool foldable;
    QList<FoldFeature> features;
    std::optional<double> angle;
    DevicePosture expected;
  };
  // A device that can't fold has no posture, whatever else is given. With an angle, the angle
  // decides: below 30 is closed, above 150 is flat, and 30 to 150 inclusive takes tabletop or book
  // from the first feature's orientation, even if that feature calls itself flat. Without an angle
  // the first feature's state decides. No features gives none without an angle, but flat at 90
  // degrees, since there is no orientation to choose by.
  const Case cases[] = {
      {"not foldable, folded", false, {fold(halfOpened, horizontal)}, 90, DevicePosture::none},
      {"half-opened horizontal, no angle", true, {fold(halfOpened, horizontal)}, {}, DevicePosture::tabletop},
      {"half-opened vertical, no angle", true, {fold(halfOpened, vertical)}, {}, DevicePosture::book},
      {"flat fold, no angle", true, {fold(flat, vertical)}, {}, DevicePosture::flat},
      {"no features, no angle", true, {}, {}, DevicePosture::none},
      {"29.9 degrees", true, {fold(halfOpened, horizontal)}, 29.9, DevicePosture::closed},
      {"30 degrees", true, {fold(halfOpened, horizontal)}, 30, DevicePosture::tabletop},
      {"150 degrees", true, {fold(halfOpened, horizontal)}, 150, DevicePosture::tabletop},
      {"150.1 degrees", true, {fold(halfOpened, horizontal)}, 150.1, DevicePosture::flat},
      {"90 degrees, no features", true, {}, 90, DevicePosture::flat},
      {"90 degrees, flat vertical fold", true, {fold(flat, vertical)}, 90, DevicePosture::book},
      {"first feature decides", true, {fold(halfOpened, vertical), fold(halfOpened, horizontal)}, {}, DevicePosture::book},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowLayout(c.foldable, c.features, c.angle).posture(), c.expected) << c.name;
  }
}

TEST(WindowLayoutTest, CoarseSnapsAngles) {
  const QList<FoldFeature> features{fold(FoldState::halfOpened, FoldOrientation::horizontal)};
  // The cut-offs are those of posture(), both ends of the middle band included: 29.9 snaps to 0,
  // 30 and 150 to 90, 150.1 to 180. As 0, 90 and 180 lie in the bands they stand for, snapping
  // leaves the posture as it was.
  const std::pair<double, double> cases[] = {{0, 0}, {29.9, 0}, {30, 90}, {100, 90}, {150, 90}, {150.1, 180}, {200, 180}};
  for (const auto& [angle, snapped] : cases) {
    const WindowLayout coarse = WindowLayout(true, features, angle).coarse();
    EXPECT_EQ(coarse.hingeAngle(), snapped) << angle;
    EXPECT_EQ(coarse.features(), features);
    EXPECT_TRUE(coarse.isFoldable());
  }
  const WindowLayout at100(true, features, 100);
  const WindowLayout at120(true, features, 120);
  // The exact layouts differ while their coarse forms are equal, both at 90; this is what lets a
  // listener ignore small turns of the hinge.
  EXPECT_NE(at100, at120);
  EXPECT_EQ(at100.coarse(), at120.coarse());
  EXPECT_EQ(qHash(at100.coarse()), qHash(at120.coarse()));
  // The rectangle is printed as left, top, right, bottom, so the band's height of 20 shows up as
  // the bottom edge 460. The angle printed is the exact 100, not the snapped 90.
  EXPECT_EQ(at100.toString(),
            "WindowLayout(tabletop, [FoldFeature(Rect(0.0, 440.0, 1400.0, 460.0), halfOpened, horizontal, fold)], "
            "hinge: 100.0°)");
}

TEST(WindowLayoutTest, EqualityAndHashCoverEveryField) {
  const FoldFeature base = fold(FoldState::halfOpened, FoldOrientation::vertical);
  const WindowLayout reference(true, {base}, 90);
  FoldFeature moved = base;
  moved.bounds.translate(1e-9, 0);  // QRectF's fuzzy comparison would call these equal
  FoldFeature hinge = base;
  hinge.isHinge = true;
  // Each entry departs from the reference in one respect: foldable, missing angle, other angle,
  // bounds, hinge flag, number of features. A new field in WindowLayout or FoldFeature needs an
  // entry here, or leaving it out of the comparison would go unnoticed.
  const WindowLayout others[] = {
      WindowLayout(false, {base}, 90), WindowLayout(true, {base}, std::nullopt), WindowLayout(true, {base}, 91),
      WindowLayout(true, {moved}, 90), WindowLayout(true, {hinge}, 90),    WindowLayout(true, {base, base}, 90),
  };
  for (const WindowLayout& other : others) EXPECT_NE(reference, other) << other.toString().toStdString();
  EXPECT_EQ(reference, WindowLayout(true, {base}, 90));
  EXPECT_EQ(qHash(reference), qHash(WindowLayout(true, {base}, 90)));
  EXPECT_EQ(WindowLayout(true, {}, 0.0), WindowLayout(true, {}, -0.0));
  // Layouts that compare equal must hash alike, or a hash set could keep both; the two zeros have
  // different bits, so they are the case to watch.
  EXPECT_EQ(qHash(WindowLayout(true, {}, 0.0)), qHash(WindowLayout(true, {}, -0.0)));
  // Exercises hash and equality together: the repeated reference collapses into one entry and the
  // hinge variant stays apart, leaving two.
  QSet<WindowLayout> set{reference, WindowLayout(true, {base}, 90), WindowLayout(true, {hinge}, 90)};
  EXPECT_EQ(set.size(), 2);
}

TEST(WindowLayoutTest, ApplyToAppendsFoldLinesAfterTheWindowsOwnFeatures) {
  const QvDisplayFeature cutout{QRectF(600, 0, 100, 30), QvDisplayFeature::Type::cutout, QvDisplayFeature::State::unknown};
  // The two folds differ in state, orientation and hinge flag, so a mix-up in any of these
  // mappings shows. The flag picks the feature type, hinge or fold.
  const WindowLayout layout(true,
                            {fold(FoldState::halfOpened, FoldOrientation::vertical, true),
                             fold(FoldState::flat, FoldOrientation::horizontal, false)},
                            std::nullopt);
  const QvWindowMetrics applied = layout.applyTo({QSizeF(1400, 900), {cutout}});
  EXPECT_EQ(applied.size, QSizeF(1400, 900));
  // Has to stop the test on a wrong count, since the lines below index up to 2. The cutout must
  // stay first, with the folds after it in the layout's own order.
  ASSERT_EQ(applied.displayFeatures.size(), 3u);
  EXPECT_EQ(applied.displayFeatures[0].type, QvDisplayFeature::Type::cutout);
  EXPECT_EQ(applied.displayFeatures[1].bounds, kVerticalBounds);
  EXPECT_EQ(applied.displayFeatures[1].type, QvDisplayFeature::Type::hinge);
  EXPECT_EQ(applied.displayFeatures[1].state, QvDisplayFeature::State::halfOpened);
  EXPECT_EQ(applied.displayFeatures[2].bounds, kHorizontalBounds);
  EXPECT_EQ(applied.displayFeatures[2].type, QvDisplayFeature::Type::fold);
  EXPECT_EQ(applied.displayFeatures[2].state, QvDisplayFeature::State::flat);

  // The design system now sees the hinge: a vertical hinge half opened is a book.
  const QvAdaptiveInfo info = QvAdaptiveInfo::fromMediaQuery(applied);
  EXPECT_EQ(info.posture(), QvPosture::book);
  EXPECT_EQ(info.layout(), QvLayout::medium);
}

// If the window already reports a hinge, the layout's folds are left out altogether, not merged,
// even where bounds and state disagree. Otherwise one physical hinge could be counted twice. A
// cutout, as in the test above, doesn't hold the folds back.
TEST(WindowLayoutTest, ThePlatformsOwnHingeWins) {
  const QvDisplayFeature own{QRectF(0, 400, 1400, 10), QvDisplayFeature::Type::hinge, QvDisplayFeature::State::flat};
  const WindowLayout layout(true, {fold(FoldState::halfOpened, FoldOrientation::vertical)}, 90);
  const QvWindowMetrics applied = layout.applyTo({QSizeF(1400, 900), {own}});
  ASSERT_EQ(applied.displayFeatures.size(), 1u);
  EXPECT_EQ(applied.displayFeatures[0].bounds, own.bounds);
  EXPECT_EQ(applied.displayFeatures[0].type, QvDisplayFeature::Type::hinge);
}

// A source that the test feeds by hand, standing in for a folding device.
class FakeLayoutSource : public WindowLayoutSource {
 public:
  // Hands out the same stream on each call, so what the test adds reaches whoever is watching; the
  // count shows whether the consumers share one watch.
  std::shared_ptr<EventStream<WindowLayout>> watch() override {
    ++watchCount;
    return stream;
  }
  // Created along with the source, so the test can hold on to it and add events without waiting
  // for watch() to be called.
  std::shared_ptr<EventStream<WindowLayout>> stream = std::make_shared<EventStream<WindowLayout>>();
  int watchCount = 0;
};

TEST(WindowLayoutSourceTest, DesktopSourceDeliversOneNonFoldableLayoutThenEnds) {
  // The source is a temporary and is gone after this statement; the stream has to deliver its
  // layout without it.
  auto stream = ChannelWindowLayoutSource().watch();
  QList<WindowLayout> received;
  bool done = false;
  auto subscription = stream->listen([&](const WindowLayout& l) { received << l; }, {}, [&] { done = true; });
  EXPECT_TRUE(received.isEmpty());  // nothing inside listen: the layout comes from the event loop
  test::drainEvents();
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received[0], WindowLayout::nonFoldable());
  EXPECT_TRUE(done);
}

TEST(WindowLayoutSourceTest, ProviderFallsBackUntilTheFirstLayoutAndFollowsTheSource) {
  auto source = std::make_shared<FakeLayoutSource>();
  // The override has to be in place before anything reads the layout provider, so that the
  // notifier watches the fake instead of the default source.
  ProviderContainer container({windowLayoutSourceProvider.overrideWithValue(source)});
  CoarseWindowLayout coarse(container);
  int coarseChanges = 0;
  QObject::connect(&coarse, &CoarseWindowLayout::changed, [&] { ++coarseChanges; });
  WindowLayoutNotifier& notifier = container.read(windowLayoutProvider);
  EXPECT_TRUE(notifier.state().isLoading());
  // While loading there is no layout, and the helper answers with the non-foldable one, so
  // consumers need no branch of their own.
  EXPECT_EQ(currentWindowLayout(notifier.state()), WindowLayout::nonFoldable());
  // The coarse layout and the direct read both use the provider, yet the source is watched once.
  EXPECT_EQ(source->watchCount, 1);

  const QList<FoldFeature> features{fold(FoldState::halfOpened, FoldOrientation::horizontal)};
  source->stream->add(WindowLayout(true, features, 100));
  test::drainEvents();
  EXPECT_EQ(currentWindowLayout(notifier.state()).hingeAngle(), 100);
  // The first layout moves the coarse value from the non-foldable fallback to 90 degrees, which
  // counts as a change.
  EXPECT_EQ(coarseChanges, 1);
  EXPECT_EQ(coarse.value().posture(), DevicePosture::tabletop);

  // Turning the hinge within the same band changes the latest layout but not the coarse one.
  source->stream->add(WindowLayout(true, features, 120));
  test::drainEvents();
  EXPECT_EQ(coarse.latest().hingeAngle(), 120);
  EXPECT_EQ(coarseChanges, 1);

  // 170 lies above 150, so the snapped angle goes from 90 to 180 and the second signal is due.
  source->stream->add(WindowLayout(true, features, 170));
  test::drainEvents();
  EXPECT_EQ(coarseChanges, 2);
  EXPECT_EQ(coarse.value().posture(), DevicePosture::flat);

  // An error keeps the last layout for consumers.
  source->stream->addError(std::make_exception_ptr(std::runtime_error("sensor lost")));
  test::drainEvents();
  // The state reports the error and still carries the earlier layout, so a lost sensor doesn't
  // throw the interface back to the non-foldable arrangement.
  EXPECT_TRUE(notifier.state().hasError());
  EXPECT_EQ(currentWindowLayout(notifier.state()).hingeAngle(), 170);
}

TEST(WindowLayoutSourceTest, ErrorBeforeAnyLayoutFallsBackToNonFoldable) {
  auto source = std::make_shared<FakeLayoutSource>();
  ProviderContainer container({windowLayoutSourceProvider.overrideWithValue(source)});
  WindowLayoutNotifier& notifier = container.read(windowLayoutProvider);
  // Unlike an error after a layout, there is no earlier value to keep, so the fallback has to
  // answer.
  source->stream->addError(std::make_exception_ptr(std::runtime_error("no sensor")));
  test::drainEvents();
  EXPECT_TRUE(notifier.state().hasError());
  EXPECT_EQ(currentWindowLayout(notifier.state()), WindowLayout::nonFoldable());
}

TEST(WindowLayoutSourceTest, DefaultProviderGivesTheNonFoldableLayout) {
  // Nothing is overridden, so this runs the provider's default source from end to end.
  ProviderContainer container;
  WindowLayoutNotifier& notifier = container.read(windowLayoutProvider);
  // The layout arrives through the event loop, so the test must wait for it; current() is
  // dereferenced below and needs a value by then.
  ASSERT_TRUE(test::waitFor(notifier.loaded()));
  EXPECT_TRUE(notifier.state().isData());
  EXPECT_EQ(*notifier.current(), WindowLayout::nonFoldable());
}

}  // namespace window_layout_test
}  // namespace quorvel
