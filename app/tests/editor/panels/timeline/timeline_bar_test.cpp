// The timeline bar: its readouts (speed of the current frame, onion skin, undo steps), the play button
// and the link to the timeline screen, driven by real clicks; and a grab of the whole bar to look at.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/src/commands/editor_flag.h"
#include "app/src/editor/common/frame_image.h"
#include "app/src/editor/panels/timeline/add_frame_tile.h"
#include "app/src/editor/panels/timeline/frame_strip.h"
#include "app/src/editor/panels/timeline/frame_thumb.h"
#include "app/src/editor/panels/timeline/play_button.h"
#include "app/src/editor/panels/timeline/timeline_bar.h"
#include "app/src/editor/panels/timeline/timeline_texts.h"
#include "app/tests/editor/panels/timeline/timeline_test_scope.h"
#include "design/src/qv_colors.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace timeline_bar_test {

// The output folder has to be a string literal macro, since it is joined to the slash at compile
// time; name is read as Latin-1, so keep file names plain ASCII.
QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// A bar filling a window of the given width over a scope of frames frames.
struct BarWindow {
  explicit BarWindow(int frames, int width = 1180) : s(frames) {
    s.scope.resize(width, TimelineBar::kHeight);
    // The scope is the bar's parent and deletes it, so the bar pointer is only good while s lives
    // and must not be deleted by a test.
    bar = new TimelineBar(&s.scope);
    bar->setGeometry(0, 0, width, TimelineBar::kHeight);
  }
  test::TimelineScope s;
  TimelineBar* bar;
};

// The rate is 1000 / ms rounded to a whole number: 30 ms gives 33.3 and reads 33, while the exact
// halves below go up. The 2000 ms case is the one that would read 0 fps if halves went down.
TEST(TimelineTexts, SpeedRoundsTheExactQuotientHalfAwayFromZero) {
  struct Case {
    int ms;
    const char* text;
  };
  const Case cases[] = {
      {125, "8 fps · 125 ms"},  {100, "10 fps · 100 ms"}, {30, "33 fps · 30 ms"},
      {80, "13 fps · 80 ms"},   // 12.5 goes up, not to the even 12
      {16, "63 fps · 16 ms"},   // 62.5
      {2000, "1 fps · 2000 ms"},  // 0.5
      {1, "1000 fps · 1 ms"},   {333, "3 fps · 333 ms"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimelineTexts::speed(c.ms), QString::fromUtf8(c.text)) << c.ms;
}

// The three durations average about 78 ms, which would read 13 fps for every frame; 8 and 33 can
// only come from the current frame's own duration.
TEST(TimelineBarTest, TheSpeedFollowsTheCurrentFrameNotTheAverage) {
  BarWindow w(3);
  w.s.editor.setFrameDuration(0, 125);
  w.s.editor.setFrameDuration(1, 30);
  w.s.editor.setFrameDuration(2, 80);
  ASSERT_TRUE(qvtest::showWindow(&w.s.scope));
  EXPECT_EQ(w.bar->speedText(), QStringLiteral("8 fps · 125 ms"));
  w.s.editor.selectFrame(1);
  EXPECT_EQ(w.bar->speedText(), QStringLiteral("33 fps · 30 ms"));
  w.s.editor.selectFrame(2);
  EXPECT_EQ(w.bar->speedText(), QStringLiteral("13 fps · 80 ms"));
  // An edit to the current frame's duration has to refresh the text too, without a new selection.
  w.s.editor.setFrameDuration(2, 100);
  EXPECT_EQ(w.bar->speedText(), QStringLiteral("10 fps · 100 ms"));
}

// The window is not shown and no events are run here, so the text must change within the toggle
// call itself.
TEST(TimelineBarTest, TheOnionTextFollowsTheToggle) {
  BarWindow w(2);
  EXPECT_EQ(w.bar->onionText(), QStringLiteral("Onion skin: tắt (phím O)"));
  w.s.editor.toggle(EditorFlag::onion);
  EXPECT_EQ(w.bar->onionText(), QStringLiteral("Onion skin: khung trước hiện mờ"));
  w.s.editor.toggle(EditorFlag::onion);
  EXPECT_EQ(w.bar->onionText(), QStringLiteral("Onion skin: tắt (phím O)"));
}

TEST(TimelineBarTest, TheHistoryCountStartsAtZeroAndStopsAtForty) {
  BarWindow w(1);
  EXPECT_EQ(w.bar->historyText(), QStringLiteral("lịch sử: 0 bước"));
  ASSERT_TRUE(w.s.editor.addFrame());
  EXPECT_EQ(w.bar->historyText(), QStringLiteral("lịch sử: 1 bước"));
  // With the first add this makes 1 + 22 * 2 = 45 steps, five more than the count may show. Each
  // add is paired with a remove so that the document swings between 2 and 3 frames and stays far
  // from the limit of twelve, where adding stops.
  for (int i = 0; i < 22; ++i) {
    ASSERT_TRUE(w.s.editor.addFrame());
    ASSERT_TRUE(w.s.editor.removeFrame());
  }
  EXPECT_EQ(w.bar->historyText(), QStringLiteral("lịch sử: 40 bước"));
  // The readout counts the steps that can still be undone, so an undo takes it from 40 to 39 even
  // though more edits than that were made.
  ASSERT_TRUE(w.s.editor.undo());
  EXPECT_EQ(w.bar->historyText(), QStringLiteral("lịch sử: 39 bước"));
}

TEST(TimelineBarTest, ThePlayButtonTogglesPlaybackAndIsDisabledWithOneFrame) {
  BarWindow w(1);
  ASSERT_TRUE(qvtest::showWindow(&w.s.scope));
  PlayButton* play = w.bar->playButton();
  EXPECT_EQ(play->boxSize(), TimelineBar::kPlaySize);
  EXPECT_EQ(play->contentRect().size(), QSize(56, 56));
  EXPECT_FALSE(play->isTapEnabled());
  // A click on the disabled button has to be swallowed, not merely drawn as disabled.
  qvtest::click(play);
  EXPECT_FALSE(w.s.editor.isPlaying());

  // The same button object must become enabled when the second frame arrives; play is not looked
  // up again.
  ASSERT_TRUE(w.s.editor.addFrame());
  EXPECT_TRUE(play->isTapEnabled());
  EXPECT_EQ(play->semanticLabel(), QStringLiteral("Phát"));
  EXPECT_EQ(play->toggled(), std::optional<bool>(false));
  qvtest::click(play);
  EXPECT_TRUE(w.s.editor.isPlaying());
  EXPECT_EQ(play->semanticLabel(), QStringLiteral("Dừng"));
  EXPECT_EQ(play->toggled(), std::optional<bool>(true));
  // Playing: the accent tint inside the box, where idle it is the raised fill.
  const QColor tint = qvtest::pixelAt(play, play->contentRect().topLeft() + QPoint(6, 6));
  // The tint is tested by its blue cast rather than by an exact colour, unlike the idle fill
  // below, which has to match exactly.
  EXPECT_GT(tint.blue(), tint.red() + 10);
  qvtest::click(play);
  EXPECT_FALSE(w.s.editor.isPlaying());
  EXPECT_EQ(qvtest::pixelAt(play, play->contentRect().topLeft() + QPoint(6, 6)), QColor(QvColors::raised));
}

TEST(TimelineBarTest, APlaybackLeftWithOneFrameCanStillBeStopped) {
  BarWindow w(2);
  ASSERT_TRUE(qvtest::showWindow(&w.s.scope));
  PlayButton* play = w.bar->playButton();
  qvtest::click(play);
  ASSERT_TRUE(w.s.editor.isPlaying());
  // Removing a frame does not stop playback, so the button must stay enabled while playing even
  // with one frame left; otherwise nothing on the bar could stop it.
  ASSERT_TRUE(w.s.editor.removeFrame());
  ASSERT_TRUE(w.s.editor.isPlaying());
  EXPECT_TRUE(play->isTapEnabled());
  qvtest::click(play);
  EXPECT_FALSE(w.s.editor.isPlaying());
  EXPECT_FALSE(play->isTapEnabled());  // one frame and nothing playing
}

TEST(TimelineBarTest, TheLinkAsksTheScopeToOpenTheTimeline) {
  BarWindow w(2);
  ASSERT_TRUE(qvtest::showWindow(&w.s.scope));
  auto* link = qvtest::findByKey<QvTapArea>(w.bar, QStringLiteral("nav-Timeline"));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->semanticLabel(), QStringLiteral("Mở timeline"));
  EXPECT_GE(link->height(), 44);
  qvtest::click(link);
  // Exactly one command: a click that fired twice would fail here. The scope only records it, so
  // no screen opens.
  ASSERT_EQ(w.s.screen.commands.size(), 1u);
  EXPECT_EQ(w.s.screen.commands[0], EditorCommand::openTimeline);
}

TEST(TimelineBarTest, ABarBuiltBeforeItsPlaceFollowsTheScopeItIsPutUnder) {
  test::TimelineScope s(3);
  ASSERT_TRUE(s.editor.setFrameDuration(0, 80));
  auto* bar = new TimelineBar;  // as a layout may build it before adding it
  EXPECT_TRUE(bar->frameStrip()->thumbs().empty());
  EXPECT_EQ(bar->speedText(), QString());
  // Being put under the scope is enough: the checks that follow run with no event loop turn
  // between, so the bar must pick up the controller during this call. From here the scope owns the
  // bar.
  bar->setParent(&s.scope);
  EXPECT_EQ(bar->frameStrip()->thumbs().size(), 3u);
  EXPECT_EQ(bar->speedText(), QStringLiteral("13 fps · 80 ms"));
  EXPECT_TRUE(bar->playButton()->isTapEnabled());
  ASSERT_TRUE(s.editor.addFrame());
  EXPECT_EQ(bar->frameStrip()->thumbs().size(), 4u);
  EXPECT_NE(bar->frameStrip()->thumbs()[0]->image(), nullptr);
}

TEST(TimelineBarTest, TheBarLaysOutItsPartsAndIsGrabbedForALook) {
  BarWindow w(5);
  test::TimelineScope& s = w.s;
  // A different mark in each frame, so the grab shows which picture sits in which tile.
  const Color colors[] = {0xFFB13E53, 0xFFEF7D57, 0xFFFFCD75, 0xFFA7F070, 0xFF38B764};
  for (int f = 0; f < 5; ++f) {
    // Strokes go into the current frame, so the selection comes first. The starts move right by 2
    // per frame, from x = 2 to x = 10, and all end at (12, 12), so the marks differ in slant as
    // well as colour.
    s.editor.selectFrame(f);
    s.editor.setPrimary(colors[f]);
    s.editor.setBrushSize(3);
    ASSERT_TRUE(s.editor.beginStroke(2 + 2 * f, 3));
    s.editor.moveStroke(12, 12);
    s.editor.endStroke();
  }
  // The loop leaves frame 4 current; choosing the middle one leaves tile 0 as the unselected tile
  // for the colour checks below.
  s.editor.selectFrame(2);
  s.editor.toggle(EditorFlag::onion);
  ASSERT_TRUE(qvtest::showWindow(&s.scope));
  ASSERT_TRUE(s.waitForPictures());
  // A picture in the cache is not yet on the screen; pending events are run before the grab.
  test::drainEvents();
  ASSERT_TRUE(qvtest::saveGrab(&s.scope, shot("timeline_bar.png")));

  // The window was sized from kHeight, so the literal pins that constant: changing it has to be a
  // deliberate change here as well.
  EXPECT_EQ(w.bar->height(), 132);
  FrameStrip* strip = w.bar->frameStrip();
  ASSERT_EQ(strip->thumbs().size(), 5u);
  FrameThumb* first = strip->thumbs()[0];
  EXPECT_EQ(first->contentRect().size(), QSize(84, 100));
  EXPECT_EQ(strip->thumbs()[1]->x() - first->x(), 84 + FrameStrip::kGap);
  EXPECT_EQ(first->image()->size(), QSize(70, 70));
  // The strip starts 18 + 1 + 18 after the speed column, and the play button 20 in.
  EXPECT_EQ(w.bar->playButton()->mapTo(w.bar, w.bar->playButton()->contentRect().topLeft()).x(), 20);
  EXPECT_TRUE(strip->addTile()->isVisible());
  EXPECT_EQ(strip->thumbs()[2]->selected(), std::optional<bool>(true));
  // The current tile is tinted, the others sit on the raised fill.
  const QPoint inside(3, 50);
  // The 70 wide picture is centred in the 84 wide tile and starts at x = 7, so a point at x = 3
  // lies on the tile's own fill.
  const QColor current = qvtest::pixelAt(strip->thumbs()[2], strip->thumbs()[2]->contentRect().topLeft() + inside);
  EXPECT_GT(current.blue(), current.red() + 10);
  EXPECT_EQ(qvtest::pixelAt(first, first->contentRect().topLeft() + inside), QColor(QvColors::raised));
  // The picture of frame 0 shows its mark.
  const QPoint picture = first->image()->mapTo(first, QPoint(35, 35));
  // The centre of the picture falls near pixel (8, 8) of the 16 x 16 frame. The stroke from (2, 3)
  // to (12, 12) passes x = 8 at y = 8.4, so its brush of 3 covers that spot.
  EXPECT_EQ(qvtest::pixelAt(first, picture), QColor(0xB1, 0x3E, 0x53));
}

}  // namespace timeline_bar_test
}  // namespace quorvel
