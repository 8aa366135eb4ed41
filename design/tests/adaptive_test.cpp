/*
 * Checks how a window size and its display features turn into a width class, a posture and a
 * layout, and how two panes or a single child are then placed around the hinge. The value tests
 * need no window: infoFor() builds a QvAdaptiveInfo from plain numbers, and the placement
 * functions are called statically. The last test shows real windows, feeds a hinge in through
 * QvMediaQuery and expects live widgets to land on the rectangles the tables give. Rects are
 * written as x, y, width, height.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_media_query.h"
#include "design/tests/support/widget_harness.h"
#include "design/src/widgets/qv_hinge_split.h"

namespace adaptive_test {

using Type = QvDisplayFeature::Type;
using State = QvDisplayFeature::State;

// Goes through fromMediaQuery(), so the tests cover the derivation from raw window data and not
// just a filled-in value.
QvAdaptiveInfo infoFor(QSizeF size, std::vector<QvDisplayFeature> features = {}) {
  return QvAdaptiveInfo::fromMediaQuery({size, std::move(features)});
}

// Each bound is tested on both sides: 599.9 is still compact while 600 is already medium, and
// likewise at 840 and 1200.
TEST(WidthClass, BoundsBelongToTheLargerClass) {
  struct Case {
    double width;
    QvLayout expected;
  };
  const Case cases[] = {
      {0, QvLayout::compact},      {599.9, QvLayout::compact},  {600, QvLayout::medium},
      {839.9, QvLayout::medium},   {840, QvLayout::expanded},   {1199.9, QvLayout::expanded},
      {1200, QvLayout::large},     {4000, QvLayout::large},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QvAdaptiveInfo::widthClassFor(c.width), c.expected) << c.width;
    // The height plays no part.
    EXPECT_EQ(infoFor({c.width, 10}).widthClass(), c.expected);
    // With no hinge to cap it, layout() equals the measured width class.
    EXPECT_EQ(infoFor({c.width, 5000}).layout(), c.expected);
  }
  // Layouts can be compared by size, so the enumerators have to stay in ascending order.
  EXPECT_LT(QvLayout::medium, QvLayout::expanded);
}

// To count as the hinge, a feature must be a fold or a hinge, span the full height or width of the
// window and not stick out of it. One pixel decides: a fold 899 high in a window 900 high is
// ignored. Posture then depends on direction and state: a vertical hinge gives book even when
// flat, while a fold needs to be half opened to give book or tabletop.
TEST(Hinge, FeaturesQualifyByTypeSpanAndOverlap) {
  const QSizeF window(1400, 900);
  struct Case {
    const char* what;
    QvDisplayFeature feature;
    QvPosture posture;  // normal: no hinge
  };
  const Case cases[] = {
      {"vertical hinge, flat", {{700, 0, 20, 900}, Type::hinge, State::flat}, QvPosture::book},
      {"vertical fold, flat", {{700, 0, 0, 900}, Type::fold, State::flat}, QvPosture::flat},
      {"vertical fold, half opened", {{700, 0, 0, 900}, Type::fold, State::halfOpened}, QvPosture::book},
      {"vertical fold, state unknown", {{700, 0, 0, 900}, Type::fold, State::unknown}, QvPosture::flat},
      {"horizontal fold, half opened", {{0, 450, 1400, 0}, Type::fold, State::halfOpened}, QvPosture::tabletop},
      {"horizontal hinge, flat", {{0, 440, 1400, 20}, Type::hinge, State::flat}, QvPosture::flat},
      {"square feature spanning the height is vertical", {{250, 0, 900, 900}, Type::fold, State::flat}, QvPosture::flat},
      {"fold shorter than the window", {{700, 0, 0, 899}, Type::fold, State::halfOpened}, QvPosture::normal},
      {"fold narrower than the window", {{1, 450, 1399, 0}, Type::fold, State::halfOpened}, QvPosture::normal},
      {"cutout", {{700, 0, 20, 900}, Type::cutout, State::flat}, QvPosture::normal},
      {"type not reported", {{700, 0, 20, 900}, Type::unknown, State::halfOpened}, QvPosture::normal},
      {"sticks out left", {{-1, 0, 20, 900}, Type::hinge, State::flat}, QvPosture::normal},
      {"sticks out below", {{0, 450, 1400, 451}, Type::hinge, State::flat}, QvPosture::normal},
      // A zero-width fold on the right edge still overlaps once grown by 0.5; touching does not.
      {"fold on the right edge", {{1400, 0, 0, 900}, Type::fold, State::flat}, QvPosture::flat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QvAdaptiveInfo info = infoFor(window, {c.feature});
    EXPECT_EQ(info.posture(), c.posture);
    // A flat posture still carries a hinge rect; only normal means there is none.
    EXPECT_EQ(info.hinge().has_value(), c.posture != QvPosture::normal);
    if (info.hinge()) {
      EXPECT_EQ(*info.hinge(), c.feature.bounds);
    }
    EXPECT_EQ(info.widthClass(), QvLayout::large);  // the hinge never changes the measured class
  }
}

// The cutout comes first but does not qualify, so the fold at 300 wins; the hinge at 700 qualifies
// too and is ignored because it comes later in the list.
TEST(Hinge, OnlyTheFirstQualifyingFeatureCounts) {
  const QvAdaptiveInfo info = infoFor({1400, 900}, {{{0, 0, 10, 10}, Type::cutout, State::flat},
                                                     {{300, 0, 10, 900}, Type::fold, State::halfOpened},
                                                     {{700, 0, 20, 900}, Type::hinge, State::flat}});
  EXPECT_EQ(info.hinge(), QRectF(300, 0, 10, 900));
}

// widthClass() reports what was measured and layout() what to build. At 1400 wide the class is
// large, but a vertical hinge splits that width, so the layout drops to medium. The cap only
// lowers: a compact window stays compact, and a horizontal fold changes nothing.
TEST(Hinge, VerticalHingeCapsTheLayoutAtMedium) {
  const QvAdaptiveInfo book = infoFor({1400, 900}, {{{700, 0, 20, 900}, Type::hinge, State::flat}});
  EXPECT_EQ(book.widthClass(), QvLayout::large);
  EXPECT_EQ(book.layout(), QvLayout::medium);
  EXPECT_TRUE(book.hasVerticalHinge());
  EXPECT_FALSE(book.hasHorizontalHinge());
  // The text shows the capped layout, not the width class, and writes the rect as left, top,
  // right, bottom: a hinge at 700 that is 20 wide ends at 720.
  EXPECT_EQ(book.toString(),
            QStringLiteral("QvAdaptiveInfo(Size(1400.0, 900.0), medium, book, hinge: Rect(700.0, 0.0, 720.0, 900.0))"));

  const QvAdaptiveInfo tabletop = infoFor({1400, 900}, {{{0, 450, 1400, 0}, Type::fold, State::halfOpened}});
  EXPECT_EQ(tabletop.layout(), QvLayout::large);
  EXPECT_TRUE(tabletop.hasHorizontalHinge());
  // A compact window with a vertical hinge keeps its class.
  EXPECT_EQ(infoFor({500, 900}, {{{250, 0, 0, 900}, Type::fold, State::flat}}).layout(), QvLayout::compact);

  const QvAdaptiveInfo plain = infoFor({800, 600});
  EXPECT_EQ(plain.toString(), QStringLiteral("QvAdaptiveInfo(Size(800.0, 600.0), medium, normal, hinge: null)"));
}

TEST(Hinge, ValueEqualityAndHash) {
  const QvAdaptiveInfo a = infoFor({1400, 900}, {{{700, 0, 20, 900}, Type::hinge, State::flat}});
  const QvAdaptiveInfo b = infoFor({1400, 900}, {{{700, 0, 20, 900}, Type::hinge, State::flat}});
  const QvAdaptiveInfo c = infoFor({1400, 900});
  EXPECT_EQ(a, b);
  EXPECT_EQ(qHash(a), qHash(b));
  EXPECT_FALSE(a == c);
  // a and b collapse into one entry, which needs equality and hash to agree; c differs from them
  // only by having no hinge.
  EXPECT_EQ(QSet<QvAdaptiveInfo>({a, b, c}).size(), 2);
}

// hingeIn() takes a body's origin and size in window coordinates and returns the hinge relative to
// that origin. For a body at (100, 56) the hinge at (700, 0) becomes (600, -56), uncut although it
// starts above the body.
TEST(Hinge, HingeInAChildsCoordinates) {
  const QvAdaptiveInfo info = infoFor({1400, 900}, {{{700, 0, 20, 900}, Type::hinge, State::flat}});
  // A body to the right of the hinge does not see it.
  EXPECT_FALSE(info.hingeIn({732, 0}, {668, 900}).has_value());
  // A body the hinge crosses gets it whole, even where it sticks out.
  EXPECT_EQ(info.hingeIn({100, 56}, {1300, 800}), QRectF(600, -56, 20, 900));
  // Touching the body's edge, or within 0.5 of it, still counts.
  EXPECT_TRUE(info.hingeIn({720, 0}, {680, 900}).has_value());
  // The hinge ends at 720, so this body starts 0.4 after it and still counts; at 720.5 the
  // distance is exactly 0.5 and no longer does.
  EXPECT_TRUE(info.hingeIn({720.4, 0}, {600, 900}).has_value());
  EXPECT_FALSE(info.hingeIn({720.5, 0}, {600, 900}).has_value());
  EXPECT_FALSE(infoFor({1400, 900}).hingeIn({0, 0}, {1400, 900}).has_value());
}

// The gap is taken off each side of the hinge: with the hinge at 700 to 720 and a gap of 12, the
// first pane ends at 688 and the second runs from 732 to 1400, which is 668 wide. Results are
// clamped to the available extent, so a hinge outside or wider than it gives a pane of zero width,
// never a negative one: 1500 - 12 becomes 1400, and -10 - 8 becomes 0.
TEST(HingeSplit, PanesKeepTheGapOnBothSidesOfTheHinge) {
  struct Case {
    const char* what;
    QSizeF available;
    QRectF hinge;
    double gap;
    QRectF first, second;
  };
  const Case cases[] = {
      {"vertical hinge", {1400, 900}, {700, 0, 20, 900}, 12, {0, 0, 688, 900}, {732, 0, 668, 900}},
      {"no gap", {1400, 900}, {700, 0, 20, 900}, 0, {0, 0, 700, 900}, {720, 0, 680, 900}},
      {"horizontal fold", {800, 1000}, {0, 500, 800, 0}, 10, {0, 0, 800, 490}, {0, 510, 800, 490}},
      {"hinge beyond the extent", {1400, 900}, {1500, 0, 20, 900}, 12, {0, 0, 1400, 900}, {1400, 0, 0, 900}},
      {"hinge wider than the extent", {1400, 900}, {-10, 0, 1420, 1500}, 8, {0, 0, 0, 900}, {1400, 0, 0, 900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QvHingeSplit::Panes panes = QvHingeSplit::layoutPanes(c.available, c.hinge, c.gap, {}, {});
    EXPECT_EQ(panes.first, c.first);
    EXPECT_EQ(panes.second, c.second);
  }
  // Without a hinge the panes stack at their own heights.
  const QvHingeSplit::Panes stacked = QvHingeSplit::layoutPanes({400, 900}, std::nullopt, 12, {100, 50}, {100, 70});
  // Both panes get the full width of 400 instead of their own 100, and the second starts at 50
  // directly below the first: the gap of 12 applies only around a hinge.
  EXPECT_EQ(stacked.first, QRectF(0, 0, 400, 50));
  EXPECT_EQ(stacked.second, QRectF(0, 50, 400, 70));
}

// The child keeps its size and is centred in the chosen pane. With no hinge that pane is the whole
// area: (1400 - 100) / 2 = 650 and (900 - 80) / 2 = 410.
TEST(HingeAvoid, ChildGoesToTheLargerSideAndATieToTheFirst) {
  const QSizeF child(100, 80);
  EXPECT_EQ(QvHingeAvoid::childRect({1400, 900}, std::nullopt, 12, child), QRectF(650, 410, 100, 80));
  // Hinge exactly in the middle: first pane (0..688).
  EXPECT_EQ(QvHingeAvoid::childRect({1420, 900}, QRectF(700, 0, 20, 900), 12, child), QRectF(294, 410, 100, 80));
  // More room after the hinge: second pane (332..1400).
  EXPECT_EQ(QvHingeAvoid::childRect({1400, 900}, QRectF(300, 0, 20, 900), 12, child), QRectF(816, 410, 100, 80));
  // Horizontal: upper pane when it is the larger.
  EXPECT_EQ(QvHingeAvoid::childRect({800, 1000}, QRectF(0, 600, 800, 0), 12, child), QRectF(350, 254, 100, 80));
}

TEST(MediaQuery, InjectedFeaturesReachWidgetsInside) {
  QWidget window;
  window.resize(1400, 900);
  auto* body = new QWidget(&window);
  ASSERT_TRUE(qvtest::showWindow(&window));
  EXPECT_EQ(QvAdaptiveInfo::of(body), infoFor({1400, 900}));  // a desktop window: no features

  // watch(), attach() and nearest() must all lead to one query object per window; with two,
  // features set on one would not reach widgets that read the other.
  QvMediaQuery* query = QvMediaQuery::watch(body);  // attaches one to the window
  EXPECT_EQ(QvMediaQuery::attach(&window), query);
  EXPECT_EQ(QvMediaQuery::nearest(body), query);
  int changes = 0;
  QObject::connect(query, &QvMediaQuery::changed, [&changes] { ++changes; });
  query->setDisplayFeatures({{{700, 0, 20, 900}, Type::hinge, State::flat}});
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(body);
  EXPECT_EQ(info.posture(), QvPosture::book);
  EXPECT_EQ(info.layout(), QvLayout::medium);
  window.resize(1000, 900);
  EXPECT_EQ(QvAdaptiveInfo::of(body).size(), QSizeF(1000, 900));
  // One change for the injected hinge and one for the resize. The counter is connected after the
  // window is shown, so the first layout does not count.
  EXPECT_EQ(changes, 2);

  // The split view places real widgets by the same rule.
  auto* left = new QWidget;
  auto* right = new QWidget;
  // Same numbers as the "vertical hinge" row of the pane table, now read back as widget geometry.
  QvHingeSplit split(left, right, QRectF(700, 0, 20, 900), 12);
  split.resize(1400, 900);
  ASSERT_TRUE(qvtest::showWindow(&split));
  EXPECT_EQ(left->geometry(), QRect(0, 0, 688, 900));
  EXPECT_EQ(right->geometry(), QRect(732, 0, 668, 900));
}

}  // namespace adaptive_test
