// The current frame's tile is outlined in the accent colour itself; other tiles keep the plain border.
#include <gtest/gtest.h>

#include "app/src/editor/panels/timeline/frame_strip.h"
#include "app/src/editor/panels/timeline/frame_thumb.h"
#include "app/tests/editor/panels/timeline/timeline_test_scope.h"
#include "design/src/qv_colors.h"
#include "design/tests/controls/pixel_probe.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace frame_tile_border_test {

TEST(FrameTileBorderTest, TheCurrentTileIsOutlinedInTheAccentColour) {
  test::TimelineScope s(2);
  s.scope.resize(400, 140);
  auto* strip = new FrameStrip(QSize(84, 100), true, true, &s.scope);
  strip->setGeometry(0, 0, 400, strip->sizeHint().height());
  ASSERT_TRUE(qvtest::showWindow(&s.scope));
  ASSERT_TRUE(s.waitForPictures());
  ASSERT_EQ(strip->thumbs().size(), 2u);
  FrameThumb* current = strip->thumbs()[0];
  FrameThumb* other = strip->thumbs()[1];
  ASSERT_TRUE(current->isCurrent());

  // The 1.5 px line along the middle of the top edge covers the first row of pixels fully.
  const QImage chosen = qvtest::grabImage(current);
  const QColor edge = chosen.pixelColor(chosen.width() / 2, 0);
  EXPECT_TRUE(qvtest::near(edge, QColor(QvColors::accent), 8)) << edge.name().toStdString();
  const QImage plain = qvtest::grabImage(other);
  EXPECT_FALSE(qvtest::near(plain.pixelColor(plain.width() / 2, 0), QColor(QvColors::accent), 40));
  EXPECT_TRUE(s.scope.grab().save(QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/frame_tile_border.png")));
}

}  // namespace frame_tile_border_test
}  // namespace quorvel
