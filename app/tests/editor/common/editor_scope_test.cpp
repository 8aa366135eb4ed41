// The editor scope and the views that follow it: who counts as a new member, who rebuilds, asking
// outside a scope, where a panel joins, and the frame thumbnail's painting.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include <QVBoxLayout>

#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/common/editor_builder.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/frame_image.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "core/src/model/document.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace editor_scope_test {

using test::smallDocument;

// Stands in for the editor screen's dispatcher.
struct Screen : QObject {
  void run(EditorCommand command) { commands.push_back(command); }
  void go(const QString& path) { paths.push_back(path); }
  std::vector<EditorCommand> commands;
  QStringList paths;
};

// The live objects of one editor: a controller, its view and its image cache.
struct Live {
  explicit Live(PixelDocumentPtr document = smallDocument(16, 16)) : editor(std::move(document), 0, "t") {}
  EditorController editor;
  CanvasView view;
  EditorImages images{std::make_shared<ControllerImageSource>(editor)};
  EditorScopeMembers members(Screen& screen) {
    return {&editor, &view, &images, {&screen, &Screen::run}, {&screen, &Screen::go}};
  }
};

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

TEST(EditorScopeTest, ActionsOfTheSameMethodOfTheSameObjectAreEqual) {
  Screen a;
  Screen b;
  const ScopeAction<EditorCommand> run(&a, &Screen::run);
  EXPECT_TRUE(run == ScopeAction<EditorCommand>(&a, &Screen::run));
  EXPECT_FALSE(run == ScopeAction<EditorCommand>(&b, &Screen::run));
  const ScopeAction<EditorCommand> plain([](EditorCommand) {});
  const ScopeAction<EditorCommand> copy = plain;
  EXPECT_TRUE(plain == copy);
  EXPECT_FALSE(plain == ScopeAction<EditorCommand>([](EditorCommand) {}));
  EXPECT_FALSE(plain == run);
  run(EditorCommand::undo);
  EXPECT_EQ(a.commands, std::vector<EditorCommand>{EditorCommand::undo});
}

TEST(EditorScopeTest, DependentsRebuildForANewControllerButNotForAFreshBindingOfTheSameMethod) {
  Screen screen;
  Live first;
  Live second;
  EditorScope scope(first.members(screen));
  EditorController* seen = nullptr;
  auto* builder = new EditorBuilder([&seen](EditorBuilder&, EditorController& c) { seen = &c; }, &scope);
  EXPECT_EQ(seen, &first.editor);
  EXPECT_EQ(builder->builds(), 1);
  int replaced = 0;
  QObject::connect(&scope, &EditorScope::membersChanged, [&replaced] { replaced += 1; });

  scope.replace(first.members(screen));  // fresh references to the same methods
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(builder->builds(), 1);

  first.editor.toggle(EditorFlag::grid);  // the controller notifies
  EXPECT_EQ(builder->builds(), 2);

  scope.replace(second.members(screen));
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(seen, &second.editor);
  first.editor.toggle(EditorFlag::grid);  // the old controller is no longer followed
  EXPECT_EQ(builder->builds(), 3);
  second.editor.toggle(EditorFlag::grid);
  EXPECT_EQ(builder->builds(), 4);

  scope.run(EditorCommand::zoomIn);
  scope.go(QStringLiteral("/timeline"));
  EXPECT_EQ(screen.commands, std::vector<EditorCommand>{EditorCommand::zoomIn});
  EXPECT_EQ(screen.paths, QStringList{QStringLiteral("/timeline")});
}

TEST(EditorScopeTest, AskingOutsideAScopeFailsAtOnce) {
  QWidget lonely;
  EXPECT_THROW(EditorScope::of(&lonely), std::logic_error);
  EXPECT_EQ(EditorScope::find(&lonely), nullptr);
  EXPECT_THROW(EditorBuilder([](EditorBuilder&, EditorController&) {}, &lonely), std::logic_error);

  Screen screen;
  Live live;
  EditorScope scope(live.members(screen));
  auto* inner = new QWidget(&scope);
  auto* deeper = new QWidget(inner);
  EXPECT_EQ(&EditorScope::of(deeper), &scope);
  // A builder made first and placed later joins when it is given its parent.
  int builds = 0;
  auto* late = new EditorBuilder([&builds](EditorBuilder&, EditorController&) { builds += 1; });
  EXPECT_EQ(builds, 0);
  late->setParent(deeper);
  EXPECT_EQ(builds, 1);
}

TEST(EditorScopeTest, APanelFollowsTheScopeWhereverItIsPlaced) {
  Screen screen;
  Live first;
  Live second;
  EditorScope scope(first.members(screen));
  // A panel built apart, with a piece of its own that follows the scope too: neither has a scope yet.
  std::vector<EditorController*> panelSeen;
  std::vector<EditorController*> pieceSeen;
  auto* panel = new QWidget;
  auto* piece = new QWidget(panel);
  followScope(piece, [&](EditorController& controller) { pieceSeen.push_back(&controller); });
  followScope(panel, [&](EditorController& controller) { panelSeen.push_back(&controller); });
  EXPECT_TRUE(panelSeen.empty());
  EXPECT_TRUE(pieceSeen.empty());

  // Placed under the scope: the panel and its piece join, with no code of their own for it.
  panel->setParent(&scope);
  EXPECT_EQ(panelSeen, std::vector<EditorController*>{&first.editor});
  EXPECT_EQ(pieceSeen, std::vector<EditorController*>{&first.editor});
  first.editor.toggle(EditorFlag::grid);
  EXPECT_EQ(panelSeen.size(), 2u);
  EXPECT_EQ(pieceSeen.size(), 2u);
  scope.replace(second.members(screen));
  EXPECT_EQ(panelSeen.back(), &second.editor);
  EXPECT_EQ(pieceSeen.back(), &second.editor);

  // A panel in a plain box that is placed under the scope sees no parent change of its own: it joins
  // when it is shown.
  int boxed = 0;
  auto* box = new QWidget;
  auto* inBox = new QWidget(box);
  followScope(inBox, [&boxed](EditorController&) { boxed += 1; });
  box->setParent(&scope);
  EXPECT_EQ(boxed, 0);
  ASSERT_TRUE(qvtest::showWindow(&scope));
  EXPECT_EQ(boxed, 1);
}

TEST(EditorScopeTest, ANotifierLinkConnectsAgainOnlyForAnotherNotifier) {
  QWidget readout;
  CanvasView first;
  CanvasView second;
  NotifierLink link;
  int reads = 0;
  EXPECT_TRUE(link.follow(&first, &CanvasView::changed, &readout, [&reads] { reads += 1; }));
  EXPECT_FALSE(link.follow(&first, &CanvasView::changed, &readout, [&reads] { reads += 1; }));
  emit first.changed();
  EXPECT_EQ(reads, 1) << "one connection, however often it is followed";
  EXPECT_TRUE(link.follow(&second, &CanvasView::changed, &readout, [&reads] { reads += 1; }));
  emit first.changed();
  emit second.changed();
  EXPECT_EQ(reads, 2) << "the old notifier is let go";
}

TEST(EditorScopeTest, FrameImagePlacesItsCopies) {
  struct Case {
    const char* what;
    int width, height;
    bool tiled;
    QSizeF area;
    QRectF first;
    std::size_t copies;
  };
  const Case cases[] = {
      {"16 in 100 x 60", 16, 16, false, {100, 60}, {26, 6, 48, 48}, 1},
      {"16 tiled in 100 x 60", 16, 16, true, {100, 60}, {26, 6, 16, 16}, 9},
      {"64 in 32 x 32", 64, 64, false, {32, 32}, {0, 0, 32, 32}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<QRectF> rects = FramePainter::copyRects(c.width, c.height, c.tiled, c.area);
    ASSERT_EQ(rects.size(), c.copies);
    EXPECT_EQ(rects.front(), c.first);
    if (c.tiled) {
      EXPECT_EQ(rects.back(), QRectF(58, 38, 16, 16));
    }
  }
}

TEST(EditorScopeTest, FrameImageShowsItsFrameOverTheChecker) {
  Screen screen;
  auto document = smallDocument(16, 16);
  document->buffer(0, 0)->fill(0xFFB13E53u);
  document->buffer(0, 0)->set(0, 0, 0);
  Live live(document);
  EditorScope scope(live.members(screen));
  scope.resize(100, 60);
  auto* frame = new FrameImage(0, false, 4, &scope);
  frame->setGeometry(0, 0, 100, 60);
  ASSERT_TRUE(qvtest::showWindow(&scope));
  ASSERT_TRUE(test::waitUntil([&] { return !live.images.frameImage(0).isNull(); }));
  test::drainEvents();
  const QImage image = qvtest::grabImage(frame);
  image.save(shot("frame_image.png"));
  EXPECT_EQ(image.pixel(50, 30), 0xFFB13E53u);       // inside the 48 x 48 copy at (26, 6)
  EXPECT_NE(image.pixel(10, 30), 0xFFB13E53u);       // the checker beside it
  EXPECT_NE(image.pixel(27, 7), 0xFFB13E53u);        // the transparent top-left cell shows the checker
  // A controller change that leaves the image as it is does not repaint.
  const int repaints = frame->repaints();
  live.editor.toggle(EditorFlag::grid);
  test::drainEvents();
  EXPECT_EQ(frame->repaints(), repaints);
}

}  // namespace editor_scope_test
}  // namespace quorvel
