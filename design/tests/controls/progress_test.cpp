/*
 * Checks an easing curve and three widgets by showing each widget in a window, grabbing it to an
 * image and comparing probed pixels with the palette, next to the geometry, animation and
 * accessibility values the widget reports. The curve test stands alone and compares a transform
 * with an independent numeric solution. The sweep and skeleton tests switch the global
 * reduced-motion flag while a widget is on screen, so each first takes a guard that puts the flag
 * back. Animations are paused and moved to fixed times, which keeps pixel positions independent of
 * the real clock.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QVariantAnimation>

#include "design/tests/controls/pixel_probe.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_motion.h"
#include "design/tests/support/widget_harness.h"
#include "design/src/widgets/qv_logo.h"
#include "design/src/widgets/qv_progress_bar.h"
#include "design/src/widgets/qv_skeleton.h"

namespace progress_test {

// Every test leaves the flag as it found it.
struct MotionGuard {
  // Read at construction, so the guard must be declared before the first setReduceMotion call of a
  // test. The destructor also runs when a failed ASSERT returns early.
  bool before = QvMotion::reduceMotion();
  ~MotionGuard() { QvMotion::setReduceMotion(before); }
};

TEST(Motion, EaseInOutIsTheCubicBezierOfItsControlPoints) {
  // Reference values of the (0.42, 0, 0.58, 1) curve, found by solving x(s) = t by bisection.
  const auto reference = [](double t) {
    // x(s) rises steadily over 0..1, so halving the interval closes in on the one s with x(s) = t.
    // 200 halvings are more than a double can resolve, so the search error is negligible beside
    // the 1e-7 tolerance.
    double lo = 0, hi = 1;
    for (int i = 0; i < 200; ++i) {
      const double s = (lo + hi) / 2, u = 1 - s;
      // The end points are 0 and 1, so the s = 0 term drops out. For t = 0.5 the root is s = 0.5:
      // 0.1575 + 0.2175 + 0.125 = 0.5.
      const double x = 3 * u * u * s * 0.42 + 3 * u * s * s * 0.58 + s * s * s;
      (x < t ? lo : hi) = s;
    }
    const double s = (lo + hi) / 2, u = 1 - s;
    // The first control point has y = 0 and the second y = 1, which leaves two terms; s = 0.5
    // gives 0.375 + 0.125 = 0.5.
    return 3 * u * s * s + s * s * s;
  };
  for (double t : {0.0, 0.1, 0.25, 0.5, 0.75, 0.9, 1.0}) EXPECT_NEAR(QvCubic::easeInOut.transform(t), reference(t), 1e-7) << t;
  EXPECT_DOUBLE_EQ(QvCubic::easeInOut.transform(0.5), 0.5);
  // Input outside 0..1 gives the nearer end value instead of extrapolating.
  EXPECT_DOUBLE_EQ(QvCubic::easeInOut.transform(-1), 0.0);
  EXPECT_DOUBLE_EQ(QvCubic::easeInOut.transform(2), 1.0);
}

TEST(ProgressBar, KnownValuesAreClampedAnnouncedInPercentAndHoldNoAnimation) {
  struct Case {
    double value;
    QString percent;
    double fraction;
  };
  // Values outside 0..1 are clamped for both text and fill. Halves round up in the text only:
  // 0.125 is 12.5 and reads 13%, 0.005 reads 1%, while the fill keeps the exact fraction.
  for (const Case& c : {Case{0.4166666666666667, QStringLiteral("42%"), 0.4166666666666667}, Case{-0.2, QStringLiteral("0%"), 0.0},
                        Case{1.7, QStringLiteral("100%"), 1.0}, Case{0.005, QStringLiteral("1%"), 0.005},
                        Case{0.125, QStringLiteral("13%"), 0.125}}) {
    QWidget window;
    window.resize(220, 30);
    auto* bar = new QvProgressBar(c.value, &window);
    bar->setSemanticLabel(QStringLiteral("Đang khởi động"));
    bar->setGeometry(10, 10, 200, 6);
    bar->setBarHeight(6);
    ASSERT_TRUE(qvtest::showWindow(&window));
    EXPECT_EQ(bar->percentText(), c.percent);
    EXPECT_EQ(bar->animation(), nullptr);
    // The segment is in pixels of the 200 px bar, unrounded: 0.41666 ends at about 83.33.
    EXPECT_DOUBLE_EQ(bar->segment().second, 200 * c.fraction);
    const QImage image = qvtest::grabImage(bar);
    // From 0.1 on, the fill is at least 20 px wide and surely covers x = 10. The 1 px fill of
    // 0.005 would not.
    if (c.fraction >= 0.1) {
      EXPECT_TRUE(qvtest::near(image.pixelColor(10, 3), QColor(QvColors::accent)));
    }
    // Below 0.9 the fill ends before x = 180, so x = 190 must still show the track.
    if (c.fraction < 0.9) {
      EXPECT_TRUE(qvtest::near(image.pixelColor(190, 3), QColor(QvColors::inset)));
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name), QStringLiteral("Đang khởi động"));
  }
}

TEST(ProgressBar, IndeterminateSweepFollowsTheCurveAndReducedMotionStopsIt) {
  MotionGuard guard;
  QvMotion::setReduceMotion(true);
  QWidget window;
  window.resize(420, 30);
  auto* bar = new QvProgressBar(std::nullopt, &window);
  bar->setGeometry(10, 10, 400, 4);
  ASSERT_TRUE(qvtest::showWindow(&window));
  EXPECT_EQ(bar->animation(), nullptr);
  EXPECT_EQ(bar->percentText(), QString());
  // Only the track: the segment sits just left of the box.
  EXPECT_EQ(bar->segment(), (std::pair<double, double>{-100, 0}));
  EXPECT_EQ(qvtest::countNear(qvtest::grabImage(bar), QRect(0, 0, 400, 4), QColor(QvColors::accent), 4), 0);

  QvMotion::setReduceMotion(false);
  // Turning motion back on gives the existing bar an animation. The QPointer lets the test see
  // later that this object was deleted.
  QPointer<QVariantAnimation> sweep = bar->animation();
  ASSERT_NE(sweep, nullptr);
  EXPECT_EQ(sweep->duration(), QvProgressBar::kSweepMs);
  EXPECT_EQ(sweep->loopCount(), -1);
  // Paused, so that no timer tick moves the sweep between setting a time and reading the segment.
  sweep->pause();
  struct Case {
    int ms;
    double a;
  };
  // The 100 px segment travels 500 px, from -100 to 400, where it has just left the 400 px bar. At
  // 700 ms, half the sweep, the eased value is 0.5 and the left edge is -100 + 250 = 150; 350 ms
  // is a quarter of it.
  for (const Case& c : {Case{0, -100}, Case{700, 150}, Case{350, -100 + 500 * QvCubic::easeInOut.transform(0.25)}}) {
    sweep->setCurrentTime(c.ms);
    EXPECT_NEAR(bar->segment().first, c.a, 1e-6) << c.ms;
    EXPECT_NEAR(bar->segment().second, c.a + 100, 1e-6);
  }
  sweep->setCurrentTime(700);
  const QImage image = qvtest::grabImage(bar);
  // The segment now covers 150 to 250, so x = 200 lies inside it and x = 100 on bare track.
  EXPECT_TRUE(qvtest::near(image.pixelColor(200, 2), QColor(QvColors::accent)));
  EXPECT_TRUE(qvtest::near(image.pixelColor(100, 2), QColor(QvColors::inset)));

  // A value stops and releases the sweep; taking it away starts a new one at 0.
  bar->setValue(0.5);
  // No events are processed in between, so the deletion must happen within setValue itself.
  EXPECT_TRUE(sweep.isNull());
  bar->setValue(std::nullopt);
  ASSERT_NE(bar->animation(), nullptr);
  EXPECT_EQ(bar->animation()->currentTime(), 0);
  EXPECT_EQ(bar->animation()->state(), QAbstractAnimation::Running);
}

TEST(Skeleton, BandStaysInAbsolutePixelsAndReducedMotionFreezesIt) {
  MotionGuard guard;
  QvMotion::setReduceMotion(true);
  QWidget window;
  window.resize(1020, 40);
  auto* skeleton = new QvSkeleton(1000.0, 20.0, 6, &window);
  skeleton->move(10, 10);
  ASSERT_TRUE(qvtest::showWindow(&window));
  // Unlike the progress bar, the skeleton keeps its animation object under reduced motion; it just
  // does not run.
  ASSERT_NE(skeleton->animation(), nullptr);
  EXPECT_NE(skeleton->animation()->state(), QAbstractAnimation::Running);
  // Reduced from the start: a plain raised block.
  EXPECT_EQ(qvtest::countNear(qvtest::grabImage(skeleton), QRect(0, 5, 1000, 10), QColor(QvColors::raised), 1), 10000);

  QvMotion::setReduceMotion(false);
  EXPECT_EQ(skeleton->animation()->state(), QAbstractAnimation::Running);
  EXPECT_EQ(skeleton->animation()->duration(), QvSkeleton::kCycleMs);
  skeleton->animation()->pause();
  // One millisecond short of the end, because a looping animation set to its full duration wraps
  // to the start.
  skeleton->animation()->setCurrentTime(QvSkeleton::kCycleMs - 1);  // the band at its right-most
  EXPECT_NEAR(skeleton->bandLeft(), 400, 1);
  const QImage image = qvtest::grabImage(skeleton);
  // With its left edge at 400 and its right at 800, the band has its middle at x = 600, where the
  // shimmer colour peaks.
  EXPECT_TRUE(qvtest::near(image.pixelColor(600, 10), QColor(QvColors::shimmer), 2));
  // Never beyond x = 800.
  EXPECT_EQ(qvtest::countNear(image, QRect(801, 5, 199, 10), QColor(QvColors::raised), 0), 199 * 10);

  // Reduce motion stops it where it stands.
  QvMotion::setReduceMotion(true);
  EXPECT_EQ(skeleton->animation()->state(), QAbstractAnimation::Paused);
  EXPECT_NEAR(skeleton->bandLeft(), 400, 1);
}

TEST(Logo, MarkIsSixGridBlocksAndTheWordmarkRowIsOneNode) {
  QWidget window;
  window.resize(200, 60);
  auto* mark = new QvLogo(28, false, 17, &window);
  mark->move(10, 10);
  auto* full = new QvLogo(28, true, 17, &window);
  full->move(60, 10);
  ASSERT_TRUE(qvtest::showWindow(&window));
  EXPECT_EQ(mark->size(), QSize(28, 28));
  const QImage image = qvtest::grabImage(mark);
  int accent = 0, strong = 0;
  // Blocks are in grid units: 28 px over 7 units makes 4 px each, and the added 1 moves the probe
  // off the block's edge.
  for (size_t i = 0; i < QvLogo::blocks().size(); ++i) {
    const QRect b = QvLogo::blocks()[i];
    const QColor at = image.pixelColor(b.x() * 4 + 1, b.y() * 4 + 1);
    // The last block alone has the strong text colour. The comparison is exact, so a blended pixel
    // would not count.
    if (i + 1 == QvLogo::blocks().size()) strong += at == QColor(QvColors::textStrong);
    else accent += at == QColor(QvColors::accent);
  }
  EXPECT_EQ(accent, 5);
  EXPECT_EQ(strong, 1);
  EXPECT_GT(full->width(), 28 + 10);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(full)->text(QAccessible::Name), QStringLiteral("Quorvel"));
  // No children means a screen reader meets mark and wordmark as a single named element.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(full)->childCount(), 0);
}

}  // namespace progress_test
