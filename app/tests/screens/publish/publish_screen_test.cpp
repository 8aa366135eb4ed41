// The publish page over the seeded community back-end: the hint through its states (confirmation, name,
// ready, sending with its percentage, a failed send), the four-tag limit and the preview's meta line,
// the progress seen while sending, the badges of a public and a link share, "again" choosing the next
// palette and wrapping to the first, the sent palette listed by the library as "Của bạn", Escape back
// to the library, the dialog's width on both sides of 760 px, and screenshots.
#include "app/src/screens/publish/publish_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/src/data/backend_providers.h"
#include "app/src/data/community/fake_community_repository.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/publish/publish_parts.h"
#include "app/src/screens/publish/publish_view.h"
#include "app/tests/screens/gallery/gallery_fixture.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_text_field.h"

namespace quorvel {
namespace publish_screen_test {

using namespace Qt::StringLiterals;

// The seeded back-end that lets the test look at the page at every progress report, or fails sends.
class WatchedPublish : public FakeCommunityRepository {
 public:
  // A set failure ends the send before the seeded back-end is called, so neither the page nor
  // watch gets a progress report. The error travels inside the returned future instead of being
  // thrown at the caller.
  Future<PublishedPalette> publishPalette(const PublishRequest& request, const std::function<void(int)>& onProgress) override {
    if (failure) return failedFuture<PublishedPalette>(std::make_exception_ptr(std::runtime_error(failure->toStdString())));
    return FakeCommunityRepository::publishPalette(request, [&](int percent) {
      // The page is told first, so that watch sees the hint and button already updated for this
      // percentage.
      onProgress(percent);
      if (watch) watch(percent);
    });
  }
  // Optional: while it is empty, reports go to the page alone. It stays in place for later sends
  // too.
  std::function<void(int)> watch;
  // While this holds a text every send fails with it; resetting it lets the next send through.
  std::optional<QString> failure;
};

// Adds the watched back-end to the library pages fixture and opens publish screens on it. The
// container and the test share one back-end object, so setting watch or failure takes effect
// whether it is done before or after open().
class PublishTest : public test::LibraryPagesTest {
 protected:
  PublishScreen* open(QSize size = {1366, 1024}) {
    // Built on the first call only. Later calls in the same test put a new screen on the same
    // container, and so on the same router, repository and back-end.
    if (!container) {
      repository = std::shared_ptr<ProjectRepository>(startRepository());
      container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
          routerProvider.overrideWithValue(router), projectRepositoryProvider.overrideWithValue(repository),
          communityRepositoryProvider.overrideWithValue(std::static_pointer_cast<CommunityRepository>(backEnd))});
    }
    auto* screen = new PublishScreen(*container);
    show(screen, size);
    test::drainEvents();
    return screen;
  }
  // Replaces the whole name through key events, as a user would; an empty text leaves the field
  // cleared.
  static void typeName(PublishScreen* screen, const QString& text) {
    QLineEdit* edit = screen->view()->nameField()->editor();
    edit->setFocus();
    edit->selectAll();
    qvtest::pressKey(edit, Qt::Key_Backspace);
    // The line edit inserts the event's text, so letters such as "ừ" need no key code of their
    // own.
    for (const QChar c : text) qvtest::pressKey(edit, Qt::Key_unknown, Qt::NoModifier, QString(c));
    test::drainEvents();
  }
  // Gives false for an area that is absent or has no toggle state, as well as for one that is
  // switched off.
  static bool toggled(QWidget* screen, const QString& key) {
    auto* area = shown<QvTapArea>(screen, key);
    return area && area->toggled().value_or(false);
  }
  // Needs the form on show, with its submit area present.
  static bool canSend(QWidget* screen) { return shown<QvTapArea>(screen, u"publish-submit"_s)->isTapEnabled(); }

  std::shared_ptr<WatchedPublish> backEnd = std::make_shared<WatchedPublish>();
};

TEST_F(PublishTest, TheHintWalksThroughConfirmationNameAndReady) {
  PublishScreen* screen = open();
  PublishView* view = screen->view();
  EXPECT_EQ(view->nameField()->editor()->text(), u"Rừng sâu 8"_s);
  EXPECT_TRUE(toggled(screen, u"tag-tự nhiên"_s));
  EXPECT_TRUE(toggled(screen, u"tag-fantasy"_s));
  // Comparing with a filled optional makes an area without any selected state fail too, not just
  // an unselected one.
  EXPECT_EQ(shown<QvTapArea>(screen, u"mine-forest_game"_s)->selected(), std::optional<bool>(true));
  EXPECT_EQ(view->hintText(), u"Đánh dấu xác nhận để chia sẻ"_s);
  EXPECT_FALSE(canSend(screen));
  EXPECT_EQ(view->previewTitle(), u"Rừng sâu 8"_s);
  // The meta is the colour count, one tag and the licence. Two tags are on here, yet only the
  // first, "tự nhiên", appears.
  EXPECT_EQ(view->previewMeta(), u"8 màu · tự nhiên · CC0"_s);

  tap(screen, u"publish-owns"_s);
  EXPECT_TRUE(toggled(screen, u"publish-owns"_s));
  EXPECT_EQ(view->hintText(), u"Sẵn sàng chia sẻ"_s);
  EXPECT_TRUE(canSend(screen));
  test::saveShot(screen, u"publish_ready.png"_s);

  // A cleared or blank name: the hint asks for one, the preview keeps the palette's name.
  for (const QString& name : {QString(), u"   "_s}) {
    typeName(screen, name);
    // The size tells the two passes apart on failure: 0 for the cleared name, 3 for the spaces.
    EXPECT_EQ(view->hintText(), u"Cần đặt tên bảng màu"_s) << name.size();
    EXPECT_FALSE(canSend(screen));
    EXPECT_EQ(view->previewTitle(), u"Rừng sâu 8"_s);
  }
  typeName(screen, u"Rừng đêm"_s);
  EXPECT_EQ(view->previewTitle(), u"Rừng đêm"_s);
  EXPECT_TRUE(view->nameField()->editor()->hasFocus()) << "typing keeps the focus";
  // Ready again without another tap on the confirmation, which the blank names did not clear.
  EXPECT_EQ(view->hintText(), u"Sẵn sàng chia sẻ"_s);
  // Picking a palette replaces the typed name.
  tap(screen, u"mine-lua_trai"_s);
  EXPECT_EQ(view->nameField()->editor()->text(), u"Lửa trại 6"_s);
  // Only the count changes, from 8 to 6; the chosen tag and licence carry over to the new palette.
  EXPECT_EQ(view->previewMeta(), u"6 màu · tự nhiên · CC0"_s);
  EXPECT_EQ(shown<QvTapArea>(screen, u"mine-forest_game"_s)->selected(), std::optional<bool>(false));
  // The licence names the meta's last part; the description stays as typed.
  choose(screen, u"publish-license"_s, 1);
  EXPECT_EQ(view->previewMeta(), u"6 màu · tự nhiên · CC BY 4.0"_s);
  view->descriptionField()->setPlainText(u"Cho game rừng"_s);
  tap(screen, u"mine-forest_game"_s);
  EXPECT_EQ(view->descriptionField()->toPlainText(), u"Cho game rừng"_s);
}

TEST_F(PublishTest, AFifthTagIsRefusedAndNoTagsShowInTheMeta) {
  PublishScreen* screen = open();
  tap(screen, u"tag-retro"_s);
  tap(screen, u"tag-ấm"_s);
  // The tags keep the order in which they were chosen, after the two preset ones. The outer
  // parentheses stop the macro from splitting the braced list at its commas.
  EXPECT_EQ(screen->tags(), (QStringList{u"tự nhiên"_s, u"fantasy"_s, u"retro"_s, u"ấm"_s}));
  tap(screen, u"tag-sci-fi"_s);
  EXPECT_EQ(screen->tags().size(), 4) << "a fifth tag changes nothing";
  EXPECT_FALSE(toggled(screen, u"tag-sci-fi"_s));
  tap(screen, u"publish-owns"_s);
  EXPECT_EQ(screen->view()->hintText(), u"Sẵn sàng chia sẻ"_s) << "four tags pass";
  test::saveShot(screen, u"publish_four_tags.png"_s);
  // A second tap takes a tag off again, so tapping all four empties the list.
  for (const QString& tag : {u"tự nhiên"_s, u"fantasy"_s, u"retro"_s, u"ấm"_s}) tap(screen, u"tag-"_s + tag);
  EXPECT_TRUE(screen->tags().isEmpty());
  EXPECT_EQ(screen->view()->previewMeta(), u"8 màu · chưa có thẻ · CC0"_s);
  tap(screen, u"tag-sci-fi"_s);
  // Dropping below the limit makes the tag that was refused earlier selectable.
  EXPECT_EQ(screen->view()->previewMeta(), u"8 màu · sci-fi · CC0"_s);
}

TEST_F(PublishTest, SendingShowsProgressThenTheBadgeAndAgainWrapsThroughThePalettes) {
  PublishScreen* screen = open();
  std::vector<QString> hints;
  std::vector<QString> labels;
  bool sendableWhileSending = false;
  backEnd->watch = [&](int) {
    hints.push_back(screen->view()->hintText());
    labels.push_back(screen->view()->submit()->label());
    // Accumulates over all reports, so a button enabled during even one of them is still caught at
    // the end.
    sendableWhileSending = sendableWhileSending || screen->view()->submit()->isTapEnabled();
  };
  tap(screen, u"publish-owns"_s);
  tap(screen, u"publish-submit"_s);
  // Eleven reports run from 0 to 100 in steps of ten, which puts 50% at index 5. Fatal, because
  // the lines below index into the list; checked before the second send, which adds its own
  // reports.
  ASSERT_EQ(hints.size(), 11u);
  EXPECT_EQ(hints.front(), u"Đang tải lên… 0%"_s);
  EXPECT_EQ(hints[5], u"Đang tải lên… 50%"_s);
  EXPECT_EQ(hints.back(), u"Đang tải lên… 100%"_s);
  EXPECT_EQ(labels.front(), u"Đang gửi…"_s);
  EXPECT_FALSE(sendableWhileSending);
  // The last progress report comes before the page has switched to its finished state, so the
  // badge has to be waited for.
  ASSERT_TRUE(test::waitUntil([&] { return shown(screen, u"publish-badge"_s) != nullptr; }));
  EXPECT_EQ(static_cast<PublishBadge*>(shown(screen, u"publish-badge"_s))->text(), u"đang chờ duyệt"_s);
  EXPECT_EQ(shown<QvStyledText>(screen, u"publish-done-title"_s)->text(), u"Đã gửi “Rừng sâu 8”"_s);
  EXPECT_FALSE(screen->progress().has_value());
  // The note wraps within 480 px and gets the height of all its lines.
  test::drainEvents();
  auto* note = shown<QvStyledText>(screen, u"publish-done-note"_s);
  ASSERT_TRUE(note);
  EXPECT_LE(note->width(), 480);
  // One line would measure about one line height and two lines about twice that, so exceeding 1.5
  // proves that the text wrapped.
  EXPECT_GT(note->heightForWidth(note->width()), QvType::body().lineHeightPx() * 1.5);
  EXPECT_GE(note->height(), note->heightForWidth(note->width()));
  test::saveShot(screen, u"publish_done.png"_s);

  // The library lists the sent palette as the user's own.
  const std::vector<LibraryPalette> listed =
      test::await(backEnd->libraryPalettes(QString(), PaletteSizeFilter::all, u"Tất cả"_s));
  const auto sent = std::find_if(listed.begin(), listed.end(), [](const LibraryPalette& p) { return p.name == u"Rừng sâu 8"_s; });
  // Fatal, because the iterator is dereferenced next.
  ASSERT_NE(sent, listed.end());
  EXPECT_EQ(sent->source, u"Của bạn"_s);
  EXPECT_TRUE(sent->meta().endsWith(u"của bạn"_s));

  // Again: the next palette, the confirmation cleared, the tags kept; then a link share.
  tap(screen, u"publish-again"_s);
  EXPECT_EQ(screen->view()->nameField()->editor()->text(), u"Lửa trại 6"_s);
  EXPECT_FALSE(toggled(screen, u"publish-owns"_s));
  EXPECT_EQ(screen->tags(), (QStringList{u"tự nhiên"_s, u"fantasy"_s}));
  EXPECT_EQ(screen->view()->hintText(), u"Đánh dấu xác nhận để chia sẻ"_s);
  choose(screen, u"publish-visibility"_s, 1);
  // "Again" cleared the confirmation, so it must be given anew before the second send.
  tap(screen, u"publish-owns"_s);
  tap(screen, u"publish-submit"_s);
  ASSERT_TRUE(test::waitUntil([&] { return shown(screen, u"publish-badge"_s) != nullptr; }));
  EXPECT_EQ(static_cast<PublishBadge*>(shown(screen, u"publish-badge"_s))->text(), u"chia sẻ qua link"_s);
  EXPECT_EQ(shown<QvStyledText>(screen, u"publish-done-title"_s)->text(), u"Đã gửi “Lửa trại 6”"_s);
  tap(screen, u"publish-again"_s);
  // Two palettes make the cycle: "Rừng sâu 8", then "Lửa trại 6", then the first again.
  EXPECT_EQ(screen->view()->nameField()->editor()->text(), u"Rừng sâu 8"_s) << "wraps to the first";
  EXPECT_EQ(shown<QvTapArea>(screen, u"mine-forest_game"_s)->selected(), std::optional<bool>(true));

  tap(screen, ScreenIds::navKey(ScreenIds::kLibrary));
  // Comparing the whole list also shows that neither the sends nor "again" navigated anywhere.
  EXPECT_EQ(router->gone, QStringList{Locations::of(ScreenIds::kLibrary)});
}

TEST_F(PublishTest, AFailedSendShowsItsTextInTheHintAndEscapeCloses) {
  backEnd->failure = u"Mất kết nối"_s;
  PublishScreen* screen = open();
  tap(screen, u"publish-owns"_s);
  tap(screen, u"publish-submit"_s);
  ASSERT_TRUE(test::waitUntil([&] { return screen->view()->hintText() == PublishScreen::kSendFailurePrefix + u"Mất kết nối"_s; }));
  // The confirmation and name survive the failure, so the same form can be sent again at once.
  EXPECT_TRUE(canSend(screen)) << "back to editing";
  EXPECT_FALSE(shown(screen, u"publish-badge"_s));
  test::saveShot(screen, u"publish_failed.png"_s);
  backEnd->failure.reset();
  tap(screen, u"publish-submit"_s);
  ASSERT_TRUE(test::waitUntil([&] { return shown(screen, u"publish-badge"_s) != nullptr; }));

  // Takes the focus off the form's fields, so that Escape is handled by the screen itself.
  screen->setFocus();
  qvtest::pressKey(screen, Qt::Key_Escape);
  EXPECT_EQ(router->gone, QStringList{Locations::of(ScreenIds::kLibrary)});
}

TEST_F(PublishTest, TheDialogIsSideBySideFrom760AndStackedBelow) {
  struct Case {
    int width;
    PublishView::Arrangement arrangement;
    int dialog;
  };
  // The expected widths leave 64 px around the wide dialog (760 − 64 = 696) and 24 px around the
  // narrow one (759 − 24 = 735), so one pixel less of window gives a wider dialog. At 1366 the
  // same 64 px would allow 1302, but the dialog stops at 1040.
  for (const Case& c : {Case{760, PublishView::Arrangement::wide, 696}, Case{759, PublishView::Arrangement::narrow, 735},
                        Case{1366, PublishView::Arrangement::wide, 1040}}) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(PublishView::dialogWidth(c.width), c.dialog);
    PublishScreen* screen = open({c.width, 1100});
    EXPECT_EQ(screen->view()->arrangement(), c.arrangement);
    // Line by line this repeats the number from dialogWidth() on the laid-out widget, so the
    // calculation and the real layout must agree.
    EXPECT_EQ(screen->view()->dialog()->width(), c.dialog);
    // Above the dialog the dimmed library shows through the scroll area, not the window's light palette.
    EXPECT_LT(qGray(qvtest::pixelAt(screen->view(), {3, 3}).rgb()), 96);
    test::saveShot(screen, u"publish_"_s + QString::number(c.width) + u".png"_s);
  }
  EXPECT_EQ(PublishBackdrop::columnsFor(1366), 4);
  EXPECT_EQ(PublishBackdrop::columnsFor(700), 1);
}

}  // namespace publish_screen_test
}  // namespace quorvel
