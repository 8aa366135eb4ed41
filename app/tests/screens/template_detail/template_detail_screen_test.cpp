// The walk-cycle template page over a real project store in a temporary documents folder: the summary
// and tag lines of the default and the one-direction choice, the artboard's side and the guide panel's
// place, the playback on a test clock (wrapping at a new frame count), the walk_32 project created once
// and read back from its file, a failed creation shown as a toast, Escape back to the library, and
// screenshots of the wide and narrow pages.
#include "app/src/screens/template_detail/template_detail_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <QFile>

#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_editor/create_and_open.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/template_detail/template_detail_view.h"
#include "app/tests/screens/gallery/gallery_fixture.h"
#include "app/tests/support/manual_frame_clock.h"
#include "core/src/io/qvl.h"
#include "core/src/model/layers.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {
namespace template_detail_screen_test {

using namespace Qt::StringLiterals;
using test::waitUntil;

// A store whose create always fails, for the toast test; everything else behaves as in
// ScriptedProjects.
class NoRoomStore : public test::ScriptedProjects {
 public:
  Future<ProjectSummary> create(const NewProjectSpec&, std::shared_ptr<PixelDocument>) override {
    // The error arrives through the future rather than as a throw from the call, and its text is
    // what the toast shows after the prefix.
    return failedFuture<ProjectSummary>(std::make_exception_ptr(std::runtime_error("Ổ đĩa đã đầy")));
  }
};

// Fixture that opens the template page on a hand-driven frame clock. A test may open several pages
// on the same container, as the wide and narrow layout test does.
class TemplateDetailTest : public test::LibraryPagesTest {
 protected:
  TemplateDetailScreen* open(QSize size = {1366, 1024}) {
    // Starts the default container only if there is none, so a test that needs another store must
    // call startContainer before open.
    if (!container) startContainer();
    auto* screen = new TemplateDetailScreen(*container, clock);
    // Put on the screen itself, which is where toast() looks for it.
    ToastHost::install(screen);
    show(screen, size);
    return screen;
  }
  // Gives an empty string both without a host and with no toast showing, so it can be polled until
  // the expected text appears.
  static QString toast(QWidget* screen) {
    ToastHost* host = ToastHost::of(screen);
    return host && host->isShowing() ? host->message() : QString();
  }

  std::shared_ptr<test::ManualFrameClock> clock = std::make_shared<test::ManualFrameClock>();
};

TEST_F(TemplateDetailTest, TheSummaryAndTagLinesFollowTheChoice) {
  TemplateDetailScreen* screen = open();
  TemplateDetailView* view = screen->view();
  // The sheet has one row per direction and one column per frame: 8 × 32 = 256 wide and 4 × 32 =
  // 128 high.
  EXPECT_EQ(view->summaryLines(), (QStringList{u"4 hướng × 8 khung = 32 khung"_s, u"tag sẵn: walk_down · walk_up · walk_side…"_s,
                                               u"sprite sheet: 256 × 128 px"_s}));
  EXPECT_EQ(view->poseLabelText(), u"Tư thế từng khung · hướng xuống"_s);
  EXPECT_EQ(view->arrangement(), TemplateDetailView::Arrangement::wide);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(shown(screen, u"template-frame-"_s + QString::number(i))) << i;
  // Keys count from 0, so eight frames end at 7.
  EXPECT_FALSE(shown(screen, u"template-frame-8"_s));
  test::saveShot(screen, u"template_detail_wide.png"_s);

  // The second argument is the option's position, not its value: position 0 means one direction.
  // That leaves a single row, 32 px high, and a single tag without the trailing dots.
  choose(screen, u"template-directions"_s, 0);
  EXPECT_EQ(screen->spec().directions, 1);
  EXPECT_EQ(view->poseLabelText(), u"Tư thế từng khung · nhìn ngang"_s);
  EXPECT_EQ(view->summaryLines(), (QStringList{u"1 hướng × 8 khung = 8 khung"_s, u"tag sẵn: walk_side"_s,
                                               u"sprite sheet: 256 × 32 px"_s}));
  // Position 2 means eight directions. The diagonal now comes second in the tag list, and the line
  // still names three tags before the dots.
  choose(screen, u"template-directions"_s, 2);
  EXPECT_EQ(view->summaryLines().at(1), u"tag sẵn: walk_down · walk_down_side · walk_side…"_s);
  // With 48 px cells and four frames, the sheet becomes 4 × 48 = 192 wide and 8 × 48 = 384 high.
  choose(screen, u"template-size"_s, 2);
  choose(screen, u"template-frames"_s, 0);
  EXPECT_EQ(view->summaryLines(), (QStringList{u"8 hướng × 4 khung = 32 khung"_s,
                                               u"tag sẵn: walk_down · walk_down_side · walk_side…"_s,
                                               u"sprite sheet: 192 × 384 px"_s}));
  EXPECT_FALSE(shown(screen, u"template-frame-4"_s)) << "one button per frame";

  // Picking a frame selects its button; a guide toggles off and on.
  tap(screen, u"template-frame-2"_s);
  // Selection moves rather than adds up: frame 2 is marked and frame 0, shown first, is released.
  EXPECT_EQ(screen->shownFrame(), 2);
  EXPECT_EQ(shown<QvTapArea>(screen, u"template-frame-2"_s)->selected(), std::optional<bool>(true));
  EXPECT_EQ(shown<QvTapArea>(screen, u"template-frame-0"_s)->selected(), std::optional<bool>(false));
  tap(screen, u"guide-center"_s);
  // The guides start switched on, so the first tap turns this one off and removes it from the
  // view's set.
  EXPECT_EQ(shown<QvTapArea>(screen, u"guide-center"_s)->toggled(), std::optional<bool>(false));
  EXPECT_EQ(view->state().guides.count(WalkGuide::center), 0u);
  tap(screen, u"guide-center"_s);
  EXPECT_EQ(shown<QvTapArea>(screen, u"guide-center"_s)->toggled(), std::optional<bool>(true));
}

TEST_F(TemplateDetailTest, TheArtboardKeepsItsClampsAndTheGuidePanelMovesBesideIt) {
  struct Case {
    double width;
    int side;
  };
  // The side follows the available width between 160 and 448: 100 is raised to 160, 300 is kept,
  // and from 677 upwards these cases all give 448.
  for (const Case& c : {Case{100, 160}, Case{300, 300}, Case{677, 448}, Case{700, 448}, Case{2000, 448}}) {
    EXPECT_EQ(TemplateDetailView::artboardSide(c.width), c.side) << c.width;
  }
  TemplateDetailScreen* wide = open();
  TemplateDetailView* view = wide->view();
  // Guards the positions below, which hold only while the preview is wide enough for two columns.
  ASSERT_GE(view->previewWidth(), TemplateDetailView::kWidePreview);
  EXPECT_EQ(view->artboard()->width(), 448);
  // Both corners are mapped into the view, since positions relative to different parents couldn't
  // be compared.
  const QPoint panel = view->guidePanel()->mapTo(view, QPoint(0, 0));
  const QPoint board = view->artboard()->mapTo(view, QPoint(0, 0));
  EXPECT_EQ(panel.x(), board.x() + 448 + 20) << "beside the artboard";
  EXPECT_EQ(panel.y(), board.y());

  // The page margin of 16 on both sides leaves 420 - 32 = 388, which lies within the artboard's
  // limits, so the board fills the column.
  TemplateDetailScreen* narrow = open({420, 900});
  TemplateDetailView* column = narrow->view();
  EXPECT_EQ(column->arrangement(), TemplateDetailView::Arrangement::column);
  EXPECT_EQ(column->previewWidth(), 420 - 2 * 16);
  EXPECT_EQ(column->artboard()->width(), 388);
  const QPoint under = column->guidePanel()->mapTo(column, QPoint(0, 0));
  const QPoint top = column->artboard()->mapTo(column, QPoint(0, 0));
  EXPECT_EQ(under.x(), top.x());
  // Board height plus a gap of 16; beside the board the gap was 20.
  EXPECT_EQ(under.y(), top.y() + 388 + 16) << "below the artboard";
  EXPECT_EQ(column->guidePanel()->width(), 388);
  // The page tone shows through the scrolling column's margin (a scroll area fills with the window's
  // palette unless told not to).
  EXPECT_EQ(qvtest::pixelAt(column, {3, column->height() / 2}), QColor::fromRgba(QvColors::surface));
  test::saveShot(narrow, u"template_detail_narrow.png"_s);
}

TEST_F(TemplateDetailTest, PlaybackLoopsAndWrapsWhenTheFrameCountChanges) {
  TemplateDetailScreen* screen = open();
  QvButton* play = screen->view()->playButton();
  EXPECT_EQ(play->label(), u"Phát thử"_s);
  tap(screen, u"template-play"_s);
  EXPECT_TRUE(screen->isPlaying());
  EXPECT_EQ(screen->view()->playButton()->label(), u"Dừng"_s);
  // One period is one frame. The steps add up to 1, then 7, then 8, which wraps to 0, and three
  // more give 3.
  clock->advanceMs(TemplateDetailScreen::kPlayPeriodMs);
  EXPECT_EQ(screen->shownFrame(), 1);
  clock->advanceMs(6 * TemplateDetailScreen::kPlayPeriodMs);
  EXPECT_EQ(screen->shownFrame(), 7);
  clock->advanceMs(TemplateDetailScreen::kPlayPeriodMs);
  EXPECT_EQ(screen->shownFrame(), 0) << "wraps at 8";
  clock->advanceMs(3 * TemplateDetailScreen::kPlayPeriodMs);
  EXPECT_EQ(screen->shownFrame(), 3);

  // Four frames per direction while playing: still playing, from frame 0, wrapping at 4.
  choose(screen, u"template-frames"_s, 0);
  EXPECT_TRUE(screen->isPlaying());
  // Changing the count restarts the cycle from frame 0, although frame 3 was showing.
  EXPECT_EQ(screen->shownFrame(), 0);
  // Five periods over four frames: 5 mod 4 = 1.
  clock->advanceMs(5 * TemplateDetailScreen::kPlayPeriodMs);
  EXPECT_EQ(screen->shownFrame(), 1);
  // The row of frame buttons follows playback as well as taps.
  EXPECT_EQ(shown<QvTapArea>(screen, u"template-frame-1"_s)->selected(), std::optional<bool>(true));

  tap(screen, u"template-play"_s);
  EXPECT_FALSE(screen->isPlaying());
  EXPECT_EQ(screen->view()->playButton()->label(), u"Phát thử"_s);
  // Stopping keeps the current frame, and time passing afterwards no longer moves it.
  clock->advanceMs(10 * TemplateDetailScreen::kPlayPeriodMs);
  EXPECT_EQ(screen->shownFrame(), 1);
  // The page must give up its ticker when it stops, not just ignore it.
  EXPECT_EQ(clock->liveTickers(), 0);
}

TEST_F(TemplateDetailTest, CreatingWalk32WritesEightWalkDownFramesWithTheLockedGuide) {
  TemplateDetailScreen* screen = open();
  QvTapArea* create = shown<QvTapArea>(screen, ScreenIds::navKey(ScreenIds::kMain));
  ASSERT_TRUE(create);
  // The busy state is checked right after the click, before the test waits on anything, so it has
  // to be set in the click itself.
  qvtest::click(create);
  EXPECT_TRUE(screen->isBusy());
  EXPECT_EQ(screen->view()->createLabel(), u"Đang tạo…"_s);
  EXPECT_FALSE(create->isTapEnabled());
  // Sent while the creation is still running; the single stored project below shows that it had no
  // effect.
  qvtest::click(create);
  ASSERT_TRUE(waitUntil([&] { return !router->gone.isEmpty(); }));
  EXPECT_FALSE(screen->isBusy());
  EXPECT_TRUE(create->isTapEnabled());
  // Lets the remaining queued work finish before the store is read.
  test::drainEvents();

  const std::vector<ProjectSummary> stored = test::await(repository->list());
  ASSERT_EQ(stored.size(), 1u) << "a second tap while creating does nothing";
  const ProjectSummary& made = stored.front();
  EXPECT_EQ(made.name(), u"walk_32"_s);
  EXPECT_EQ(made.kind(), ProjectKind::animation);
  // The page opened next is addressed by the new project's id, so it must be the one that was
  // stored.
  EXPECT_EQ(router->gone, QStringList{Locations::editorLoading(made.id())});

  // Read back from disk, so the checks cover what was really written and not the document in
  // memory.
  QFile file(root + u"/"_s + projectFile(made.id()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The view only points into bytes, which therefore has to stay alive during decoding.
  const PixelDocumentPtr reopened =
      Qvl::decode(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
  EXPECT_EQ(reopened->width, 32);
  EXPECT_EQ(reopened->height, 32);
  EXPECT_EQ(reopened->palette->name(), "Sweetie 16");
  // The page's summary counts 32 frames over four directions, but the new project holds only the
  // eight of walk_down.
  ASSERT_EQ(reopened->frameCount(), 8);
  for (const FramePtr& frame : reopened->frames) EXPECT_EQ(frame->tag, std::string("walk_down"));
  ASSERT_EQ(reopened->layerCount(), 4);
  // Layers count from 0, so index 3 is the last of the four.
  const LayerPtr& guide = reopened->layers()[3];
  EXPECT_EQ(guide->name, "Hướng dẫn");
  EXPECT_TRUE(guide->locked);
  EXPECT_DOUBLE_EQ(guide->opacity, 0.5);
  // The guide of each frame came through: the ground line on row 30 and a figure that moves.
  EXPECT_NE(reopened->buffer(0, 3)->get(0, 30), 0u);
  // buffer takes the frame first and then the layer: the same pixel is compared in frames 0 and 2,
  // and a still figure would give equal values.
  EXPECT_NE(reopened->buffer(0, 3)->get(16, 30), reopened->buffer(2, 3)->get(16, 30));
}

TEST_F(TemplateDetailTest, AFailedCreationShowsAToastAndEscapeGoesBack) {
  // Comes before open, which would otherwise start the default container.
  startContainer(std::make_shared<NoRoomStore>());
  TemplateDetailScreen* screen = open();
  tap(screen, ScreenIds::navKey(ScreenIds::kMain));
  ASSERT_TRUE(waitUntil([&] { return toast(screen) == kCreateFailurePrefix + u"Ổ đĩa đã đầy"_s; }));
  // A failure must end the busy state as well, and it leaves the user on this page.
  EXPECT_FALSE(screen->isBusy());
  EXPECT_TRUE(router->gone.isEmpty());
  // Key presses go to the focused widget, so the screen takes the focus before Escape is sent.
  screen->setFocus();
  qvtest::pressKey(screen, Qt::Key_Escape);
  EXPECT_EQ(router->gone, QStringList{Locations::of(ScreenIds::kLibrary)});
  tap(screen, ScreenIds::navKey(ScreenIds::kLibrary));
  // The router's list isn't cleared in between, so the tap on the library entry adds a second
  // visit to the one from Escape.
  EXPECT_EQ(router->gone.size(), 2);
}

}  // namespace template_detail_screen_test
}  // namespace quorvel
