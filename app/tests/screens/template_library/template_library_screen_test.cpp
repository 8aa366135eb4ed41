// The template library over the seeded community back-end and a real project store in a temporary
// documents folder: the tab a route names, the saved count, the featured collection hiding and coming
// back with the filters, the search on the canvas tab, the column counts, the parts card creating one
// project however often it is tapped (reopened from its file: ten layers, four groups, shared buffers,
// offsets, "walk"), a failed creation shown as a toast, and screenshots of every tab.
#include "app/src/screens/template_library/template_library_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

#include "app/src/data/backend_providers.h"
#include "app/src/data/community/fake_community_repository.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_editor/create_and_open.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/library/card_grid.h"
#include "app/src/screens/library/library_cards.h"
#include "app/tests/screens/gallery/gallery_fixture.h"
#include "app/tests/support/parts_document_checks.h"
#include "core/src/io/qvl.h"
#include "design/src/widgets/qv_search_field.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {
namespace template_library_screen_test {

using namespace Qt::StringLiterals;
using test::waitUntil;

// Creates nothing: every create fails as a full disk would.
class FullStore : public test::ScriptedProjects {
 public:
  Future<ProjectSummary> create(const NewProjectSpec&, std::shared_ptr<PixelDocument>) override {
    return failedFuture<ProjectSummary>(std::make_exception_ptr(std::runtime_error("Ổ đĩa đã đầy")));
  }
};

// The seeded back-end whose palette answers wait, while held, until the test releases them in any order.
class HeldPalettes : public FakeCommunityRepository {
 public:
  Future<std::vector<LibraryPalette>> libraryPalettes(const QString& query, PaletteSizeFilter size,
                                                      const QString& style) override {
    Future<std::vector<LibraryPalette>> answer = FakeCommunityRepository::libraryPalettes(query, size, style);
    if (!hold) return answer;
    Promise<std::vector<LibraryPalette>> later;
    held.push_back({later, answer.result()});
    return later.future();
  }
  void release(std::size_t i) { held.at(i).first.resolve(held.at(i).second); }

  bool hold = false;
  std::vector<std::pair<Promise<std::vector<LibraryPalette>>, std::vector<LibraryPalette>>> held;
};

class TemplateLibraryTest : public test::LibraryPagesTest {
 protected:
  TemplateLibraryScreen* open(const QMap<QString, QString>& query = {}, QSize size = {1366, 1024}) {
    if (!container) startContainer();
    auto* screen = new TemplateLibraryScreen(*container, query);
    ToastHost::install(screen);
    show(screen, size);
    return screen;
  }
  static QStringList cardKeys(TemplateLibraryScreen* screen) {
    QStringList keys;
    if (CardGrid* grid = screen->view()->grid()) {
      for (const auto& card : grid->cards()) {
        if (card && card->isVisibleTo(screen)) keys << card->objectName();
      }
    }
    return keys;
  }
  static void type(TemplateLibraryScreen* screen, const QString& text) {
    QLineEdit* edit = screen->view()->searchField()->editor();
    edit->setFocus();
    edit->selectAll();
    qvtest::pressKey(edit, Qt::Key_Backspace);
    for (const QChar c : text) qvtest::pressKey(edit, Qt::Key_unknown, Qt::NoModifier, QString(c));
    test::drainEvents();
  }
  static QString toast(QWidget* screen) {
    ToastHost* host = ToastHost::of(screen);
    return host && host->isShowing() ? host->message() : QString();
  }
};

TEST_F(TemplateLibraryTest, TheRouteNamesTheTabByItsExactValueName) {
  struct Case {
    QMap<QString, QString> query;
    LibraryTab tab;
  };
  const Case cases[] = {{{{u"tab"_s, u"anims"_s}}, LibraryTab::anims},
                        {{{u"tab"_s, u"Anims"_s}}, LibraryTab::palettes},
                        {{{u"tab"_s, u"x"_s}}, LibraryTab::palettes},
                        {{}, LibraryTab::palettes},
                        {{{u"tab"_s, u"tiles"_s}}, LibraryTab::tiles}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query.value(u"tab"_s).toStdString());
    TemplateLibraryScreen* screen = open(c.query);
    EXPECT_EQ(screen->tab(), c.tab);
    EXPECT_EQ(shown<QvTapArea>(screen, u"library-tab-"_s + LibraryTabs::name(c.tab))->selected(), std::optional<bool>(true));
    if (c.tab == LibraryTab::anims) {
      EXPECT_EQ(cardKeys(screen), (QStringList{u"anim-walk"_s, u"anim-run"_s, u"anim-jump"_s, u"anim-attack"_s,
                                              u"anim-idle"_s, u"anim-hit"_s}));
    }
  }
  // The seeded saved sets (two palettes, one brush) count three.
  TemplateLibraryScreen* screen = open();
  EXPECT_EQ(screen->savedCardText(), u"3 mẫu · dùng ngoại tuyến"_s);
  EXPECT_EQ(screen->railTooltip(), u"3 mẫu đã lưu"_s);
  // A brush added on its tab counts too.
  tap(screen, u"library-tab-brushes"_s);
  tap(screen, u"brush-dots"_s);
  EXPECT_EQ(screen->savedCardText(), u"4 mẫu · dùng ngoại tuyến"_s);
  EXPECT_EQ(shown<QvTapArea>(screen, u"brush-dots"_s)->toggled(), std::optional<bool>(true));
}

TEST_F(TemplateLibraryTest, TheFeaturedCollectionHidesWithAnyFilterAndReturnsWhenAllAreReset) {
  TemplateLibraryScreen* screen = open();
  ASSERT_TRUE(screen->view()->featured());
  ASSERT_TRUE(shown(screen, ScreenIds::navKey(ScreenIds::kPaletteDetail)));
  const auto featuredShown = [&] { return shown(screen, ScreenIds::navKey(ScreenIds::kPaletteDetail)) != nullptr; };

  tap(screen, u"size-small"_s);
  EXPECT_FALSE(featuredShown()) << "a size";
  tap(screen, u"size-all"_s);
  EXPECT_TRUE(featuredShown());
  tap(screen, u"style-Retro"_s);
  EXPECT_FALSE(featuredShown()) << "a style";
  tap(screen, u"style-Tất cả"_s);
  EXPECT_TRUE(featuredShown());
  type(screen, u"rừng"_s);
  EXPECT_FALSE(featuredShown()) << "a search text";
  type(screen, QString());
  EXPECT_TRUE(featuredShown());
  // Only the palettes the back-end admits are shown, each with its keys.
  type(screen, u"zzz"_s);
  EXPECT_TRUE(shown(screen, u"library-no-palettes"_s));
  type(screen, QString());
  EXPECT_FALSE(cardKeys(screen).isEmpty());
  for (const QString& key : cardKeys(screen)) EXPECT_TRUE(key.startsWith(u"palette-"_s)) << key.toStdString();
  test::saveShot(screen, u"template_library_palettes.png"_s);
}

// Built over a back-end whose answers are at hand, the page holds its content before the event loop has
// had a single turn, so its first paint shows the counts and the cards, not its loading state; answers
// that must still come leave that state in place until they do.
TEST_F(TemplateLibraryTest, AnswersAtHandAreShownByThePageAsItIsBuilt) {
  struct Case {
    const char* what;
    bool palettesHeld;
  };
  repository = std::shared_ptr<ProjectRepository>(startRepository());
  for (const Case& c : {Case{"every answer at hand", false}, Case{"the palettes still to come", true}}) {
    SCOPED_TRACE(c.what);
    pages.clear();  // the page of the case before goes before its container
    auto backEnd = std::make_shared<HeldPalettes>();
    backEnd->hold = c.palettesHeld;
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        routerProvider.overrideWithValue(router), projectRepositoryProvider.overrideWithValue(repository),
        communityRepositoryProvider.overrideWithValue(std::static_pointer_cast<CommunityRepository>(backEnd))});
    auto* screen = new TemplateLibraryScreen(*container, {});
    pages.emplace_back(screen);
    const auto paletteCards = [&] { return cardKeys(screen).filter(QRegularExpression(u"^palette-"_s)).size(); };
    // No turn of the event loop yet.
    EXPECT_EQ(screen->savedCardText(), u"3 mẫu · dùng ngoại tuyến"_s);
    const TemplateLibraryView::State& state = screen->view()->state();
    EXPECT_FALSE(state.featured.empty());
    EXPECT_FALSE(state.canvas.empty());
    EXPECT_EQ(state.palettes.has_value(), !c.palettesHeld);
    EXPECT_EQ(paletteCards() > 0, !c.palettesHeld) << "the cards, or their placeholders";
    if (c.palettesHeld) {
      ASSERT_EQ(backEnd->held.size(), 1u);
      backEnd->release(0);
      ASSERT_TRUE(waitUntil([&] { return state.palettes.has_value(); }));
    }
    ASSERT_TRUE(state.palettes);
    EXPECT_FALSE(state.palettes->empty());
    EXPECT_EQ(paletteCards(), qsizetype(state.palettes->size()));
  }
}

TEST_F(TemplateLibraryTest, AnOlderPaletteAnswerArrivingLastIsDropped) {
  auto backEnd = std::make_shared<HeldPalettes>();
  repository = std::shared_ptr<ProjectRepository>(startRepository());
  container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
      routerProvider.overrideWithValue(router), projectRepositoryProvider.overrideWithValue(repository),
      communityRepositoryProvider.overrideWithValue(std::static_pointer_cast<CommunityRepository>(backEnd))});
  TemplateLibraryScreen* screen = open();
  ASSERT_FALSE(cardKeys(screen).isEmpty());
  backEnd->hold = true;
  QLineEdit* edit = screen->view()->searchField()->editor();
  edit->setFocus();
  qvtest::pressKey(edit, Qt::Key_8, Qt::NoModifier, u"8"_s);
  qvtest::pressKey(edit, Qt::Key_0, Qt::NoModifier, u"0"_s);
  ASSERT_EQ(backEnd->held.size(), 2u) << "one load per character";
  ASSERT_FALSE(backEnd->held[0].second.empty()) << "\"8\" names palettes";
  ASSERT_TRUE(backEnd->held[1].second.empty()) << "\"80\" names none";
  backEnd->release(1);
  test::drainEvents();
  EXPECT_TRUE(shown(screen, u"library-no-palettes"_s));
  backEnd->release(0);
  test::drainEvents();
  EXPECT_TRUE(shown(screen, u"library-no-palettes"_s)) << "the answer to \"8\" came last and is dropped";
  EXPECT_TRUE(cardKeys(screen).isEmpty());
}

TEST_F(TemplateLibraryTest, TheSearchOnTheCanvasTabAndTheColumnCounts) {
  TemplateLibraryScreen* screen = open({{u"tab"_s, u"canvas"_s}});
  ASSERT_GE(cardKeys(screen).size(), 3);
  EXPECT_EQ(cardKeys(screen).front(), ScreenIds::navKey(ScreenIds::kTemplateDetail));
  EXPECT_EQ(cardKeys(screen).back(), u"template-parts"_s);
  test::saveShot(screen, u"template_library_canvas.png"_s);
  type(screen, u"tách"_s);
  EXPECT_EQ(cardKeys(screen), QStringList{u"template-parts"_s});
  type(screen, u"  nhân VẬT "_s);
  EXPECT_EQ(cardKeys(screen), (QStringList{ScreenIds::navKey(ScreenIds::kTemplateDetail), u"canvas-Nhân vật 32×32"_s,
                                           u"template-parts"_s}));

  struct Case {
    double width;
    int c4, c3;
  };
  for (const Case& c : {Case{200, 1, 1}, Case{455, 1, 1}, Case{456, 2, 2}, Case{700, 3, 3}, Case{1000, 4, 3},
                        Case{2000, 4, 3}}) {
    EXPECT_EQ(TemplateLibraryView::columnsFor(c.width, 4), c.c4) << c.width;
    EXPECT_EQ(TemplateLibraryView::columnsFor(c.width, 3), c.c3) << c.width;
  }
  // The grids on screen follow their own width: four-column tabs and three-column tabs.
  CardGrid* grid = screen->view()->grid();
  EXPECT_EQ(grid->columns(), TemplateLibraryView::columnsFor(grid->width(), 4)) << grid->width();
  // The search holds across tabs: no tileset is a character. Cleared, the tiles tab shows its cards.
  tap(screen, u"library-tab-tiles"_s);
  EXPECT_TRUE(cardKeys(screen).isEmpty());
  type(screen, QString());
  grid = screen->view()->grid();
  EXPECT_EQ(grid->columns(), TemplateLibraryView::columnsFor(grid->width(), 3)) << grid->width();
  ASSERT_FALSE(cardKeys(screen).isEmpty());
  EXPECT_EQ(cardKeys(screen).front(), ScreenIds::navKey(ScreenIds::kTileset));
  test::saveShot(screen, u"template_library_tiles.png"_s);
  tap(screen, u"library-tab-anims"_s);
  test::saveShot(screen, u"template_library_anims.png"_s);
  tap(screen, u"library-tab-brushes"_s);
  test::saveShot(screen, u"template_library_brushes.png"_s);
  // A narrow window stacks the header and gives one column.
  TemplateLibraryScreen* narrow = open({{u"tab"_s, u"canvas"_s}}, {420, 900});
  EXPECT_EQ(narrow->view()->grid()->columns(), 1);
  test::saveShot(narrow, u"template_library_narrow.png"_s);
}

TEST_F(TemplateLibraryTest, TheDoubleTappedPartsCardCreatesOneProjectThatReopensFromItsFile) {
  TemplateLibraryScreen* screen = open({{u"tab"_s, u"canvas"_s}});
  QWidget* card = shown(screen, u"template-parts"_s);
  ASSERT_TRUE(card);
  QvTapArea* area = static_cast<QvCard*>(card)->tapArea();
  qvtest::click(area);
  qvtest::click(area);
  EXPECT_TRUE(screen->isBusy());
  // The card is free again once the new project is open.
  ASSERT_TRUE(waitUntil([&] { return !router->gone.isEmpty() && !screen->isBusy(); }));
  test::drainEvents();

  const std::vector<ProjectSummary> stored = test::await(repository->list());
  ASSERT_EQ(stored.size(), 1u);
  const ProjectSummary& made = stored.front();
  EXPECT_EQ(made.name(), TemplateLibraryScreen::kPartsProjectName);
  EXPECT_EQ(made.kind(), ProjectKind::animation);
  EXPECT_EQ(router->gone, QStringList{Locations::editorLoading(made.id())});
  ASSERT_TRUE(waitUntil([&] { return container->read(projectsProvider).state().isData(); }));

  // The project file itself holds the whole rig.
  QFile file(root + u"/"_s + projectFile(made.id()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const PixelDocumentPtr reopened =
      Qvl::decode(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
  test::expectPartsDocument(*reopened);

  // A second tap after the first project was written makes a second one.
  qvtest::click(area);
  ASSERT_TRUE(waitUntil([&] { return router->gone.size() == 2; }));
  EXPECT_EQ(test::await(repository->list()).size(), 2u);
}

TEST_F(TemplateLibraryTest, AFailedCreationShowsAToastAndFreesTheCard) {
  startContainer(std::make_shared<FullStore>());
  TemplateLibraryScreen* screen = open({{u"tab"_s, u"canvas"_s}});
  tap(screen, u"template-parts"_s);
  ASSERT_TRUE(waitUntil([&] { return toast(screen) == kCreateFailurePrefix + u"Ổ đĩa đã đầy"_s; }));
  EXPECT_FALSE(screen->isBusy());
  EXPECT_TRUE(router->gone.isEmpty());
}

}  // namespace template_library_screen_test
}  // namespace quorvel
