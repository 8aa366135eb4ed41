// The gallery's quick-start strip reached with a plain mouse wheel where its cards do not fit, and the
// hint of the recent projects set against the right edge of its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QScrollBar>

#include "app/src/screens/gallery/quick_start.h"
#include "app/src/screens/gallery/recent_projects.h"
#include "app/tests/support/event_loop.h"
#include "design/src/widgets/qv_card.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_scroll_strip.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace gallery_strips_test {

using namespace Qt::StringLiterals;

// Shows the quick start and the recent projects each alone in a window, without a container or a
// store, and judges them by widget geometry and painted pixels. The first test turns the wheel
// until the strip's scroll bar reaches its end and compares card positions before and after. The
// second scans the hint's picture for ink to find where its text begins and ends.
QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

TEST(GalleryStripsTest, APlainWheelReachesEveryQuickStartCardAt560) {
  QuickStart quick([](const QuickPreset&) {});
  quick.resize(560, 200);
  ASSERT_TRUE(qvtest::showWindow(&quick));
  test::drainEvents();
  ASSERT_FALSE(quick.isOneRow());
  QvScrollStrip* strip = quick.strip();
  QScrollBar* bar = strip->horizontalScrollBar();
  // Without a scroll range the wheel loop would be skipped and the check of the end value would
  // pass at 0.
  ASSERT_GT(bar->maximum(), 0);

  auto* first = qvtest::findByKey<QvCard>(&quick, u"preset-16 × 16"_s);
  ASSERT_TRUE(first);
  // Taken in the quick start's coordinates, where the viewport stays put while the cards slide, so
  // it serves again after the wheel.
  const QRect viewport(strip->viewport()->mapTo(&quick, QPoint(0, 0)), strip->viewport()->size());
  for (const QString& title : {u"Tileset 16"_s, u"Tuỳ chỉnh"_s}) {
    auto* card = qvtest::findByKey<QvCard>(&quick, u"preset-"_s + title);
    ASSERT_TRUE(card);
    EXPECT_FALSE(viewport.contains(QRect(card->mapTo(&quick, QPoint(0, 0)), card->size()))) << title.toStdString();
  }
  // The limit of 50 turns lets a strip that ignores the wheel fail the check below and not loop
  // for ever.
  int turns = 0;
  // Over the strip's middle, where a card lies, as the pointer stays while the cards slide.
  while (bar->value() < bar->maximum() && turns++ < 50) qvtest::turnWheel(strip);
  EXPECT_EQ(bar->value(), bar->maximum());
  auto* last = qvtest::findByKey<QvCard>(&quick, u"preset-Tuỳ chỉnh"_s);
  EXPECT_TRUE(viewport.contains(QRect(last->mapTo(&quick, QPoint(0, 0)), last->size())));
  EXPECT_TRUE(quick.grab().save(shot(u"quick_start_560_wheeled.png"_s)));
}

TEST(GalleryStripsTest, TheHintStandsAtTheRightOfTheRecentHeading) {
  RecentProjects recent;
  recent.resize(900, 200);
  ASSERT_TRUE(qvtest::showWindow(&recent));
  test::drainEvents();
  auto* hint = qvtest::findByKey<QvElidedLine>(&recent, u"gallery-hint"_s);
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->text(), u"Giữ và kéo để gom vào thư mục"_s);
  const QImage image = qvtest::grabImage(hint);
  const QColor background = image.pixelColor(0, 0);
  // Both start past the opposite edge, so the first ink found sets both. If there is none, right
  // stays at -1 and the assertion stops the test.
  int left = image.width();
  int right = -1;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      const QColor c = image.pixelColor(x, y);
      // The corner pixel stands for the background. The margin of 40 on the lightness scale of 0
      // to 255 passes over faint edge pixels.
      if (std::abs(c.lightness() - background.lightness()) > 40) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  ASSERT_GE(right, 0) << "the hint draws text";
  EXPECT_GE(right, image.width() - 4) << "its text ends at the row's right edge";
  EXPECT_GT(left, image.width() / 2) << "and does not start beside the heading";
  EXPECT_TRUE(recent.grab().save(shot(u"gallery_hint_right.png"_s)));
}

}  // namespace gallery_strips_test
}  // namespace quorvel
