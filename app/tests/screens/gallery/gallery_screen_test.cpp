// The gallery over a real project store: the cards with their thumbnails, search and subtitle, the
// road from a card through the loading screen to the editor route, the empty view creating the knight
// sample, the load-error view with retry, and the two demonstration pages "/gallery-loading" and
// "/empty". Screenshots go to the test output folder.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QThread>

#include "app/src/app/screen_builders.h"
#include "app/src/data/projects/opened_project_notifier.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/screens/editor_loading/editor_loading_screen.h"
#include "app/src/screens/gallery/empty_body.h"
#include "app/src/screens/gallery/empty_screen.h"
#include "app/src/screens/gallery/gallery_body.h"
#include "app/src/screens/gallery/gallery_header.h"
#include "app/src/screens/gallery/gallery_loading_body.h"
#include "app/src/screens/gallery/gallery_loading_screen.h"
#include "app/src/screens/gallery/gallery_screen.h"
#include "app/src/screens/gallery/gallery_view.h"
#include "app/src/screens/gallery/load_error_view.h"
#include "app/src/screens/gallery/page_panes.h"
#include "app/src/screens/gallery/project_grid.h"
#include "app/src/screens/gallery/project_card.h"
#include "app/src/screens/gallery/quick_start.h"
#include "app/src/screens/gallery/recent_projects.h"
#include "app/src/screens/gallery/thumbnail_images.h"
#include "app/src/screens/library/card_grid.h"
#include "app/src/screens/library/library_shell.h"
#include "app/src/screens/library/sync_card.h"
#include "app/tests/screens/gallery/gallery_fixture.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/screen_scale.h"
#include "core/src/io/png.h"
#include "core/src/model/document.h"
#include "design/src/qv_media_query.h"
#include "design/src/qv_text.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_notice_box.h"
#include "design/src/widgets/qv_progress_bar.h"
#include "design/src/widgets/qv_search_field.h"

namespace quorvel {
namespace gallery_screen_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

// Drives the gallery pages over a container and a project repository, with a clock stepped by hand
// and synthetic clicks and keys, and at the end tests the thumbnail maker by itself. Lists load
// and pictures are painted asynchronously, so a test waits for the body it expects and for no
// pending thumbnails before it reads cards or pixels. Navigation is checked through the routes the
// router records. startContainer has to run before a page is built, because the page takes the
// container, and loops that show several windows clear the pages between rounds.
class GalleryScreenTest : public test::LibraryPagesTest {
 protected:
  GalleryScreen* showGallery(QSize size = {1366, 1024}) {
    return show(new GalleryScreen(*container), size);
  }
  // Waits until the gallery shows its projects and every card's picture is made.
  GalleryBody* waitForProjects(GalleryScreen* gallery) {
    // A helper that returns a value cannot use ASSERT, so a timeout is only recorded here and the
    // body comes back null. Callers have to assert on the result before using it.
    EXPECT_TRUE(waitUntil([&] { return gallery->view()->projectsBody() != nullptr; }));
    GalleryBody* body = gallery->view()->projectsBody();
    if (body) {
      EXPECT_TRUE(waitUntil([&] { return body->recent()->thumbnails()->pending() == 0; }));
    }
    // Runs the events already queued, such as layout and repaint, so that the caller reads settled
    // cards.
    drainEvents();
    return body;
  }
  // Sends one key press per UTF-16 unit, with the character carried in the event's text and not in
  // its key code. The text is added to what the field holds, so a test clears the field before it
  // types a new search.
  void type(QWidget* field, const QString& text) {
    qvtest::click(field);
    for (const QChar ch : text) qvtest::pressKey(field, Qt::Key_unknown, Qt::NoModifier, QString(ch));
  }
  // How many device pixels of the card, as it is painted now, have the colour.
  static int pixelsOf(ProjectCard* card, Color color) {
    // In ARGB32 each line is a plain array of QRgb, so whole pixels can be compared with the
    // colour. Only exact matches count, and blended edge pixels are left out. The grab is in
    // device pixels: an area that counts 25 at ratio 1 counts 100 at ratio 2.
    const QImage shot = card->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
      count += static_cast<int>(std::count(line, line + shot.width(), QRgb(color)));
    }
    return count;
  }
  // The ids come in the grid's own card order, without hidden cards. The grid makes cards only
  // around the rows in view, so this equals the whole list only for a small library in a shown
  // window.
  std::vector<QString> shownIds(GalleryBody* body) {
    std::vector<QString> ids;
    for (ProjectCard* card : body->recent()->grid()->cards()) {
      if (card->isVisible()) ids.push_back(card->projectId());
    }
    return ids;
  }
};

// Lists in a list call that fails first, then lets the real store answer.
class FailingFirstList : public ProjectRepository {
 public:
  explicit FailingFirstList(std::shared_ptr<ProjectRepository> inner) : inner_(std::move(inner)) {}
  Future<std::vector<ProjectSummary>> list() override {
    // The count drops on passing calls too. From 1, the first call sees 1 and fails, and the
    // second sees 0, passes and leaves -1. A test therefore arms the next failure by assigning 1;
    // adding one to -1 would give 0 and fail nothing.
    if (failures-- > 0) {
      // The error travels in the future and is not thrown, so it reaches the provider as a failed
      // load. The load-error test expects this very text on the page.
      return failedFuture<std::vector<ProjectSummary>>(std::make_exception_ptr(std::runtime_error("library.json: permission denied")));
    }
    return inner_->list();
  }
  // The other calls go straight to the inner store and leave the failure count alone.
  Future<ProjectSummary> create(const NewProjectSpec& s, std::shared_ptr<PixelDocument> d) override { return inner_->create(s, d); }
  Future<OpenedProject> open(const QString& id, Progress p) override { return inner_->open(id, p); }
  Future<ProjectSummary> save(const QString& id, std::shared_ptr<PixelDocument> d) override { return inner_->save(id, d); }
  // Public so that a test can arm another failure while the container already holds the
  // repository.
  int failures = 1;

 private:
  std::shared_ptr<ProjectRepository> inner_;
};

TEST_F(GalleryScreenTest, ShowsTheProjectsWithTheirPicturesAndOpensOneThroughTheLoadingScreen) {
  startContainer();
  // With T as the starting time, the tileset is made at T - 3600 s and the hero at T - 300 s, and
  // the clock ends at T again. This gives the order, hero first, and the "5 phút trước" in the
  // hero's label.
  now = now.addSecs(-3600);
  const ProjectSummary tiles = createProject(u"Rừng xanh"_s, ProjectKind::tileset, 128, 64, 1, 0xFF38B764u);
  now = now.addSecs(3300);
  const ProjectSummary hero = createProject(u"hero_walk"_s, ProjectKind::animation, 32, 32, 4, 0xFF61AFEFu);
  now = now.addSecs(300);

  // The whole road runs in the application's page stack, so the card's navigation builds the loading screen.
  router->go(u"/gallery"_s);
  auto* stack = show(appPageStack(*container));
  auto* gallery = qobject_cast<GalleryScreen*>(stack->topPage());
  ASSERT_TRUE(gallery);
  GalleryBody* body = waitForProjects(gallery);
  ASSERT_TRUE(body);
  EXPECT_EQ(shownIds(body), (std::vector<QString>{hero.id(), tiles.id()})) << "most recently updated first";
  // An animation is counted among the sprites: the hero gives "1 sprite" and the tileset gives "1
  // tileset".
  EXPECT_EQ(body->header()->subtitle(), u"1 sprite · 1 tileset · sắp xếp theo lần sửa gần nhất"_s);
  ProjectCard* heroCard = body->recent()->cardOf(hero.id());
  ASSERT_TRUE(heroCard);
  EXPECT_EQ(heroCard->objectName(), u"project-"_s + hero.id());
  EXPECT_TRUE(heroCard->showsPicture());
  EXPECT_EQ(heroCard->tapArea()->semanticLabel(), u"hero_walk, 32×32 · 4 khung · 5 phút trước, sprite"_s);
  // The expected number of columns is worked out from the grid's real width, so the check holds
  // whatever the sidebar and margins take from the window.
  EXPECT_EQ(body->recent()->grid()->columns(), RecentProjects::columnsFor(body->recent()->grid()->width()));
  // The picture's pixels: the marker colour at the thumbnail's top-left, scaled 5 times into the box.
  const QImage picture = ThumbnailImages::render(*hero.thumbnail());
  // 32 × 5 = 160 on each side. The first thumbnail pixel covers 0 to 4 both ways, so the point (2,
  // 2) read next is the middle of its block, away from any edge.
  EXPECT_EQ(picture.size(), QSize(160, 160));
  EXPECT_EQ(picture.pixelColor(2, 2), QColor(0x61, 0xAF, 0xEF));
  test::saveShot(stack, u"gallery_projects.png"_s);

  qvtest::click(heroCard);
  // The click records the loading route at once. The move on to "/main" follows only when the
  // project has been opened, hence the wait below. The list is searched and not compared whole
  // because this test navigates more than once.
  EXPECT_TRUE(router->gone.contains(u"/editor-loading?id="_s + hero.id()));
  ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/main"_s); })) << location().toStdString();
  EXPECT_EQ(location(), u"/main?id="_s + hero.id());
  // The editor route carries only the id; the document itself is handed over through this
  // provider. Four frames and the hero's marker colour tell it from the tileset, which was made
  // with one frame and another colour.
  const auto& opened = container->read(openedProjectProvider)->state();
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(opened->summary.id(), hero.id());
  EXPECT_EQ(opened->document->frameCount(), 4);
  EXPECT_EQ(test::markerOf(*opened->document), 0xFF61AFEFu);
}

TEST_F(GalleryScreenTest, SearchFiltersTheGridWhileTheSubtitleCountsEveryProject) {
  startContainer();
  // The clock moves a minute between creations, so no two projects share an update time. By kind
  // there are three sprites, the animation included, and one tileset, which is what the subtitle
  // has to go on saying while the search hides cards.
  createFrom(u"knight_idle"_s, ProjectKind::animation, SampleSprites::knightDocument());
  now = now.addSecs(60);
  createFrom(u"Rừng xanh"_s, ProjectKind::tileset, SampleSprites::document(SampleSprites::grass()));
  now = now.addSecs(60);
  createFrom(u"slime"_s, ProjectKind::sprite, SampleSprites::document(SampleSprites::slimeRows(), 6));
  now = now.addSecs(60);
  createFrom(u"potion"_s, ProjectKind::sprite, SampleSprites::document(SampleSprites::potionRows()));
  now = now.addSecs(3600);
  GalleryScreen* gallery = showGallery();
  GalleryBody* body = waitForProjects(gallery);
  ASSERT_TRUE(body);
  test::saveShot(gallery, u"gallery_sprites.png"_s);
  QLineEdit* field = qvtest::findByKey<QLineEdit>(gallery, u"gallery-search"_s);
  ASSERT_TRUE(field);

  // Capitals find "knight_idle", so matching ignores case, while search() still returns the text
  // as it was typed.
  type(field, u"KNI"_s);
  EXPECT_EQ(gallery->search(), u"KNI"_s);
  // Fatal on a mismatch, because the next line indexes the first id.
  ASSERT_EQ(shownIds(body).size(), 1u);
  EXPECT_EQ(body->recent()->cardOf(shownIds(body)[0])->projectId(), shownIds(body)[0]);
  EXPECT_EQ(body->header()->subtitle(), u"3 sprite · 1 tileset · sắp xếp theo lần sửa gần nhất"_s);

  // Without the clear the new text would join the old one, as "KNI  rung ".
  field->clear();
  // The outer spaces are dropped both for matching and in the message, which quotes “rung”. "Rừng
  // xanh" does not match, since its second letter carries marks. A search without a hit keeps the
  // projects body and its quick start; the empty view is for an empty list.
  type(field, u"  rung "_s);
  EXPECT_TRUE(shownIds(body).empty()) << "letters with marks are not folded";
  EXPECT_EQ(body->recent()->noMatchText(), u"Không có dự án nào khớp “rung”."_s);
  EXPECT_TRUE(body->quickStart()->isVisible());
  test::saveShot(gallery, u"gallery_no_match.png"_s);

  field->clear();
  // Spaces alone trim to nothing, which means no filter: all four cards return and the message
  // goes.
  type(field, u"   "_s);
  EXPECT_EQ(shownIds(body).size(), 4u);
  EXPECT_TRUE(body->recent()->noMatchText().isEmpty());
  EXPECT_EQ(gallery->view()->projectsBody(), body) << "the body stays while the list does";
}

TEST_F(GalleryScreenTest, HeaderQuickStartAndGridFollowTheWidth) {
  startContainer();
  createProject(u"one"_s);
  // The 1000 window tells the two thresholds apart: there the header still fits one row while the
  // quick start already wraps.
  struct Case {
    int window;
    bool headerOneRow;
    bool quickOneRow;
  } cases[] = {{1366, true, true}, {1000, true, false}, {700, false, false}, {420, false, false}};
  for (const Case& c : cases) {
    GalleryScreen* gallery = showGallery({c.window, 900});
    GalleryBody* body = waitForProjects(gallery);
    ASSERT_TRUE(body);
    // The layout follows the width of the widget itself and not that of the window. These two
    // checks tie it to its constant, and the next two fix the outcome for each window, so a
    // changed constant or margin shows up as well.
    EXPECT_EQ(body->header()->isOneRow(), body->header()->width() >= GalleryHeader::kOneRowWidth) << c.window;
    EXPECT_EQ(body->quickStart()->isOneRow(), body->quickStart()->width() >= QuickStart::kOneRowWidth) << c.window;
    EXPECT_EQ(body->header()->isOneRow(), c.headerOneRow) << c.window;
    EXPECT_EQ(body->quickStart()->isOneRow(), c.quickOneRow) << c.window;
    EXPECT_EQ(body->recent()->grid()->columns(), RecentProjects::columnsFor(body->recent()->grid()->width())) << c.window;
    if (c.window == 420) test::saveShot(gallery, u"gallery_compact.png"_s);
    // Drops this round's page so that the next width is tested on a newly built one.
    pages.clear();
  }
}

// At the desktop window sizes every quick-start text and every card's meta line shows whole: "Chân
// dung, boss" and "… · 3 phút trước" were cut at 1280 × 800.
TEST_F(GalleryScreenTest, QuickStartTextsAndMetaLinesShowWholeAtDesktopSizes) {
  startContainer();
  createProject(u"hero_walk"_s, ProjectKind::animation, 32, 32, 4);
  NewProjectSpec tiles = test::specNamed(u"tiles_forest"_s, ProjectKind::tileset);
  tiles.width = 128;
  tiles.height = 128;
  // The creation is awaited before the clock moves, so both projects exist by then and both read
  // "3 phút trước".
  test::await(repository->create(tiles, test::markedDocument(128, 128, 1, 0xFFE06C75u)));
  now = now.addSecs(3 * 60);
  for (const QSize size : test::kDesktopSizes) {
    SCOPED_TRACE(test::sizeName(size).toStdString());
    GalleryScreen* gallery = showGallery(size);
    GalleryBody* body = waitForProjects(gallery);
    ASSERT_TRUE(body);
    int texts = 0;
    for (QvStyledText* text : body->quickStart()->findChildren<QvStyledText*>()) {
      // Hidden and empty texts are skipped, as their geometry shows nothing to a user. Visibility
      // is asked relative to the gallery, so it does not depend on the state of the window.
      if (!text->isVisibleTo(gallery) || text->text().isEmpty()) continue;
      ++texts;
      // Measures the text as wrapped at its present width. A word too long for the line shows up
      // in the width, and a line too many in the height, so both are compared.
      const QSizeF needs = QvText::measure(text->text(), text->style(), text->width());
      EXPECT_LE(needs.width(), text->width()) << text->text().toStdString();
      EXPECT_LE(needs.height(), text->height()) << text->text().toStdString();
    }
    // Guards the loop above, which would also pass if it had found no texts to measure.
    EXPECT_GE(texts, 10) << "a title and a subtitle per preset";
    int metas = 0;
    for (ProjectCard* card : body->findChildren<ProjectCard*>()) {
      if (!card->isVisibleTo(gallery)) continue;
      for (QvElidedLine* line : card->findChildren<QvElidedLine*>()) {
        metas += line->text().contains(u"3 phút trước"_s) ? 1 : 0;
        // A line narrower than its size hint has to elide. All elided lines of the card are held
        // to this, while the counter takes only those with the age.
        EXPECT_LE(line->sizeHint().width(), line->width()) << line->text().toStdString();
      }
    }
    // One meta line per card; fewer would mean that the age was missing or a card was not shown.
    EXPECT_EQ(metas, 2);
    test::saveShot(gallery, u"gallery_texts_%1.png"_s.arg(test::sizeName(size)));
    pages.clear();
  }
}

// The grid at the roomy desktop size, at screen ratios 1 and 2, at the top and scrolled into its rows:
// cards in columns of one width (to a pixel) 16 apart, rows 16 apart. The pictures go to the output
// folder, to be set beside those of another build.
TEST_F(GalleryScreenTest, TheGridLiesInEvenColumnsAndRowsAtRatios1And2) {
  startContainer();
  for (int i = 0; i < 14; ++i) {
    // The tileset test comes first, so 0 and 12, divisible by both 4 and 3, are tilesets. 4 and 8
    // are tilesets too, 3, 6 and 9 are animations and the rest are sprites.
    const ProjectKind kind = i % 4 == 0 ? ProjectKind::tileset : (i % 3 == 0 ? ProjectKind::animation : ProjectKind::sprite);
    // Widths cycle through 32, 48 and 64, so pictures of different shapes share a row. From i = 8
    // the colour product outgrows 24 bits (9 × 0x1F3B73 is above 0xFFFFFF), but the carry falls
    // into the alpha byte, which is already all ones, so each marker stays opaque.
    createProject(i == 5 ? u"một_dự_án_có_tên_rất_dài_để_thấy_dấu_ba_chấm"_s : u"art_%1"_s.arg(i), kind, 32 + 16 * (i % 3),
                  32, kind == ProjectKind::animation ? 4 : 1, 0xFF000000u | (0x1F3B73u * (i + 1)));
    now = now.addSecs(90);
  }
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    // Set before the page is built, and it lasts for the round. pages.clear() at the end of the
    // round drops the page while the scale still holds.
    const test::ScopedScreenScale scale(ratio);
    GalleryScreen* gallery = showGallery({1280, 800});
    GalleryBody* body = waitForProjects(gallery);
    ASSERT_TRUE(body);
    QScrollArea* area = body->panes()->scrollArea();
    ASSERT_TRUE(area);
    for (const int scrolled : {0, 640}) {
      // The scroll bar clamps the value, so 640 means the end of the page if the content is
      // shorter than that.
      area->verticalScrollBar()->setValue(scrolled);
      drainEvents();
      // Scrolling can bring in cards whose pictures have not been asked for before, so the queue
      // has to run empty again before the grab.
      ASSERT_TRUE(waitUntil([&] { return body->recent()->thumbnails()->pending() == 0; }));
      test::grabDevicePixels(*gallery, u"gallery_grid_1280x800_r%1_%2.png"_s.arg(ratio).arg(scrolled));
      // The map keeps the rows sorted by their top edge, which lets the loop below compare each
      // row with the one just above it.
      std::map<int, std::vector<QRect>> rows;  // by top
      for (ProjectCard* card : body->findChildren<ProjectCard*>()) {
        const QRect inView(card->mapTo(area->viewport(), QPoint(0, 0)), card->size());
        // The grid also holds cards outside the view, such as spare rows and the first and last
        // project. Their rows need not be neighbours of those in view, and would break the check
        // of the gap between rows.
        if (!card->isVisibleTo(gallery) || !area->viewport()->rect().intersects(inView)) continue;
        rows[card->y()].push_back(card->geometry());
      }
      ASSERT_GE(rows.size(), 1u);
      std::optional<int> lastBottom;
      for (auto& [top, cells] : rows) {
        // Children are found in an order that says nothing about their place, so the cells are
        // sorted from left to right before gaps are measured.
        std::sort(cells.begin(), cells.end(), [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
        for (size_t c = 1; c < cells.size(); ++c) {
          // QRect::right() is the last pixel inside, hence the extra 1: a card at 0 that is 300
          // wide has right 299, and with the next at 316 the gap is 316 - 299 - 1 = 16.
          EXPECT_EQ(cells[c].left() - cells[c - 1].right() - 1, 16);
          // A width that does not divide evenly leaves spare pixels, so columns may differ by one.
          EXPECT_LE(std::abs(cells[c].width() - cells[0].width()), 1);
        }
        // The first row has nothing above it. For later rows bottom() is again the last pixel
        // inside, so the same 1 is taken off.
        if (lastBottom) {
          EXPECT_EQ(top - *lastBottom - 1, 16);
        }
        lastBottom = cells.front().bottom();
      }
    }
    pages.clear();
  }
}

// The next start lists the projects without their thumbnails: each card reads its own from its file when
// it shows, a missing or damaged file leaves the placeholder, and a save shows its new picture at once,
// never the picture of the file it replaced.
TEST_F(GalleryScreenTest, CardsReadTheirStoredThumbnailsAndShowASavedOneAtRatios1And2) {
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    // Each ratio starts from an empty folder, so the projects and spoiled files of the round
    // before are not listed again.
    QDir(root).removeRecursively();
    startContainer();
    const ProjectSummary hero = createProject(u"hero_walk"_s, ProjectKind::animation, 32, 32, 4, 0xFF61AFEFu);
    const ProjectSummary lost = createProject(u"lost"_s);
    const ProjectSummary damaged = createProject(u"damaged"_s);
    // Both files are spoiled before the second start, so the new store meets them as they would be
    // found on disk: one thumbnail gone, one present but unreadable.
    QFile::remove(root + u"/"_s + projectFile(lost.id(), u".png"_s));
    writeFile(projectFile(damaged.id(), u".png"_s), "not a png");
    now = now.addSecs(600);
    startContainer();  // the store of the next start

    const test::ScopedScreenScale scale(ratio);
    GalleryScreen* gallery = showGallery({1280, 800});
    GalleryBody* body = waitForProjects(gallery);
    ASSERT_TRUE(body);
    ProjectCard* heroCard = body->recent()->cardOf(hero.id());
    ASSERT_TRUE(heroCard);
    EXPECT_TRUE(heroCard->showsPicture());
    // The count is in device pixels: 25 at ratio 1 and 25 × 2 × 2 = 100 at ratio 2. An exact match
    // also shows that the one marker pixel is drawn without blurred edges.
    const int block = static_cast<int>(std::lround(25 * ratio * ratio));  // a thumbnail pixel, 5 × 5 at ratio 1
    EXPECT_EQ(pixelsOf(heroCard, 0xFF61AFEFu), block) << "the stored thumbnail's marker";
    for (const ProjectSummary& without : {lost, damaged}) {
      ProjectCard* card = body->recent()->cardOf(without.id());
      ASSERT_TRUE(card) << without.name().toStdString();
      EXPECT_FALSE(card->showsPicture()) << without.name().toStdString();
      EXPECT_TRUE(card->showsPlaceholder()) << without.name().toStdString();
    }
    test::grabDevicePixels(*gallery, u"gallery_stored_thumbnails_r%1.png"_s.arg(ratio));

    now = now.addSecs(60);
    // The save goes straight to the repository, so the provider is then told of it through
    // listSaved with the summary that the save returned.
    const ProjectSummary saved = test::await(repository->save(hero.id(), test::markedDocument(32, 32, 4, 0xFFE5C07Bu)));
    container->read(projectsProvider).listSaved(saved);
    drainEvents();
    ASSERT_TRUE(waitUntil([&] { return body->recent()->thumbnails()->pending() == 0; }));
    // The card is looked up again, because a new list may give the project another card than the
    // one held before.
    heroCard = body->recent()->cardOf(hero.id());
    ASSERT_TRUE(heroCard);
    EXPECT_EQ(pixelsOf(heroCard, 0xFFE5C07Bu), block) << "the saved picture";
    // The thumbnail file keeps its name across a save, so a picture remembered by file name alone
    // would still show the old colour here.
    EXPECT_EQ(pixelsOf(heroCard, 0xFF61AFEFu), 0) << "not the picture of the file before the save";
    pages.clear();
  }
}

TEST_F(GalleryScreenTest, AVerticalHingeSplitsTheHeaderFromTheGrid) {
  startContainer();
  createProject(u"one"_s);
  // Built by hand and not with showGallery, because the hinge has to be attached before the page
  // is first laid out.
  auto* gallery = new GalleryScreen(*container);
  QvMediaQuery::attach(gallery)->setDisplayFeatures(
      {{QRectF(690, 0, 20, 900), QvDisplayFeature::Type::hinge, QvDisplayFeature::State::halfOpened}});
  show(gallery, {1400, 900});
  GalleryBody* body = waitForProjects(gallery);
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->panes()->isSplit());
  // The hinge is given in the gallery's coordinates, while the body may start further right. Its
  // left edge, 690, is therefore carried over through global coordinates. The header has to end
  // there, and the projects begin 20 further on, past the hinge's width.
  const int hingeLeft = body->mapFromGlobal(gallery->mapToGlobal(QPoint(690, 0))).x();
  EXPECT_LE(body->header()->mapTo(body, QPoint(body->header()->width(), 0)).x(), hingeLeft);
  EXPECT_GE(body->recent()->mapTo(body, QPoint(0, 0)).x(), hingeLeft + 20);
  test::saveShot(gallery, u"gallery_hinge.png"_s);

  // Taking the hinge away while the page is shown has to join the panes again in the same body.
  QvMediaQuery::attach(gallery)->setDisplayFeatures({});
  drainEvents();
  EXPECT_FALSE(body->panes()->isSplit());
}

TEST_F(GalleryScreenTest, NewCanvasAndQuickStartOpenTheNewCanvasPage) {
  startContainer();
  createProject(u"one"_s);
  GalleryScreen* gallery = showGallery();
  ASSERT_TRUE(waitForProjects(gallery));
  // The gallery is shown by itself and not in the page stack, so it stays in place after each
  // navigation and can be clicked again. The whole list of routes is compared below, which also
  // rules out a click that navigates twice.
  qvtest::click(qvtest::findByKey(gallery, u"nav-NewCanvas"_s));
  qvtest::click(qvtest::findByKey(gallery, u"preset-Tileset 16"_s));
  qvtest::click(qvtest::findByKey(gallery, u"preset-Tuỳ chỉnh"_s));
  EXPECT_EQ(router->gone, (QStringList{u"/gallery/new"_s, u"/gallery/new?size=128&kind=tileset"_s, u"/gallery/new?custom=1"_s}));
}

TEST_F(GalleryScreenTest, EmptyListShowsTheEmptyViewWhoseSampleOpensTheNewKnight) {
  startContainer();
  GalleryScreen* gallery = showGallery();
  ASSERT_TRUE(waitUntil([&] { return gallery->view()->emptyBody() != nullptr; }));
  drainEvents();  // the new body is shown and laid out on the loop's next turn
  EmptyBody* empty = gallery->view()->emptyBody();
  EXPECT_EQ(empty->entryGrid()->columns(), 3);
  test::saveShot(gallery, u"gallery_empty.png"_s);

  qvtest::click(qvtest::findByKey(empty, u"nav-Main"_s));
  // Read right after the click, before any events are run, so the button has to be disabled by the
  // press itself and not when the creation ends.
  EXPECT_FALSE(empty->knightButton()->isTapEnabled()) << "a second press cannot start another sample";
  ASSERT_TRUE(waitUntil([&] { return !router->gone.isEmpty(); }));
  const std::vector<ProjectSummary>* list = container->read(projectsProvider).current();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ(list->front().name(), u"knight_idle"_s);
  EXPECT_EQ(list->front().kind(), ProjectKind::animation);
  EXPECT_EQ(router->gone, QStringList{u"/editor-loading?id="_s + list->front().id()});
  // The list above is the provider's own copy, so the store is asked too.
  EXPECT_EQ(test::await(repository->list()).size(), 1u) << "the sample is in the store";
  ASSERT_TRUE(waitUntil([&] { return gallery->view()->projectsBody() != nullptr; })) << "the gallery lists the sample";
}

TEST_F(GalleryScreenTest, EntryCardsGoToTheirScreens) {
  startContainer();
  auto* page = show(new EmptyScreen(*container), {1366, 1024});
  for (const char* key : {"nav-Import", "nav-Palette", "nav-Tileset", "nav-NewCanvas"}) {
    qvtest::click(qvtest::findByKey(page->body(), QString::fromLatin1(key)));
  }
  EXPECT_EQ(router->gone, (QStringList{u"/import"_s, u"/palette"_s, u"/tileset"_s, u"/gallery/new"_s}));
  // The label that assistive tools read joins the card's title and its description with a full
  // stop.
  const auto* import = qvtest::findByKey<QvCard>(page->body(), u"nav-Import"_s);
  EXPECT_EQ(import->tapArea()->semanticLabel(), u"Nhập tệp. PNG, GIF hoặc sprite sheet — tự nhận lưới khung hình."_s);
}

TEST_F(GalleryScreenTest, EmptyPageShowsTheEmptyBodyWhateverTheListHolds) {
  startContainer();
  createProject(u"kept"_s);
  auto* page = show(new EmptyScreen(*container), {700, 900});
  EXPECT_TRUE(page->body()->isVisible());
  CardGrid* entries = page->body()->entryGrid();
  // Makes sure that this window really lies below the threshold, so that one column is the rule at
  // work. The same page is then enlarged, which checks that the columns change without a rebuild.
  EXPECT_LT(entries->width(), EmptyBody::kThreeColumnWidth);
  EXPECT_EQ(entries->columns(), 1);
  page->resize(1366, 1024);
  drainEvents();
  EXPECT_EQ(entries->columns(), 3);
  EXPECT_LE(entries->width(), EmptyBody::kEntryGridMaxWidth);
  test::saveShot(page, u"empty_page.png"_s);
}

TEST_F(GalleryScreenTest, FailingSampleShowsItsNoticeAndEnablesTheButtonAgain) {
  startContainer(std::make_shared<test::ScriptedProjects>());  // lists nothing, creates nothing
  auto* page = show(new EmptyScreen(*container));
  qvtest::click(page->body()->knightButton());
  // The press disables the button at once, so this wait ends only when the failed creation has
  // enabled it again.
  ASSERT_TRUE(waitUntil([&] { return page->body()->knightButton()->isTapEnabled(); }));
  EXPECT_TRUE(page->shell()->notice()->isVisible());
  // The notice puts its own words before the text of the error the repository gave. No route may
  // follow a failed creation.
  EXPECT_EQ(page->shell()->notice()->text(), u"Không tạo được dự án mẫu: not used by the start-up screens"_s);
  EXPECT_TRUE(router->gone.isEmpty());
}

TEST_F(GalleryScreenTest, LoadErrorShowsItsTextUntilRetryLoadsTheList) {
  startContainer();
  createProject(u"after_retry"_s);
  // The wrapper takes the repository of the first start, which already holds a project. The second
  // start then runs over the wrapper, so its first listing fails and a later one has something to
  // show.
  auto failing = std::make_shared<FailingFirstList>(repository);
  startContainer(failing);
  GalleryScreen* gallery = showGallery();
  ASSERT_TRUE(waitUntil([&] { return gallery->view()->errorView() != nullptr; }));
  EXPECT_EQ(gallery->view()->errorView()->errorText(), u"library.json: permission denied"_s);
  test::saveShot(gallery, u"gallery_load_error.png"_s);

  // The first load has used up the failure, so it is armed again for exactly one retry; the retry
  // after that reaches the real store.
  failing->failures = 1;
  qvtest::click(gallery->view()->errorView()->retryButton());
  ASSERT_TRUE(waitUntil([&] { return container->read(projectsProvider).state().hasError(); }));
  drainEvents();
  EXPECT_TRUE(gallery->view()->errorView()) << "a reload that fails again keeps the error view";

  qvtest::click(gallery->view()->errorView()->retryButton());
  ASSERT_TRUE(waitForProjects(gallery));
  EXPECT_EQ(shownIds(gallery->view()->projectsBody()).size(), 1u);
}

TEST_F(GalleryScreenTest, AnErrorBesideAnOlderListShowsTheErrorView) {
  auto failing = std::make_shared<FailingFirstList>(std::shared_ptr<ProjectRepository>(startRepository()));
  // No failure at first, so an older list is loaded before the error comes. The later invalidate
  // makes the provider list again, now with one failure armed.
  failing->failures = 0;
  startContainer(failing);
  createProject(u"older"_s);
  GalleryScreen* gallery = showGallery();
  ASSERT_TRUE(waitForProjects(gallery));
  failing->failures = 1;
  container->invalidate(projectsProvider);
  ASSERT_TRUE(waitUntil([&] { return gallery->view()->errorView() != nullptr; }));
  // The provider's state holds the error and the earlier list together, and the view has to give
  // the error precedence.
  EXPECT_TRUE(container->read(projectsProvider).current()) << "the older list is still carried";
}

TEST_F(GalleryScreenTest, WhileTheListLoadsTheLoadingBodyShowsWithoutBanner) {
  auto held = std::make_shared<test::ScriptedProjects>();
  // Held before the container starts, so no answer can slip in before the loading body is read.
  // That is also why the body is read without a wait.
  held->hold = true;
  startContainer(held);
  GalleryScreen* gallery = showGallery();
  GalleryLoadingBody* loading = gallery->view()->loadingBody();
  ASSERT_TRUE(loading);
  EXPECT_FALSE(loading->showsBanner());
  EXPECT_EQ(gallery->shell()->syncCard(), nullptr);
  held->release();
  // The scripted repository lists nothing, so its release leads to the empty view.
  ASSERT_TRUE(waitUntil([&] { return gallery->view()->emptyBody() != nullptr; }));
}

TEST_F(GalleryScreenTest, LoadingPageShowsBannerSkeletonsAndSyncCardAndNeverChanges) {
  startContainer();
  auto* page = show(new GalleryLoadingScreen(*container));
  GalleryLoadingBody* body = page->body();
  EXPECT_TRUE(body->showsBanner());
  // The skeletons and quick blocks are compared with the body's own rules for its width, while the
  // sync figures below are fixed sample values.
  EXPECT_EQ(body->grid()->cards().size(), static_cast<size_t>(GalleryLoadingBody::kSkeletonCards));
  EXPECT_EQ(body->grid()->columns(), RecentProjects::columnsFor(body->grid()->width()));
  EXPECT_EQ(body->shownQuickBlocks(), GalleryLoadingBody::quickBlocksFor(body->header()->width()));
  SyncCard* sync = page->shell()->syncCard();
  ASSERT_TRUE(sync);
  EXPECT_TRUE(sync->isVisible()) << "a large window shows the sidebar's footer";
  EXPECT_EQ(sync->countText(), u"5 / 12 tệp · 1.8 MB"_s);
  EXPECT_NEAR(sync->fraction(), 5.0 / 12, 1e-9);
  EXPECT_FALSE(body->bar()->shownValue().has_value()) << "the top bar runs without a value";
  test::saveShot(page, u"gallery_loading.png"_s);

  qvtest::click(qvtest::findByKey(page, u"nav-NewCanvas"_s));
  EXPECT_EQ(router->gone, QStringList{u"/gallery/new"_s});
  // The same body after a click shows that the page is not rebuilt by navigation.
  EXPECT_EQ(page->body(), body);
}

TEST(ThumbnailPictures, AreMadeOnAWorkerAtTheFittingScaleOverTheChecker) {
  // Two pixels by one fit the 160 box at 80 times, which gives 160 × 80. The left half is the red
  // pixel and the right half the transparent one, and the points (40, 40) and (120, 40) are their
  // centres.
  auto thumbnail = std::make_shared<PixelBuffer>(2, 1);
  thumbnail->set(0, 0, 0xFFFF0000u);
  ThumbnailImages images;
  const ThumbnailImages::Source source{thumbnail, {}, {}};
  // An empty optional means that the picture is not made yet; the call has queued it. A finished
  // job without a picture gives a null image instead, so callers can tell waiting from nothing to
  // show.
  EXPECT_FALSE(images.imageFor(source)) << "nothing is painted on the UI thread";
  EXPECT_EQ(images.pending(), 1);
  ASSERT_TRUE(waitUntil([&] { return images.pending() == 0; }));
  const QImage picture = images.imageFor(source).value_or(QImage());
  ASSERT_EQ(picture.size(), QSize(160, 80));
  EXPECT_EQ(picture.pixelColor(40, 40), QColor(Qt::red));
  EXPECT_NE(picture.pixelColor(120, 40), QColor(Qt::red)) << "the transparent pixel shows the checker";
  // The checker is opaque, so nothing behind the picture shines through a transparent pixel.
  EXPECT_EQ(picture.pixelColor(120, 40).alpha(), 255);
  // A source with neither pixels nor file is answered at once with a null image, without a job to
  // wait for.
  const std::optional<QImage> none = images.imageFor({});
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->isNull());
  EXPECT_TRUE(ThumbnailImages::render(PixelBuffer(1, 1)).size() == QSize(160, 160));
}

// A stored thumbnail is read and decoded by the worker that paints it; a file that is missing, is no
// PNG or is larger than any thumbnail gives no picture, and the card shows its placeholder.
TEST(ThumbnailPictures, AreReadFromTheirFilesOnAWorker) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // 4 × 2 fits the box at 40 times, giving 160 × 80, with the green pixel over the first 40 × 40.
  PixelBuffer stored(4, 2);
  stored.set(0, 0, 0xFF00FF00u);
  // Returns the full path for the table below. The file is closed when the lambda returns, so its
  // bytes are written out before a worker reads them.
  const auto write = [&](const QString& name, const Bytes& bytes) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    return file.fileName();
  };
  const std::string garbage = "not a png";
  // A case without a size expects no picture. The 161 × 1 file is a valid PNG, so it is its size
  // alone that has it refused.
  struct Case {
    const char* name;
    QString file;
    std::optional<QSize> picture;
  } cases[] = {
      {"stored", write(u"p1.png"_s, Png::encode(stored)), QSize(160, 80)},
      {"missing", folder.filePath(u"p2.png"_s), std::nullopt},
      {"no png", write(u"p3.png"_s, Bytes(garbage.begin(), garbage.end())), std::nullopt},
      {"too large", write(u"p4.png"_s, Png::encode(PixelBuffer(161, 1))), std::nullopt},
  };
  ThumbnailImages images;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No pixels in memory, so the worker has to go to the file.
    const ThumbnailImages::Source source{nullptr, c.file, test::kCreatedAt};
    EXPECT_FALSE(images.imageFor(source, 2)) << "nothing is read on the UI thread";
    ASSERT_TRUE(waitUntil([&] { return images.pending() == 0; }));
    const std::optional<QImage> made = images.imageFor(source, 2);
    // Files that give no picture count as made too: the optional is filled and the image in it is
    // null.
    ASSERT_TRUE(made);
    if (!c.picture) {
      EXPECT_TRUE(made->isNull());
      continue;
    }
    // At ratio 2 the image itself is 320 × 160 device pixels, while its size in device-independent
    // units stays 160 × 80. pixelColor counts device pixels, so (20, 20) lies well inside the
    // first stored pixel, which covers 80 × 80 of them.
    EXPECT_EQ(made->deviceIndependentSize().toSize(), *c.picture);
    EXPECT_EQ(made->devicePixelRatio(), 2);
    EXPECT_EQ(made->pixelColor(20, 20), QColor(Qt::green));
  }
}

}  // namespace gallery_screen_test
}  // namespace quorvel
