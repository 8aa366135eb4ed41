// The community project page over the seeded back-end: the default project and its licence, the
// not-found caption, the preview stepping only per 180 ms of play on a manual frame clock at 60 and
// 144 Hz, Space pausing it, tags restarting it, the share link on the clipboard (before and after a
// load), the own listing's "Mở trong trình vẽ", owned and free projects' blocks, the tip's checkout,
// Escape, and the compact bar. Screenshots go to the build folder.
#include "app/src/screens/community/project_page_screen.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/routing/router.h"
#include "app/src/screens/community/community_blocks.h"
#include "app/src/screens/community/project_page_view.h"
#include "app/tests/screens/community/community_doubles.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/manual_frame_clock.h"
#include "app/tests/support/startup_doubles.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace project_page_screen_test {

using namespace Qt::StringLiterals;
using test::drainEvents;

class ProjectPageTest : public ::testing::Test, protected test::CommunityProviders {
 protected:
  void SetUp() override { buildContainer(); }
  void TearDown() override {
    delete screen;
    drainEvents();
  }
  ProjectPageScreen* open(const QString& id, QSize size = {1366, 900}) {
    delete screen;
    screen = new ProjectPageScreen(*container, id, frames);
    screen->resize(size);
    EXPECT_TRUE(qvtest::showWindow(screen));
    drainEvents();
    return screen;
  }
  QString chip() const { return screen->view()->preview() ? screen->view()->preview()->chip() : QString(); }
  QString label(const QString& key) const {
    auto* button = qvtest::findByKey<QvButton>(screen, key);
    return button ? button->label() : QString();
  }
  void clickKey(const QString& key) {
    QWidget* target = qvtest::findByKey(screen, key);
    ASSERT_NE(target, nullptr) << key.toStdString();
    qvtest::click(target);
    drainEvents();
  }

  // One display frame ms milliseconds after the last.
  void advanceMs(int ms) { frames->advance(std::int64_t{ms} * 1000); }

  std::shared_ptr<test::ManualFrameClock> frames = std::make_shared<test::ManualFrameClock>();
  ProjectPageScreen* screen = nullptr;
};

TEST_F(ProjectPageTest, TheKnightSetWithItsFirstTagAndCommercialLicence) {
  open(u"hiep-si"_s);
  ASSERT_TRUE(screen->project());
  EXPECT_EQ(chip(), u"idle · 1/4"_s);
  EXPECT_EQ(screen->licenseId(), u"com"_s);
  EXPECT_EQ(label(u"nav-Checkout"_s), u"Mua · 149.000 ₫"_s);
  EXPECT_EQ(label(u"nav-Main"_s), u"Xem thử trong trình vẽ"_s);  // paid, not owned
  EXPECT_EQ(label(u"project-follow"_s), u"Đang theo dõi"_s);
  EXPECT_EQ(screen->view()->arrangement(), ProjectPageView::Arrangement::wide);
  clickKey(u"license-per"_s);
  EXPECT_EQ(label(u"nav-Checkout"_s), u"Mua · 49.000 ₫"_s);
  clickKey(u"nav-Checkout"_s);
  EXPECT_EQ(router->gone.last(), u"/checkout?id=hiep-si&license=per"_s);
  EXPECT_TRUE(qvtest::saveGrab(screen, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/project_page_wide.png")));
}

TEST_F(ProjectPageTest, AnUnknownIdShowsNotFoundAndNoPreview) {
  open(u"khong-co"_s);
  EXPECT_FALSE(screen->project());
  EXPECT_EQ(screen->view()->preview(), nullptr);
  auto* caption = qvtest::findByKey<QvStyledText>(screen, u"project-empty"_s);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), u"Không tìm thấy dự án"_s);
  EXPECT_FALSE(screen->ticking());
  EXPECT_EQ(frames->liveTickers(), 0);
}

// Advances display frames of the pattern's lengths until the preview steps; the milliseconds played.
int playUntilStep(test::ManualFrameClock& clock, const ProjectPageScreen& screen, const std::vector<int>& pattern) {
  const int start = screen.playback().frame();
  int played = 0;
  for (size_t i = 0; screen.playback().frame() == start && played < 1000; ++i) {
    const int ms = pattern[i % pattern.size()];
    clock.advance(std::int64_t{ms} * 1000);
    played += ms;
  }
  return played;
}

TEST_F(ProjectPageTest, PreviewStepsPer180MsOfPlayAt60And144HzAndSpacePauses) {
  // Display frames of a 60 Hz and a 144 Hz screen on a whole-millisecond clock.
  struct Case {
    const char* name;
    std::vector<int> pattern;
    int longest;
  };
  const Case cases[] = {{"60 Hz", {17, 17, 16}, 17}, {"144 Hz", {7, 7, 7, 7, 6, 7, 7, 7, 6}, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(u"hiep-si"_s);
    ASSERT_TRUE(screen->ticking());
    ASSERT_EQ(frames->liveTickers(), 1);
    advanceMs(0);
    // The step comes with the first display frame by which 180 ms of play have gathered.
    int played = playUntilStep(*frames, *screen, c.pattern);
    EXPECT_GE(played, 180);
    EXPECT_LT(played, 180 + c.longest);
    EXPECT_EQ(chip(), u"idle · 2/4"_s);
    // Space pauses: a second goes by and the chip keeps its frame.
    QTest::keyClick(screen, Qt::Key_Space);
    EXPECT_FALSE(screen->playback().playing());
    EXPECT_EQ(label(u"project-play"_s), u"Phát"_s);
    for (int k = 0; k < 60; ++k) advanceMs(17);
    EXPECT_EQ(chip(), u"idle · 2/4"_s);
    // Resuming continues from there: the paused second does not count.
    QTest::keyClick(screen, Qt::Key_Space);
    EXPECT_EQ(label(u"project-play"_s), u"Dừng"_s);
    played = playUntilStep(*frames, *screen, c.pattern);
    EXPECT_GE(played, 180);
    EXPECT_LT(played, 180 + c.longest);
    EXPECT_EQ(chip(), u"idle · 3/4"_s);
    delete screen;
    screen = nullptr;
    EXPECT_EQ(frames->liveTickers(), 0);  // the ticker goes with the page
  }
}

TEST_F(ProjectPageTest, PickingATagRestartsAtItsFirstFrame) {
  open(u"hiep-si"_s);
  advanceMs(0);
  advanceMs(200);
  EXPECT_EQ(chip(), u"idle · 2/4"_s);
  clickKey(u"tag-walk"_s);
  EXPECT_EQ(screen->tag(), u"walk"_s);
  EXPECT_EQ(chip(), u"walk · 1/4"_s);
  advanceMs(100);
  EXPECT_EQ(chip(), u"walk · 1/4"_s);
  advanceMs(80);
  EXPECT_EQ(chip(), u"walk · 2/4"_s);
}

// A back-end whose answer to the project's id the test gives back by hand.
class HeldProject : public test::ScriptedCommunity {
 public:
  Future<std::optional<CommunityProject>> byId(const QString& id) override {
    answer = ScriptedCommunity::byId(id).result();
    return promise.future();
  }
  std::optional<CommunityProject> answer;
  Promise<std::optional<CommunityProject>> promise;
};

TEST_F(ProjectPageTest, ShareLinkGoesToTheClipboardBeforeAndAfterTheLoad) {
  const auto held = std::make_shared<HeldProject>();
  backend = held;
  SetUp();
  screen = new ProjectPageScreen(*container, u"hiep-si"_s);
  screen->shareLink();  // before the load's answer has come
  EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(u"/c/"_s));
  held->promise.resolve(held->answer);
  drainEvents();
  screen->resize(1366, 900);
  ASSERT_TRUE(qvtest::showWindow(screen));
  drainEvents();
  clickKey(u"project-share"_s);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), ProjectPageScreen::kShareBase + u"/c/hiep-si"_s);
  auto* notice = qvtest::findByKey<NoticeBanner>(screen, u"project-notice"_s);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text(), u"Đã chép link dự án"_s);
  clickKey(u"project-report"_s);
  EXPECT_EQ(notice->text(), u"Đã gửi báo cáo cho kiểm duyệt (mô phỏng)"_s);
}

TEST_F(ProjectPageTest, TheOwnListingOpensInTheEditorInsteadOfBuying) {
  open(u"knight-idle"_s);
  ASSERT_TRUE(screen->project() && screen->project()->mine);
  EXPECT_EQ(qvtest::findByKey(screen, u"nav-Checkout"_s), nullptr);
  EXPECT_EQ(qvtest::findByKey(screen, u"project-follow"_s), nullptr);
  const QList<QvButton*> opens = qvtest::findAllByKey<QvButton>(screen, u"nav-Main"_s);
  ASSERT_EQ(opens.size(), 1);  // no "Xem thử" in the top bar
  EXPECT_EQ(opens[0]->label(), u"Mở trong trình vẽ"_s);
  EXPECT_TRUE(qvtest::saveGrab(screen, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/project_page_own.png")));
}

TEST_F(ProjectPageTest, OwnedPaidAndFreeProjectsShowTheirBlocks) {
  open(u"vat-pham-rpg"_s);
  EXPECT_EQ(label(u"nav-Checkout"_s), u"Mua thêm giấy phép · 237.000 ₫"_s);
  const QList<QvButton*> opens = qvtest::findAllByKey<QvButton>(screen, u"nav-Main"_s);
  ASSERT_EQ(opens.size(), 1);
  EXPECT_EQ(opens[0]->label(), u"Đã mua · mở trong trình vẽ"_s);

  open(u"binh-mau"_s);
  EXPECT_EQ(label(u"project-download"_s), u"Đã tải · tải lại"_s);
  open(u"hiep-si"_s);
  open(u"slime-4-mau"_s);
  EXPECT_EQ(label(u"nav-Checkout"_s), u"Ủng hộ tác giả (tuỳ ý)"_s);
  clickKey(u"project-download"_s);
  EXPECT_EQ(label(u"project-download"_s), u"Đã tải · tải lại"_s);
  EXPECT_EQ(screen->notice(), std::optional<QString>(u"Đã tải — gói nằm trong “Đã mua & tải”"_s));
  clickKey(u"nav-Checkout"_s);
  EXPECT_EQ(router->gone.last(), u"/checkout?id=slime-4-mau&license=tip"_s);
  QTest::keyClick(screen, Qt::Key_Escape);
  EXPECT_EQ(router->gone.last(), u"/community"_s);
  EXPECT_TRUE(qvtest::saveGrab(screen, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/project_page_free.png")));
}

TEST_F(ProjectPageTest, ACompactWindowStacksAndHasNoShareButton) {
  open(u"hiep-si"_s, {420, 900});
  EXPECT_EQ(screen->view()->arrangement(), ProjectPageView::Arrangement::column);
  EXPECT_EQ(qvtest::findByKey(screen, u"project-share"_s), nullptr);
  EXPECT_NE(qvtest::findByKey(screen, u"project-report"_s), nullptr);
  EXPECT_TRUE(qvtest::saveGrab(screen, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/project_page_compact.png")));
}

TEST(ProjectPreviewTest, PixelSizeFollowsTheWidth) {
  const std::pair<int, int> cases[] = {{10, 2}, {422, 20}, {600, 28}, {2000, 40}};
  for (const auto& [width, size] : cases) EXPECT_EQ(ProjectPreview::pixelSizeFor(width), size) << width;
}

// At each desktop size, read from the pixels: each received file's note sits on the middle of its row,
// level with the file's name.
TEST_F(ProjectPageTest, FileNotesSitOnTheMiddleOfTheirRowsAtDesktopSizes) {
  const QStringList files = {u"knight_sheet.png"_s, u"knight.qvl"_s, u"knight.json"_s, u"README.txt"_s};
  const QStringList notes = {u"512 × 192 px"_s, u"tệp gốc, đủ lớp"_s, u"Godot · Unity · Phaser"_s, u"hướng dẫn & giấy phép"_s};
  for (const QSize& size : test::kDesktopSizes) {
    SCOPED_TRACE(test::sizeName(size).toStdString());
    open(u"hiep-si"_s, size);
    int found = 0;
    for (QvStyledText* text : screen->findChildren<QvStyledText*>()) {
      QWidget* row = text->parentWidget();
      // A file's row: its name beside its note (the engine line repeats one note elsewhere).
      auto* name = row->findChild<QvElidedLine*>();
      if (!notes.contains(text->text()) || !name || !files.contains(name->text())) continue;
      ++found;
      test::bringIntoView(row);
      // The first and last rows meet the panel's border: read the note's box without its edge rows.
      const QRect ink = test::inkIn(qvtest::grabImage(screen), test::inWindow(text).adjusted(0, 2, 0, -2));
      ASSERT_FALSE(ink.isEmpty());
      const QRect box = test::inWindow(row);
      EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, (box.top() + box.bottom()) / 2.0, 3) << text->text().toStdString();
    }
    EXPECT_EQ(found, notes.size());
    EXPECT_TRUE(qvtest::saveGrab(screen, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/project_page_%1.png").arg(test::sizeName(size))));
  }
}

}  // namespace project_page_screen_test
}  // namespace quorvel
