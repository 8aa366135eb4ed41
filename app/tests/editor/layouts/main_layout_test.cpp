// The main editor layout: in the application window (on this platform the desktop layout takes windows
// from 1024 wide, so these windows are narrower, as a tablet's could be) the top bar's names, summary
// and save status as a demo and a project go through their saves, and its route buttons; on its own
// over a live editor, screenshots at three tablet window sizes.
#include <gtest/gtest.h>

#include <memory>

#include <QScrollArea>

#include "app/src/data/samples/sample_sprites.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_clock.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/layouts/editor_layout_view.h"
#include "app/src/editor/layouts/main_layout.h"
#include "app/src/editor/panels/light_controls.h"
#include "app/src/editor/panels/options/options_bar.h"
#include "app/src/editor/panels/timeline/timeline_bar.h"
#include "app/src/editor/panels/tools/tool_rail.h"
#include "app/src/editor/panels/top_bar/document_meta.h"
#include "app/src/editor/panels/top_bar/main_top_bar.h"
#include "app/src/editor/panels/top_bar/save_status_row.h"
#include "app/src/routing/locations.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/live_editor_scope.h"
#include "core/src/edit/paint_options.h"
#include "design/src/widgets/qv_elided_line.h"

namespace quorvel {
namespace main_layout_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

class MainLayoutTest : public test::EditorWindowTest {
 protected:
  void SetUp() override {
    test::EditorWindowTest::SetUp();
    run->app.window()->resize(kMainWindow);
    drainEvents();
  }
  static constexpr QSize kMainWindow{1010, 720};

  // The knight sample stored and opened, its editor on the main layout.
  EditorScreen* openKnight() {
    const ProjectSummary summary = test::await(projects->create(SampleSprites::knightSpec(), SampleSprites::knightDocument()));
    run->container.read(openedProjectProvider)->set(test::await(projects->open(summary.id(), {})));
    return open(Locations::editor(summary.id()));
  }
  static MainLayout* layoutOf(EditorScreen* screen) {
    return screen ? qvtest::findByKey<MainLayout>(screen, u"layout-main"_s) : nullptr;
  }
};

TEST_F(MainLayoutTest, TopBarNamesTheDocumentAndItsSummary) {
  EditorScreen* screen = openKnight();
  MainLayout* layout = layoutOf(screen);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->topBar()->height(), MainTopBar::kHeight);
  EXPECT_EQ(layout->rail()->width(), MainLayout::kRailWidth);
  EXPECT_EQ(layout->sidePanel()->width(), MainLayout::kSidePanelWidth);
  EXPECT_EQ(layout->timeline()->height(), TimelineBar::kHeight);
  EXPECT_EQ(layout->timeline()->width(), layout->width());
  EXPECT_EQ(layout->rail()->height() + layout->topBar()->height() + layout->timeline()->height(), layout->height())
      << "the rail fills the row between the bars";
  EXPECT_EQ(layout->topBar()->fileName()->text(), u"knight_idle.qvl"_s);
  EXPECT_EQ(layout->topBar()->meta()->text(), u"16 × 16 · 4 khung · Sweetie 16"_s);
  EditorController& editor = *screen->controller();
  editor.selectFrame(1);
  EXPECT_EQ(documentMeta(editor, true), u"16 × 16 · khung 2/4"_s);
}

// demo → (project) saved → dirty → saving → saved, and a failing save; each with its dot colour.
TEST_F(MainLayoutTest, SaveStatusFollowsTheDemoAndTheAutosave) {
  EditorScreen* demo = open(u"/main"_s);
  ASSERT_TRUE(layoutOf(demo));
  SaveStatusRow* status = layoutOf(demo)->topBar()->saveStatus();
  EXPECT_EQ(status->text(), u"Bản minh hoạ — chưa lưu"_s);
  EXPECT_EQ(status->dotColor(), QColor(0xE5, 0xC0, 0x7B));

  EditorScreen* screen = openKnight();
  status = layoutOf(screen)->topBar()->saveStatus();
  EXPECT_EQ(status->text(), u"Đã lưu trên máy"_s);
  EXPECT_EQ(status->dotColor(), QColor(0x98, 0xC3, 0x79));

  EditorController& editor = *screen->controller();
  auto seen = std::make_shared<QStringList>();
  QObject::connect(&editor, &EditorController::changed, status, [seen, status] {
    if (seen->isEmpty() || seen->back() != status->text()) seen->push_back(status->text());
  });
  editor.setTool(EditorTool::pencil);
  ASSERT_TRUE(editor.beginStroke(3, 3));
  editor.endStroke();
  EXPECT_EQ(status->text(), u"Có thay đổi chưa lưu"_s);
  ASSERT_TRUE(waitUntil([&] { return editor.saveStatus() == SaveStatus::saved; }));
  EXPECT_EQ(*seen, (QStringList{u"Có thay đổi chưa lưu"_s, u"Đang lưu…"_s, u"Đã lưu trên máy"_s}));

  projects->failSaves = true;
  ASSERT_TRUE(editor.beginStroke(4, 4));
  editor.endStroke();
  ASSERT_TRUE(waitUntil([&] { return editor.saveStatus() == SaveStatus::error; }));
  EXPECT_EQ(status->text(), u"Lưu thất bại"_s);
  EXPECT_EQ(status->dotColor(), QColor(0xE0, 0x6C, 0x75));
  projects->failSaves = false;
}

TEST_F(MainLayoutTest, TopBarButtonsLeaveForTheirRoutes) {
  struct Case {
    const char* key;
    QString route;
  };
  const Case cases[] = {
      {"nav-Select", u"/select"_s},       {"nav-Hitbox", u"/hitbox"_s},     {"nav-Animate", u"/animate"_s},
      {"nav-GamePreview", u"/game-preview"_s}, {"nav-Shortcuts", u"/shortcuts"_s}, {"nav-Pencil", u"/pencil"_s},
      {"nav-Export", u"/export"_s},       {"nav-Gallery", u"/gallery"_s},
  };
  for (const Case& c : cases) {
    EditorScreen* screen = open(u"/main"_s);
    ASSERT_TRUE(layoutOf(screen)) << c.key;
    qvtest::click(qvtest::findByKey(layoutOf(screen)->topBar(), QString::fromLatin1(c.key)));
    EXPECT_TRUE(waitUntil([&] { return location() == c.route; })) << c.key << " went to " << location().toStdString();
  }
}

TEST_F(MainLayoutTest, TheWindowBelowTheDesktopWidthShowsTheMainLayout) {
  EditorScreen* screen = openKnight();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->layout(), EditorLayout::main);
  ASSERT_TRUE(layoutOf(screen));
  ASSERT_TRUE(waitUntil([&] { return !screen->images()->isUploading() && !screen->images()->display().isNull(); }));
  drainEvents();
  EXPECT_TRUE(qvtest::saveGrab(run->app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/main_layout_window.png")));
}

// The layout on its own over a live editor with its canvas, at the sizes of tablets held landscape.
TEST(MainLayoutAlone, ScreenshotsAtThreeWindowSizes) {
  test::LiveEditorScope live(SampleSprites::knightDocument());
  auto* canvas = new PixelCanvas(live.editor, live.view, live.images, CanvasInputSettings{},
                                 qtEditorClock(), {});
  EditorActions actions;
  actions.homeScreenId = u"Gallery"_s;
  auto* layout = new MainLayout(canvas, actions, &live.scope);
  const QSize sizes[] = {{1366, 1024}, {1180, 820}, {1024, 768}};
  for (const QSize& size : sizes) {
    live.scope.resize(size);
    layout->setGeometry(live.scope.rect());
    ASSERT_TRUE(qvtest::showWindow(&live.scope));
    drainEvents();
    canvas->repaint();
    ASSERT_TRUE(waitUntil([&] { return !live.images.isUploading() && !live.images.display().isNull(); }));
    canvas->repaint();
    drainEvents();
    EXPECT_EQ(layout->rail()->width(), MainLayout::kRailWidth);
    EXPECT_EQ(layout->sidePanel()->width(), MainLayout::kSidePanelWidth);
    EXPECT_EQ(layout->canvasArea()->width(), size.width() - MainLayout::kRailWidth - MainLayout::kSidePanelWidth);
    const QString path = QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/main_layout_%1x%2.png").arg(size.width()).arg(size.height());
    EXPECT_TRUE(qvtest::saveGrab(&live.scope, path)) << path.toStdString();
  }
}

// The light ink at 1010 px (the main layout in a window) and at each desktop size: the flag chips keep
// one row beside the hint, cut to one line, and the light controls add exactly their one row below them
// (scrolling sideways where the row is wider than the bar), so the canvas loses that row and no more.
TEST(MainLayoutAlone, TheLightInkKeepsTheChipsOnOneRowAndTheCanvasTall) {
  test::LiveEditorScope live(SampleSprites::knightDocument());
  auto* canvas = new PixelCanvas(live.editor, live.view, live.images, CanvasInputSettings{}, qtEditorClock(), {});
  EditorActions actions;
  actions.homeScreenId = u"Gallery"_s;
  auto* layout = new MainLayout(canvas, actions, &live.scope);
  live.editor.setTool(EditorTool::pencil);
  // The bar's gap above its third line, then the light controls' one row.
  constexpr int kLightRow = 8 + LightControls::kControlHeight;
  std::vector<QSize> sizes = {{1010, 720}};
  sizes.insert(sizes.end(), std::begin(test::kDesktopSizes), std::end(test::kDesktopSizes));
  for (const QSize& size : sizes) {
    SCOPED_TRACE(test::sizeName(size).toStdString());
    live.editor.setInk(Ink::shade);
    live.scope.resize(size);
    layout->setGeometry(live.scope.rect());
    ASSERT_TRUE(qvtest::showWindow(&live.scope));
    drainEvents();
    auto* bar = qvtest::findByKey<OptionsBar>(layout, u"options-bar"_s);
    ASSERT_TRUE(bar);
    const int barWithoutLight = bar->height();
    const int canvasWithoutLight = canvas->height();

    live.editor.setInk(Ink::light);
    drainEvents();
    const std::vector<ToggleChip*> chips = bar->shownChips();
    ASSERT_FALSE(chips.empty());
    for (ToggleChip* chip : chips) EXPECT_EQ(chip->y(), chips.front()->y()) << "the chips wrap";
    EXPECT_EQ(bar->height(), barWithoutLight + kLightRow) << "the light controls take more than one row";
    EXPECT_EQ(canvas->height(), canvasWithoutLight - kLightRow);
    const QRect barBox = test::inWindow(bar);
    QWidget* directions = qvtest::findByKey(bar, u"light-dirs"_s);
    ASSERT_TRUE(directions);
    for (const char* key : {"light-hard", "light-reflect", "light-frame"}) {
      QWidget* control = qvtest::findByKey(bar, QString::fromLatin1(key));
      ASSERT_TRUE(control) << key;
      EXPECT_EQ(test::inWindow(control).center().y(), test::inWindow(directions).center().y()) << key << " left the row";
      EXPECT_LE(test::inWindow(control).bottom(), barBox.bottom()) << key;
    }
    const QString path = QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/main_layout_light_%1.png").arg(test::sizeName(size));
    EXPECT_TRUE(qvtest::saveGrab(&live.scope, path)) << path.toStdString();
  }
}

}  // namespace main_layout_test
}  // namespace quorvel
