// The gallery over a library of thousands of projects (a library.json on disk listing them): the grid
// makes cards only for the rows in view and recycles them as it scrolls, the last project's card shows
// at the end, Tab walks the cards in list order across the edge of the view, a new list keeps the cards
// of the projects it keeps, and the columns are split as the grid of the gallery's other pages splits
// them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "app/src/data/projects/project_index.h"
#include "app/src/screens/gallery/gallery_body.h"
#include "app/src/screens/gallery/gallery_header.h"
#include "app/src/screens/gallery/gallery_listing.h"
#include "app/src/screens/gallery/gallery_screen.h"
#include "app/src/screens/gallery/gallery_view.h"
#include "app/src/screens/gallery/page_panes.h"
#include "app/src/screens/gallery/project_card.h"
#include "app/src/screens/gallery/project_grid.h"
#include "app/src/screens/gallery/recent_projects.h"
#include "app/src/screens/gallery/thumbnail_images.h"
#include "app/src/screens/library/card_grid.h"
#include "app/tests/screens/gallery/gallery_fixture.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/key_input.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {
namespace recent_projects_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

class RecentProjectsInView : public test::LibraryPagesTest {
 protected:
  // Writes a store whose library.json lists count projects, newest first, each with a project file and a
  // thumbnail of its own (copies of one project the store made), and starts a store over it as the
  // application does at start. The ids in list order.
  std::vector<QString> writeLibrary(int count) {
    pages.clear();
    drainEvents();
    QDir(root).removeRecursively();
    startContainer();
    const ProjectSummary seed = createProject(u"seed"_s, ProjectKind::sprite, 32, 32, 1, 0xFF61AFEFu);
    std::vector<ProjectSummary> listed;
    std::vector<QString> ids;
    for (int i = 0; i < count; ++i) {
      ProjectSummary::Fields fields;
      fields.id = u"pmany%1"_s.arg(i, 5, 10, QLatin1Char('0'));
      fields.name = u"du_an_%1"_s.arg(i);
      fields.kind = i % 5 == 0 ? ProjectKind::tileset : ProjectKind::sprite;
      fields.tag = ProjectKinds::defaultTag(fields.kind);
      fields.width = fields.height = 32;
      fields.createdAt = fields.updatedAt = now.addSecs(-60LL * i);
      fields.fileSize = seed.fileSize();
      for (const QString& extension : {u".qvl"_s, u".png"_s}) {
        EXPECT_TRUE(QFile::copy(root + u"/"_s + projectFile(seed.id(), extension), root + u"/"_s + projectFile(fields.id, extension)));
      }
      ids.push_back(fields.id);
      listed.emplace_back(fields);
    }
    for (const QString& extension : {u".qvl"_s, u".png"_s, u".json"_s}) QFile::remove(root + u"/"_s + projectFile(seed.id(), extension));
    const std::string index = ProjectIndex::format(listed);
    QFile file(root + u"/library.json"_s);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(index.data(), qint64(index.size()));
    file.close();
    startContainer();
    return ids;
  }

  GalleryBody* showProjects(GalleryScreen* gallery) {
    EXPECT_TRUE(waitUntil([&] { return gallery->view()->projectsBody() != nullptr; }, 60000));
    GalleryBody* body = gallery->view()->projectsBody();
    if (body) settle(body);
    return body;
  }
  static void settle(GalleryBody* body) {
    drainEvents();
    EXPECT_TRUE(waitUntil([&] { return body->recent()->thumbnails()->pending() == 0; }));
    drainEvents();
  }
  static QWidget* viewport(GalleryBody* body) { return body->panes()->scrollArea()->viewport(); }
  static QRect inViewport(GalleryBody* body, QWidget* widget) {
    return QRect(widget->mapTo(viewport(body), QPoint(0, 0)), widget->size());
  }
  // The most cards the grid may hold: the rows the viewport can cut, a spare row past each edge, the
  // first and the last project's card and the focused one, all made at once and none recycled.
  static int mostCards(GalleryBody* body) {
    ProjectGrid* grid = body->recent()->grid();
    const int step = grid->cellRect(0).height() + ProjectGrid::kGap;
    const int rows = viewport(body)->height() / step + 2 + 2 * ProjectGrid::kSpareRows;
    return rows * grid->columns() + 3;
  }
  // Every project whose place lies in the viewport has its card there, with its key.
  static void expectCardsInView(GalleryBody* body, const std::vector<QString>& ids) {
    ProjectGrid* grid = body->recent()->grid();
    int inView = 0;
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
      const QRect cell(grid->mapTo(viewport(body), grid->cellRect(i).topLeft()), grid->cellRect(i).size());
      if (!viewport(body)->rect().intersects(cell)) continue;
      ++inView;
      ProjectCard* card = body->recent()->cardOf(ids[static_cast<size_t>(i)]);
      ASSERT_TRUE(card) << i;
      EXPECT_TRUE(card->isVisible()) << i;
      EXPECT_EQ(inViewport(body, card), cell) << i;
      EXPECT_EQ(card->objectName(), u"project-"_s + ids[static_cast<size_t>(i)]);
    }
    EXPECT_GE(inView, grid->columns()) << "a row at least is in view";
  }
  static void pressEnd(QScrollBar* bar) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
  }
};

TEST_F(RecentProjectsInView, AGalleryOfThousandsMakesTheCardsInViewAndShowsTheLastAtTheEnd) {
  struct Case {
    int projects;
    QSize window;
  } cases[] = {{1000, {1280, 800}}, {5000, {1280, 800}}, {1000, {420, 900}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.projects) + " at " + test::sizeName(c.window).toStdString());
    const std::vector<QString> ids = writeLibrary(c.projects);
    GalleryScreen* gallery = show(new GalleryScreen(*container), c.window);
    GalleryBody* body = showProjects(gallery);
    ASSERT_TRUE(body);
    const int most = mostCards(body);
    EXPECT_LE(static_cast<int>(gallery->findChildren<ProjectCard*>().size()), most);
    expectCardsInView(body, ids);
    EXPECT_EQ(body->header()->subtitle(), u"%1 sprite · %2 tileset · sắp xếp theo lần sửa gần nhất"_s.arg(c.projects * 4 / 5).arg(c.projects / 5));

    // A thumb dragged to the end, then a wheel back up by a few notches and down again.
    QScrollBar* bar = body->panes()->scrollArea()->verticalScrollBar();
    pressEnd(bar);
    settle(body);
    ASSERT_EQ(bar->value(), bar->maximum());
    ProjectCard* last = body->recent()->cardOf(ids.back());
    ASSERT_TRUE(last);
    EXPECT_TRUE(viewport(body)->rect().contains(inViewport(body, last))) << "the last card shows whole";
    const ProjectSummary oldest = test::await(repository->list()).back();
    EXPECT_EQ(last->tapArea()->semanticLabel(), ProjectCard::labelFor(oldest, projectMeta(oldest, now)));
    expectCardsInView(body, ids);
    if (c.window.width() == 1280 && c.projects == 1000) test::saveShot(gallery, u"gallery_thousands_end.png"_s);
    qvtest::turnWheel(viewport(body), 5);
    qvtest::turnWheel(viewport(body), -2);
    settle(body);
    expectCardsInView(body, ids);
    EXPECT_LE(static_cast<int>(gallery->findChildren<ProjectCard*>().size()), most) << "cards are recycled, not added";
    EXPECT_LE(body->recent()->thumbnails()->kept(), ThumbnailImages::kKept);
    pages.clear();
  }
}

TEST_F(RecentProjectsInView, TabWalksTheCardsInListOrderAcrossTheEdgeOfTheView) {
  const std::vector<QString> ids = writeLibrary(1000);
  GalleryScreen* gallery = show(new GalleryScreen(*container), {1280, 800});
  GalleryBody* body = showProjects(gallery);
  ASSERT_TRUE(body);
  ASSERT_TRUE(test::activateWindow(gallery));
  const int most = mostCards(body);
  const auto focusedCard = [&]() -> ProjectCard* {
    QWidget* focus = QApplication::focusWidget();
    return focus ? qobject_cast<ProjectCard*>(focus->parentWidget()) : nullptr;
  };
  const auto expectAt = [&](int index) {
    ProjectCard* card = focusedCard();
    ASSERT_TRUE(card) << index;
    EXPECT_EQ(card->projectId(), ids[static_cast<size_t>(index)]);
    EXPECT_TRUE(card->tapArea()->focusRingVisible()) << index;
    EXPECT_TRUE(viewport(body)->rect().contains(inViewport(body, card))) << index << " is in view";
    EXPECT_LE(static_cast<int>(gallery->findChildren<ProjectCard*>().size()), most);
  };

  // From the last quick-start card into the grid, then on past the rows in view.
  auto* lastPreset = qvtest::findByKey<QvCard>(gallery, u"preset-Tuỳ chỉnh"_s);
  ASSERT_TRUE(lastPreset);
  lastPreset->tapArea()->setFocus(Qt::TabFocusReason);
  const int walk = body->recent()->grid()->columns() * 5;
  for (int i = 0; i <= walk; ++i) {
    qvtest::pressKey(gallery, Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(expectAt(i));
  }
  for (int i = walk - 1; i >= 0; --i) {
    qvtest::pressKey(gallery, Qt::Key_Backtab);
    ASSERT_NO_FATAL_FAILURE(expectAt(i));
  }
  qvtest::pressKey(gallery, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), lastPreset->tapArea()) << "Backtab leaves the grid where Tab came in";

  // A card keeps the focus while the wheel takes it out of view; Tab brings the next one into view.
  qvtest::pressKey(gallery, Qt::Key_Tab);
  qvtest::pressKey(gallery, Qt::Key_Tab);
  ASSERT_NO_FATAL_FAILURE(expectAt(1));
  QScrollBar* bar = body->panes()->scrollArea()->verticalScrollBar();
  pressEnd(bar);
  settle(body);
  ASSERT_EQ(bar->value(), bar->maximum());
  ASSERT_TRUE(focusedCard());
  EXPECT_EQ(focusedCard()->projectId(), ids[1]) << "the focused card keeps its project out of view";
  qvtest::pressKey(gallery, Qt::Key_Tab);
  ASSERT_NO_FATAL_FAILURE(expectAt(2));
  qvtest::pressKey(gallery, Qt::Key_Space);
  EXPECT_EQ(router->gone.value(0), u"/editor-loading?id="_s + ids[2]);

  // From the last project's card Tab leaves the grid.
  router->gone.clear();
  pressEnd(bar);
  settle(body);
  body->recent()->cardOf(ids.back())->tapArea()->setFocus(Qt::TabFocusReason);
  drainEvents();
  ASSERT_NO_FATAL_FAILURE(expectAt(999));
  qvtest::pressKey(gallery, Qt::Key_Backtab);
  ASSERT_NO_FATAL_FAILURE(expectAt(998));
  qvtest::pressKey(gallery, Qt::Key_Tab);
  qvtest::pressKey(gallery, Qt::Key_Tab);
  EXPECT_FALSE(focusedCard()) << "past the last project the focus leaves the grid";
}

// A window resized across a change of columns keeps the card at the top of the view in view, from the
// middle of the list and from its end; keeping the scroll offset instead would show cards hundreds of
// projects away. The view is then scrolled as usual.
TEST_F(RecentProjectsInView, AResizeThatChangesTheColumnsKeepsTheTopCardInView) {
  const std::vector<QString> ids = writeLibrary(1000);
  struct Case {
    int from;
    int to;
    int top;  // the project at the top of the view before; -1: the view at the end of the list
  } cases[] = {{1280, 700, 600}, {700, 1280, 600}, {1366, 420, 333}, {420, 1366, 900},
               {1280, 700, -1}, {700, 1280, -1}, {1366, 420, -1}, {1000, 1366, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + " from " + std::to_string(c.top));
    GalleryScreen* gallery = show(new GalleryScreen(*container), {c.from, 800});
    GalleryBody* body = showProjects(gallery);
    ASSERT_TRUE(body);
    ProjectGrid* grid = body->recent()->grid();
    const int columnsBefore = grid->columns();
    QScrollBar* bar = body->panes()->scrollArea()->verticalScrollBar();
    if (c.top < 0) {
      pressEnd(bar);
    } else {
      bar->setValue(bar->value() + inViewport(body, grid).top() + grid->cellRect(c.top).top());
    }
    settle(body);
    // The first card of the first row that shows whole.
    int top = -1;
    for (int i = 0; i < grid->count() && top < 0; i += grid->columns()) {
      if (inViewport(body, grid).top() + grid->cellRect(i).top() >= 0) top = i;
    }
    ASSERT_GE(top, 0);
    if (c.top >= 0) {
      ASSERT_EQ(top, c.top);
    }

    gallery->resize(c.to, 800);
    settle(body);
    ASSERT_NE(grid->columns(), columnsBefore) << "the case changes the columns";
    ProjectCard* card = body->recent()->cardOf(ids[static_cast<size_t>(top)]);
    ASSERT_TRUE(card) << "project " << top;
    EXPECT_TRUE(viewport(body)->rect().contains(inViewport(body, card))) << "project " << top << " shows whole";
    expectCardsInView(body, ids);

    bar = body->panes()->scrollArea()->verticalScrollBar();  // a compact page is arranged anew
    const int kept = bar->value();
    qvtest::turnWheel(viewport(body), -2);
    settle(body);
    EXPECT_LT(bar->value(), kept) << "the wheel moves the view on";
    pages.clear();
  }
}

std::vector<ProjectSummary> summaries(int count, int firstNumber = 0) {
  std::vector<ProjectSummary> list;
  for (int i = firstNumber; i < firstNumber + count; ++i) {
    ProjectSummary::Fields fields;
    fields.id = u"p"_s + QString::number(i, 36);
    fields.name = u"du_an_"_s + QString::number(i);
    fields.width = fields.height = 32;
    fields.createdAt = fields.updatedAt = test::kCreatedAt.addSecs(-60 * i);
    list.emplace_back(fields);
  }
  return list;
}

std::vector<QString> madeIds(const RecentProjects& recent) {
  std::vector<QString> ids;
  for (ProjectCard* card : recent.grid()->cards()) ids.push_back(card->projectId());
  return ids;
}

TEST(RecentProjectsLists, ANewListKeepsTheCardsOfTheProjectsItKeepsAndAnEmptyOneShowsTheNoMatchText) {
  QvScrollArea area(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  auto* shown = new RecentProjects;
  area.setContent(shown);
  RecentProjects& recent = *shown;
  area.resize(1280, 900);
  ASSERT_TRUE(qvtest::showWindow(&area));
  recent.setProjects(summaries(200), test::kCreatedAt, [](const ProjectSummary&) {}, {});
  test::drainEvents();
  const std::vector<ProjectCard*> before = recent.grid()->cards();
  ASSERT_GE(before.size(), 8u);
  EXPECT_LT(before.size(), 30u);

  // The first eight projects in the other order, then six never shown: the same eight cards, in the new order.
  auto narrowed = summaries(8);
  std::reverse(narrowed.begin(), narrowed.end());
  const auto unseen = summaries(6, 1000);
  narrowed.insert(narrowed.end(), unseen.begin(), unseen.end());
  recent.setProjects(narrowed, test::kCreatedAt, [](const ProjectSummary&) {}, u"du_an"_s);
  test::drainEvents();
  std::vector<QString> ids;
  for (const ProjectSummary& p : narrowed) ids.push_back(p.id());
  EXPECT_EQ(madeIds(recent), ids);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(recent.cardOf(ids[static_cast<size_t>(i)]), before[static_cast<size_t>(7 - i)]) << i;

  recent.setProjects({}, test::kCreatedAt, [](const ProjectSummary&) {}, u"rồng"_s);
  test::drainEvents();
  EXPECT_TRUE(recent.grid()->cards().empty());
  EXPECT_EQ(recent.noMatchText(), u"Không có dự án nào khớp “rồng”."_s);
}

// The columns and their gaps are those of the grid the loading page and the empty page lay out.
TEST(RecentProjectsLists, ColumnsAreSplitAsTheCardGridSplitsThem) {
  for (const int width : {300, 615, 616, 931, 932, 976, 1001, 1247, 1248, 1302, 1366, 1999}) {
    SCOPED_TRACE(width);
    const int columns = RecentProjects::columnsFor(width);
    CardGrid grid(&RecentProjects::columnsFor);
    std::vector<QWidget*> cells;
    for (int c = 0; c < columns; ++c) {
      cells.push_back(new QWidget);
      cells.back()->setMinimumHeight(10);
    }
    grid.setCards(cells);
    grid.resize(width, 10);
    ASSERT_TRUE(qvtest::showWindow(&grid));
    grid.resize(width, 10);
    test::drainEvents();
    const auto spans = ProjectGrid::columnSpans(width, columns);
    ASSERT_EQ(spans.size(), static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
      EXPECT_EQ(spans[static_cast<size_t>(c)].first, cells[static_cast<size_t>(c)]->x()) << c;
      EXPECT_EQ(spans[static_cast<size_t>(c)].second, cells[static_cast<size_t>(c)]->width()) << c;
    }
  }
}

}  // namespace recent_projects_test
}  // namespace quorvel
