// The pen readout of the desktop layout: the tilt gauge drawn from its angles (read back from grabs),
// its repaints, and the readout driven by real tablet events on the canvas, without the layout around it
// being brought up to date.
#include <gtest/gtest.h>

#include <vector>

#include <QTabletEvent>

#include "app/src/editor/panels/pen/pen_readout.h"
#include "app/src/editor/panels/pen/tilt_gauge.h"
#include "app/tests/editor/layouts/desktop_layout_fixture.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {
namespace pen_readout_test {

using test::drainEvents;

// Each row lists points the needle must cover and points it must leave free, so both its length
// and its direction are pinned down without comparing whole pictures.
TEST(TiltGaugeTest, TheNeedleGrowsWithTheLeanAndPointsAlongTheOrientation) {
  // The face is 66 x 66: centre (33, 33), radius 32; the needle is 0.45 r = 14.4 upright, 0.95 r = 30.4 flat.
  struct Case {
    const char* what;
    double tilt;
    double orientation;
    std::vector<QPoint> needle;
    std::vector<QPoint> clear;
  };
  // The length grows evenly with the tilt: at 45° it is 0.70 r = 22.4, so the needle ends at x =
  // 55.4, covering 50 and leaving 56 free. Upright it ends at 47.4, between the points 45 and 50.
  // Angles turn clockwise on screen, as y grows downwards.
  const Case cases[] = {
      {"no sample: along +x at 0.45 r", 0, 0, {{40, 33}, {45, 33}}, {{50, 33}, {33, 45}, {21, 33}}},
      {"lying flat: 0.95 r", 90, 0, {{45, 33}, {61, 33}}, {{33, 45}, {33, 21}}},
      {"more than flat counts as flat", 140, 0, {{61, 33}}, {{33, 61}}},
      {"half way", 45, 0, {{50, 33}}, {{56, 33}}},
      {"orientation 90 points straight down", 0, 90, {{33, 40}, {33, 45}}, {{45, 33}, {33, 50}, {33, 21}}},
      {"orientation 180 points left", 90, 180, {{5, 33}, {20, 33}}, {{45, 33}}},
  };
  const QColor accent(QvColors::accent);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TiltGauge gauge;
    gauge.setAngles(c.tilt, c.orientation);
    const QImage face = qvtest::grabImage(&gauge);
    // Pixel positions equal widget positions only if the grab has the face's own size, so a scaled
    // grab stops the test here.
    ASSERT_EQ(face.size(), QSize(66, 66));
    for (QPoint p : c.needle) EXPECT_EQ(QColor(face.pixel(p)), accent) << p.x() << "," << p.y();
    for (QPoint p : c.clear) EXPECT_NE(QColor(face.pixel(p)), accent) << p.x() << "," << p.y();
    // The centre disc in the light text colour, the dial in the border grey.
    EXPECT_EQ(QColor(face.pixel(33, 33)), QColor(QvColors::textStrong));
  }
  // The end point is also checked as a number, here 63.4, finer than pixels can show.
  EXPECT_NEAR(TiltGauge::needleEnd(QSizeF(66, 66), 90, 0).x(), 33 + 0.95 * 32, 1e-9);
  // On an oblong face the radius comes from the shorter side: half of 60 less 1 is 29, so the
  // needle ends at y = 43.05.
  EXPECT_NEAR(TiltGauge::needleEnd(QSizeF(100, 60), 0, 90).y(), 30 + 0.45 * 29, 1e-9);
}

TEST(TiltGaugeTest, RepaintsOnlyWhenAnAngleChanges) {
  TiltGauge gauge;
  // These are the angles a new gauge already has, so nothing is repainted.
  gauge.setAngles(0, 0);
  EXPECT_EQ(gauge.repaints(), 0);
  gauge.setAngles(30, 0);
  gauge.setAngles(30, 0);
  gauge.setAngles(30, 45);
  // Of the three calls, the first changes the tilt and the last the orientation; the repeat in
  // between counts for nothing.
  EXPECT_EQ(gauge.repaints(), 2);
}

class PenReadoutTest : public test::DesktopLayoutTest {
 protected:
  // A missing label gives a text that no expectation matches, so the test fails with a readable
  // message instead of using a null pointer.
  QString text(const char* key) const {
    auto* label = find<QvStyledText>(QString::fromLatin1(key));
    return label ? label->text() : QStringLiteral("<missing>");
  }
  bool tablet(QEvent::Type type, QPointF at, double pressure, double tiltX, double tiltY, bool eraser = false) {
    qvtest::TabletSample sample;
    sample.pos = at;
    sample.pressure = pressure;
    sample.tiltX = tiltX;
    sample.tiltY = tiltY;
    sample.eraser = eraser;
    // A release reports no button held any more, while a press and a move carry the left one.
    sample.buttons = type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton;
    return qvtest::sendTablet(canvas, type, sample);
  }
};

TEST_F(PenReadoutTest, BeforeAnyPenEventTheReadoutShowsNothingLeaning) {
  EXPECT_EQ(text("pen-pressure"), QStringLiteral("0.00"));
  EXPECT_EQ(text("pen-tilt"), QStringLiteral("0°"));
  EXPECT_EQ(text("pen-device"), QStringLiteral("—"));
  TiltGauge* gauge = find<TiltGauge>(QStringLiteral("tilt-gauge"));
  ASSERT_TRUE(gauge);
  EXPECT_EQ(gauge->size(), QSize(66, 66));
  const QImage face = qvtest::grabImage(gauge);
  // The same picture as the gauge's own "no sample" row: the needle reaches x = 47.4, past 45 and
  // short of 50.
  EXPECT_EQ(QColor(face.pixel(45, 33)), QColor(QvColors::accent));
  EXPECT_NE(QColor(face.pixel(50, 33)), QColor(QvColors::accent));
}

TEST_F(PenReadoutTest, TabletEventsOnTheCanvasDriveTheReadoutAlone) {
  const QPointF middle(canvas->width() / 2.0, canvas->height() / 2.0);
  // Both counts are taken before the first event, so the end of the test sees only what the pen
  // caused.
  const int layoutBuilds = layoutView->builds();
  const PenReadout* readout = layout()->penReadout();
  const int before = readout->syncs();

  // The tip leaning 45° sideways, pressing half way; a tilt of x 30°, y 30° leans about 39°.
  struct Case {
    const char* what;
    QEvent::Type type;
    double pressure;
    double tiltX;
    double tiltY;
    bool eraser;
    const char* pressureText;
    const char* tiltText;
    const char* device;
  };
  // The tilts combine through their tangents: for 30° and 30° the root of 1/3 + 1/3 is about
  // 0.816, the tangent of 39.2°, shown as 39°. Pressure is rounded to two places, so 0.875 reads
  // 0.88. The lifted row still carries its tilt, so only the pressure falls to zero.
  const Case cases[] = {
      {"tip down", QEvent::TabletPress, 0.5, 45, 0, false, "0.50", "45°", "bút"},
      {"pressing harder, leaning both ways", QEvent::TabletMove, 0.875, 30, 30, false, "0.88", "39°", "bút"},
      {"lifted", QEvent::TabletRelease, 0, 30, 30, false, "0.00", "39°", "bút"},
      {"the eraser end", QEvent::TabletPress, 0.25, 0, 0, true, "0.25", "0°", "đầu tẩy"},
      {"the eraser lifted", QEvent::TabletRelease, 0, 0, 0, true, "0.00", "0°", "đầu tẩy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(tablet(c.type, middle, c.pressure, c.tiltX, c.tiltY, c.eraser));
    EXPECT_EQ(text("pen-pressure"), QString::fromUtf8(c.pressureText));
    EXPECT_EQ(text("pen-tilt"), QString::fromUtf8(c.tiltText));
    EXPECT_EQ(text("pen-device"), QString::fromUtf8(c.device));
    // The gauge must hold the sample's exact angles, not the whole degrees written in the label.
    EXPECT_EQ(layout()->penReadout()->gauge()->tilt(), samples.value().tilt);
    EXPECT_EQ(layout()->penReadout()->gauge()->orientation(), samples.value().orientation);
  }
  EXPECT_GT(readout->syncs(), before);
  // The readout has to update by itself, since a rebuild of the layout for each pen event would
  // raise this count.
  EXPECT_EQ(layoutView->builds(), layoutBuilds) << "pen readings never rebuild the layout";
}

TEST_F(PenReadoutTest, ThePenHintLetsThePenThroughToTheCanvas) {
  QWidget* hint = find(QStringLiteral("canvas-hint"));
  ASSERT_TRUE(hint);
  EXPECT_TRUE(hint->isVisible());
  // Goes through global coordinates, so the point is right wherever the hint and the canvas sit in
  // the widget tree.
  const QPointF underHint = canvas->mapFromGlobal(hint->mapToGlobal(QPointF(hint->rect().center())));
  EXPECT_TRUE(tablet(QEvent::TabletPress, underHint, 0.75, 0, 0));
  // The readout starts at 0.00, so 0.75 can only come from this press.
  EXPECT_EQ(text("pen-pressure"), QStringLiteral("0.75"));
  // Ends the press, so the test does not finish with the pen still down.
  EXPECT_TRUE(tablet(QEvent::TabletRelease, underHint, 0, 0, 0));
}

}  // namespace pen_readout_test
}  // namespace quorvel
