// The library frame: its navigation table as data and through real clicks in each window class, the
// local-status note and the sync card at the sidebar's foot, and the compact status of the rails.
#include <gtest/gtest.h>

#include "app/src/screens/library/library_body.h"
#include "app/src/screens/library/library_destinations.h"
#include "app/src/screens/library/library_shell.h"
#include "app/src/screens/library/local_status.h"
#include "app/src/screens/library/sync_card.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/startup_doubles.h"
#include "design/tests/support/widget_harness.h"
#include "design/src/widgets/qv_adaptive_scaffold.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/src/widgets/qv_progress_bar.h"
#include "design/src/widgets/qv_tap_area.h"
#include "app/src/routing/screen_ids.h"

namespace quorvel {
namespace library_shell_test {

using namespace Qt::StringLiterals;
using test::drainEvents;

class EmptyBodyForTest : public LibraryBody {
 public:
  void setBodyInfo(const QvBodyInfo& info) override { last = info; }
  std::optional<QvBodyInfo> last;
};

class LibraryFrame : public ::testing::Test {
 protected:
  // A second call replaces `frame` and destroys the earlier shell, so pointers taken from the
  // first one must not be used afterwards.
  LibraryShell* showFrame(QSize size, std::optional<SyncCard::Content> sync = std::nullopt) {
    frame = std::make_unique<LibraryShell>(router, ScreenIds::kGallery, std::move(sync));
    body = new EmptyBodyForTest;
    frame->setBody(body);
    frame->resize(size);
    // `EXPECT_` and not `ASSERT_`, because GoogleTest's fatal assertions can only be used in
    // functions that return void.
    EXPECT_TRUE(qvtest::showWindow(frame.get()));
    drainEvents();
    return frame.get();
  }

  // Declared before `frame`, and members are destroyed in reverse order, so this reference to the
  // router lasts until the shell is gone.
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<LibraryShell> frame;
  EmptyBodyForTest* body = nullptr;
};

TEST(LibraryDestinationsTable, LeadsToTheRegistryRoutesAndTheTrash) {
  // Ids are matched with their case: `trash` has a route while `Trash` has none. Unknown and empty
  // ids give an empty optional instead of some default location.
  const std::pair<QString, std::optional<QString>> cases[] = {
      {u"Gallery"_s, u"/gallery"_s},       {u"Palette"_s, u"/palette"_s},       {u"Library"_s, u"/library"_s},
      {u"TileKinds"_s, u"/tile-kinds"_s},  {u"PixelFont"_s, u"/pixel-font"_s}, {u"NineSlice"_s, u"/nine-slice"_s},
      {u"AppIcon"_s, u"/app-icon"_s},      {u"Atlas"_s, u"/atlas"_s},           {u"trash"_s, u"/trash"_s},
      {u"Pencil"_s, u"/pencil"_s},         {u"Import"_s, u"/import"_s},         {u"Nowhere"_s, std::nullopt},
      {u""_s, std::nullopt},               {u"Trash"_s, std::nullopt},
  };
  for (const auto& [id, location] : cases) EXPECT_EQ(LibraryDestinations::locationOf(id), location) << id.toStdString();

  // Every destination of the frame leads somewhere.
  const QvScaffoldConfig config = LibraryDestinations::config();
  for (const auto* group : {&config.items, &config.sectionItems, &config.extraItems, &config.bottomItems}) {
    for (const QvNavItem& item : *group) EXPECT_TRUE(LibraryDestinations::locationOf(item.id)) << item.id.toStdString();
  }
  EXPECT_EQ(config.sectionTitle, u"Công cụ game"_s);
  // The loop above would also pass over empty groups. The fixed total makes a destination that is
  // dropped or added show up here.
  EXPECT_EQ(config.items.size() + config.sectionItems.size() + config.extraItems.size() + config.bottomItems.size(), 10u);
}

TEST_F(LibraryFrame, SidebarEntriesNavigateAndAnUnknownIdDoesNothing) {
  showFrame({1366, 1024});
  // The window class decides which navigation is built, so the test stops here if it is the wrong
  // one, before looking for sidebar keys.
  ASSERT_EQ(frame->scaffold()->shownLayout(), QvLayout::large);
  for (const char* key : {"nav-Pencil", "nav-trash", "nav-PixelFont", "nav-Gallery"}) {
    QWidget* entry = qvtest::findByKey(frame->scaffold()->navigation(), QString::fromLatin1(key));
    ASSERT_TRUE(entry) << key;
    qvtest::click(entry);
  }
  EXPECT_EQ(router->gone, (QStringList{u"/pencil"_s, u"/trash"_s, u"/pixel-font"_s, u"/gallery"_s}));
  // An id without a route must leave the router untouched: the record still holds the four clicks
  // and nothing more.
  LibraryShell::go(*router, u"Nowhere"_s);
  EXPECT_EQ(router->gone.size(), 4);
  ASSERT_TRUE(body->last);
  EXPECT_EQ(body->last->layout(), QvLayout::large);
}

TEST_F(LibraryFrame, RailMenuHoldsTheToolsAndTheTrash) {
  showFrame({1000, 800});
  ASSERT_EQ(frame->scaffold()->shownLayout(), QvLayout::expanded);
  // The pencil has its own entry on the rail, but the trash is reached through the menu, whose
  // entries carry the prefix `menu-` instead of `nav-`.
  qvtest::click(qvtest::findByKey(frame->scaffold()->navigation(), u"nav-Pencil"_s));
  // The rail's entry that opens the menu of the tools and the trash, labelled with the group title.
  QWidget* more = qvtest::findByKey(frame->scaffold()->navigation(), u"nav-__more"_s);
  ASSERT_TRUE(more);
  qvtest::click(more);
  // Asked for only after the click, since the menu has to be open before its entries can be
  // searched.
  QvOverflowMenu* menu = frame->scaffold()->openMenu();
  ASSERT_TRUE(menu);
  QWidget* trash = qvtest::findByKey(menu, u"menu-trash"_s);
  ASSERT_TRUE(trash);
  qvtest::click(trash);
  EXPECT_EQ(router->gone, (QStringList{u"/pencil"_s, u"/trash"_s}));
}

TEST_F(LibraryFrame, SidebarFootShowsTheLocalStatusOrTheSyncCard) {
  showFrame({1366, 1024});
  // Looks for the status that is visible, as the frame may hold hidden ones too. It reads `frame`
  // at each call, so it keeps working after `showFrame()` has replaced the shell.
  const auto shownStatus = [&]() -> LocalStatus* {
    for (LocalStatus* s : frame->findChildren<LocalStatus*>()) {
      if (s->isVisible()) return s;
    }
    return nullptr;
  };
  ASSERT_TRUE(shownStatus());
  EXPECT_FALSE(shownStatus()->isCompact());
  EXPECT_EQ(frame->syncCard(), nullptr);

  showFrame({1366, 1024}, SyncCard::Content{u"Đang đồng bộ"_s, 5, 12, u"1.8 MB"_s});
  SyncCard* sync = frame->syncCard();
  ASSERT_TRUE(sync);
  EXPECT_TRUE(sync->isVisible());
  EXPECT_EQ(shownStatus(), nullptr);
  EXPECT_EQ(sync->countText(), u"5 / 12 tệp · 1.8 MB"_s);
  EXPECT_NEAR(sync->fraction(), 0.4167, 1e-4);
  // 5 of 12 is about 0.4167. The fallback of −1 lies outside the range of a fraction, so a bar
  // without a value fails the check instead of reading an empty optional.
  EXPECT_NEAR(sync->bar()->shownValue().value_or(-1), 5.0 / 12, 1e-9);
  EXPECT_EQ(sync->bar()->accessibleName(), u"Đang đồng bộ"_s);
  EXPECT_EQ(SyncCard(SyncCard::Content{u"x"_s, 0, 0, u""_s}).fraction(), 0.0) << "nothing to sync is no division by zero";

  // The rails show only the dot, with its words as the tooltip; the sync card stays with the sidebar.
  frame->resize(700, 800);
  drainEvents();
  ASSERT_EQ(frame->scaffold()->shownLayout(), QvLayout::medium);
  LocalStatus* rail = shownStatus();
  ASSERT_TRUE(rail);
  EXPECT_TRUE(rail->isCompact());
  EXPECT_EQ(rail->toolTip(), u"Đã lưu trên máy"_s);
  EXPECT_FALSE(sync->isVisible());
}

}  // namespace library_shell_test
}  // namespace quorvel
