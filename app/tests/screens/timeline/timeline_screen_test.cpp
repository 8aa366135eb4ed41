// The timeline screen driven through real input over a live controller: its own playback in the three
// modes (on a fake clock), ranges of play, the duration field, the tag row with its menu and prompts,
// dragging frames, the cel menu and its lock refusal, the onion-skin "O", the keys, the arrangements
// of the body, and the rule that playback recomposites nothing. Grabs go to the build's test output.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/kit_canvas/frame_composites.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/timeline/cel_dot.h"
#include "app/src/screens/timeline/cel_menu.h"
#include "app/src/screens/timeline/dashed_button.h"
#include "app/src/screens/timeline/frame_card.h"
#include "app/src/screens/timeline/frame_grid.h"
#include "app/src/screens/timeline/grid_geometry.h"
#include "app/src/screens/timeline/grid_thumb.h"
#include "app/src/screens/timeline/preview_card.h"
#include "app/src/screens/timeline/tag_menu.h"
#include "app/src/screens/timeline/tag_span.h"
#include "app/src/screens/timeline/timeline_player.h"
#include "app/src/screens/timeline/timeline_screen.h"
#include "app/src/screens/timeline/timeline_view.h"
#include "app/src/screens/timeline/tree_row.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/fake_editor_clock.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/startup_doubles.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_text_field.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace timeline_screen_test {

constexpr Color kInk = 0xFFE06C75;

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// frames frames of 8 × 8 with the layers "Nền" (leaf 0, empty) and "Nhân vật" (leaf 1, one pixel per
// frame), durations 100, 110, 120 … and the given tags.
PixelDocumentPtr heroDocument(int frames, std::vector<std::optional<std::string>> tags = {}) {
  DocumentOptions options;
  options.frameCount = frames;
  options.layerNames = std::vector<std::string>{"Nền", "Nhân vật"};
  auto document = std::make_shared<PixelDocument>(8, 8, options);
  for (int f = 0; f < frames; ++f) {
    document->buffer(f, 1)->set(f % 8, 2, kInk);
    document->frames[static_cast<std::size_t>(f)]->durationMs = 100 + 10 * f;
    if (static_cast<std::size_t>(f) < tags.size()) document->frames[static_cast<std::size_t>(f)]->tag = tags[static_cast<std::size_t>(f)];
  }
  return document;
}

class TimelineScreenTest : public ::testing::Test {
 protected:
  void open(PixelDocumentPtr document, QSize size = {1280, 900}) {
    EditorSession& session = *container.read(editorSessionProvider);
    editor = session.obtain(QStringLiteral("p1"),
                            [document] { return std::make_unique<EditorController>(document, 1, QStringLiteral("hero")); },
                            QStringLiteral("p1"));
    show(size);
  }
  void show(QSize size) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    screen = new TimelineScreen(container, clock);
    layout->addWidget(screen);
    ToastHost::install(&window);
    window.resize(size);
    ASSERT_TRUE(qvtest::showWindow(&window));
    ASSERT_TRUE(test::activateWindow(&window));
    test::drainEvents();
  }
  PixelDocument& document() { return editor->document(); }
  FrameGrid* grid() { return screen->view()->grid(); }
  FrameCard* card() { return screen->view()->frameCard(); }
  PreviewCard* preview() { return screen->view()->previewCard(); }
  QLineEdit* field(const QString& key) { return qvtest::findByKey<QLineEdit>(&window, key); }
  // Advances the fake clock by the current frame's duration: one tick.
  void tick() {
    clock->advanceBy(document().frames[static_cast<std::size_t>(editor->frame())]->durationMs);
    QCoreApplication::processEvents();
  }
  std::vector<int> playFrames(int ticks) {
    std::vector<int> shown{editor->frame()};
    for (int i = 0; i < ticks && screen->player().isPlaying(); ++i) {
      tick();
      shown.push_back(editor->frame());
    }
    return shown;
  }
  void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    qvtest::pressKey(edit, Qt::Key_Backspace);
    for (const QChar c : text) {
      const auto key = c.isDigit() ? static_cast<Qt::Key>(Qt::Key_0 + c.digitValue()) : static_cast<Qt::Key>(c.toUpper().unicode());
      qvtest::pressKey(edit, key, Qt::NoModifier, QString(c));
    }
  }
  QMenu* shownMenu() {
    QMenu* found = nullptr;
    test::waitUntil([&] {
      for (QMenu* menu : window.findChildren<QMenu*>()) {
        if (menu->isVisible()) found = menu;
      }
      return found != nullptr;
    });
    return found;
  }
  static QStringList labels(QMenu* menu) {
    QStringList out;
    for (QAction* action : menu->actions()) out << action->text();
    return out;
  }
  void choose(QMenu* menu, const QString& label) {
    for (QAction* action : menu->actions()) {
      if (action->text() == label) qvtest::click(menu, menu->actionGeometry(action).center());
    }
    test::drainEvents();
  }
  QWidget* prompt() {
    QWidget* found = nullptr;
    test::waitUntil([&] { return (found = qvtest::findByKey(&window, QStringLiteral("ask-text-dialog"))) != nullptr; });
    return found;
  }
  void answer(const QString& text) {
    QLineEdit* edit = field(QStringLiteral("ask-text"));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->setText(text);
    qvtest::click(qvtest::findByKey(&window, QStringLiteral("ask-confirm")));
    test::drainEvents();
  }
  std::optional<std::string> tagOf(int frame) { return document().frames[static_cast<std::size_t>(frame)]->tag; }

  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  ProviderContainer container{{routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))}};
  std::shared_ptr<test::FakeEditorClock> clock = std::make_shared<test::FakeEditorClock>();
  QWidget window;
  TimelineScreen* screen = nullptr;
  EditorController* editor = nullptr;
};

TEST_F(TimelineScreenTest, PlaysEachModeOnItsOwnTimerForEachFramesDuration) {
  open(heroDocument(4));
  editor->setPlayback(PlaybackMode::pingPong);
  editor->selectFrame(0);
  test::sendKey(&window, Qt::Key_Space);
  ASSERT_TRUE(screen->player().isPlaying());
  EXPECT_EQ(preview()->playButton()->label(), QStringLiteral("Dừng"));
  EXPECT_FALSE(editor->isPlaying());  // the editor's own playback is another one
  EXPECT_EQ(playFrames(7), (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1}));
  test::sendKey(&window, Qt::Key_Slash);
  EXPECT_FALSE(screen->player().isPlaying());
  EXPECT_EQ(clock->pendingTimers(), 0);
  // Each frame stays for its own duration, the first one shown included: frame 2 lasts 120 ms.
  editor->selectFrame(2);
  test::sendKey(&window, Qt::Key_Space);
  clock->advanceBy(119);
  EXPECT_EQ(editor->frame(), 2);
  clock->advanceBy(1);
  EXPECT_EQ(editor->frame(), 3);
  clock->advanceBy(129);
  EXPECT_EQ(editor->frame(), 3);
  clock->advanceBy(1);
  EXPECT_EQ(editor->frame(), 2);
  test::sendKey(&window, Qt::Key_Space);
  EXPECT_FALSE(screen->player().isPlaying());

  // Once stops on the last frame and keeps it; Play again restarts at the first.
  editor->setPlayback(PlaybackMode::once);
  editor->selectFrame(0);
  qvtest::click(preview()->playButton());
  EXPECT_EQ(playFrames(6), (std::vector<int>{0, 1, 2, 3, 3}));
  EXPECT_FALSE(screen->player().isPlaying());
  EXPECT_EQ(preview()->playButton()->label(), QStringLiteral("Phát"));
  qvtest::click(preview()->playButton());
  EXPECT_EQ(editor->frame(), 0);
  // Leaving the screen cancels the pending tick.
  delete screen;
  EXPECT_EQ(clock->pendingTimers(), 0);
}

TEST_F(TimelineScreenTest, PlaysInsideTheSelectedTagAndARangeShrunkToOneFrame) {
  open(heroDocument(6, {std::nullopt, "walk", "walk", "walk", std::nullopt, "walk"}));
  ASSERT_EQ(grid()->tagSpans().size(), 2u);
  // The second run of the same name: the name is selected, its first run played, its start selected.
  qvtest::click(grid()->tagSpans()[1]);
  EXPECT_EQ(screen->selectedTag(), QStringLiteral("walk"));
  EXPECT_EQ(editor->frame(), 5);
  EXPECT_EQ(preview()->shownRange(), QStringLiteral("walk · khung 2–4"));
  EXPECT_TRUE(grid()->tagSpans()[0]->isSelectedRun());
  screen->togglePlay();
  EXPECT_EQ(playFrames(4), (std::vector<int>{1, 2, 3, 1, 2}));

  // The run shrinks to one frame while looping: that frame keeps showing, re-armed.
  editor->selectFrame(1);
  editor->tagFrames(2, 3, std::nullopt);
  tick();
  tick();
  EXPECT_EQ(editor->frame(), 1);
  EXPECT_TRUE(screen->player().isPlaying());
  EXPECT_EQ(clock->pendingTimers(), 1);
  // In once mode it ends playback instead.
  editor->setPlayback(PlaybackMode::once);
  tick();
  EXPECT_FALSE(screen->player().isPlaying());
  // A range of one frame does not play at all.
  screen->togglePlay();
  EXPECT_FALSE(screen->player().isPlaying());
  EXPECT_EQ(preview()->playButton()->label(), QStringLiteral("Phát"));
  // Stepping wraps inside the range; tapping the selected run again selects the whole document.
  editor->tagFrames(1, 3, QStringLiteral("walk"));
  editor->selectFrame(3);
  test::sendKey(&window, Qt::Key_Right);
  EXPECT_EQ(editor->frame(), 1);
  test::sendKey(&window, Qt::Key_Comma);
  EXPECT_EQ(editor->frame(), 3);
  qvtest::click(grid()->tagSpans()[0]);
  EXPECT_FALSE(screen->selectedTag());
  EXPECT_EQ(preview()->shownRange(), QStringLiteral("tất cả · khung 1–6"));
}

TEST_F(TimelineScreenTest, TheDurationFieldIsClampedByTheControllerAndIgnoresOverflowingText) {
  open(heroDocument(3));
  editor->selectFrame(0);
  QLineEdit* duration = field(QStringLiteral("duration-field"));
  ASSERT_NE(duration, nullptr);
  EXPECT_EQ(duration->text(), QStringLiteral("100"));
  const auto submit = [&](const QString& text) {
    typeInto(duration, text);
    qvtest::pressKey(duration, Qt::Key_Return);
    test::drainEvents();
    return document().frames[0]->durationMs;
  };
  EXPECT_EQ(submit(QStringLiteral("0")), 10);
  EXPECT_EQ(duration->text(), QStringLiteral("10"));
  EXPECT_EQ(submit(QStringLiteral("99999")), 5000);
  EXPECT_EQ(submit(QStringLiteral("250")), 250);
  // More digits than an int holds: nothing happens (no step, no wrapped-around duration).
  const std::int64_t revision = editor->revision();
  EXPECT_EQ(submit(QStringLiteral("4294967421")), 250);
  EXPECT_EQ(submit(QStringLiteral("")), 250);
  EXPECT_EQ(editor->revision(), revision);
  // Letters never reach the field.
  typeInto(duration, QStringLiteral("1a2"));
  EXPECT_EQ(duration->text(), QStringLiteral("12"));
  // "−" on a 10 ms frame stays at 10; "+" adds 10.
  submit(QStringLiteral("10"));
  qvtest::click(card()->lessButton());
  EXPECT_EQ(document().frames[0]->durationMs, 10);
  qvtest::click(card()->moreButton());
  EXPECT_EQ(document().frames[0]->durationMs, 20);
  EXPECT_EQ(FrameCard::fpsLine(editor->averageFps()), card()->fps()->text());
}

TEST_F(TimelineScreenTest, TheTagMenuOffersWhatAppliesAndRenameKeepsTheSelection) {
  struct Case {
    TagRange run;
    int frames;
    QStringList expected;
  };
  const Case cases[] = {
      {{0, 1, "walk"}, 6, {"Đổi tên", "Thêm khung kế tiếp", "Bớt khung cuối", "Xoá tag"}},
      {{5, 5, "jump"}, 6, {"Đổi tên", "Xoá tag"}},   // one frame, at the end
      {{2, 2, "hit"}, 6, {"Đổi tên", "Thêm khung kế tiếp", "Xoá tag"}},
      {{3, 5, "run"}, 6, {"Đổi tên", "Bớt khung cuối", "Xoá tag"}},
  };
  for (const Case& c : cases) {
    QStringList shown;
    for (const TagMenuEntry& entry : TagMenu::entries(c.run, c.frames)) shown << entry.label;
    EXPECT_EQ(shown, c.expected) << c.run.tag;
  }

  open(heroDocument(6, {"walk", "walk", "idle", std::nullopt, std::nullopt, "jump"}));
  qvtest::click(grid()->tagSpans()[0]);
  ASSERT_EQ(screen->selectedTag(), QStringLiteral("walk"));
  qvtest::click(grid()->tagSpans()[0], QPoint(-1, -1), Qt::RightButton);
  QMenu* menu = shownMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(labels(menu), cases[0].expected);
  choose(menu, QStringLiteral("Đổi tên"));
  ASSERT_NE(prompt(), nullptr);
  // An invalid name keeps the prompt open with its error.
  answer(QStringLiteral("hai từ"));
  ASSERT_NE(qvtest::findByKey(&window, QStringLiteral("ask-text-dialog")), nullptr);
  EXPECT_EQ(qvtest::findByKey(&window, QStringLiteral("ask-text-dialog"))->findChild<QvTextField*>()->errorText(),
            QStringLiteral("Tên tag không hợp lệ"));
  answer(QStringLiteral("chạy"));
  EXPECT_EQ(tagOf(0), "chạy");
  EXPECT_EQ(tagOf(1), "chạy");
  EXPECT_EQ(screen->selectedTag(), QStringLiteral("chạy"));
  EXPECT_EQ(preview()->shownRange(), QStringLiteral("chạy · khung 1–2"));

  // Grow takes the next frame from another tag; shrink gives the last frame back; remove unselects.
  screen->chooseTag({0, 1, "chạy"}, TagMenuChoice::grow);
  EXPECT_EQ(tagOf(2), "chạy");
  screen->chooseTag({0, 2, "chạy"}, TagMenuChoice::shrink);
  EXPECT_FALSE(tagOf(2));
  screen->chooseTag({0, 1, "chạy"}, TagMenuChoice::remove);
  EXPECT_FALSE(tagOf(0));
  EXPECT_FALSE(screen->selectedTag());
  EXPECT_EQ(screen->scaffold()->state().subtitle, QStringLiteral("6 khung · 1 tag · tổng 0.75 s"));

  // "+ Tag" on a tagged frame only tells; on a free one it asks and tags that frame.
  editor->selectFrame(5);
  qvtest::click(grid()->addTagButton());
  EXPECT_EQ(ToastHost::of(&window)->message(), QStringLiteral("Khung 6 đã có tag \"jump\""));
  editor->selectFrame(3);
  qvtest::click(grid()->addTagButton());
  ASSERT_NE(prompt(), nullptr);
  answer(QStringLiteral("hit-1"));
  EXPECT_EQ(tagOf(3), "hit-1");
}

TEST_F(TimelineScreenTest, DroppingFrameZeroOnThreeMovesItThereAndMakesItCurrent) {
  open(heroDocument(4));
  editor->selectFrame(1);
  GridThumb* first = grid()->thumbs()[0];
  GridThumb* fourth = grid()->thumbs()[3];
  qvtest::press(first);
  ASSERT_TRUE(test::waitUntil([&] { return first->isHeld(); }));
  EXPECT_EQ(grid()->dragged(), 0);
  qvtest::moveMouse(first, first->mapFrom(&window, fourth->mapTo(&window, fourth->rect().center())));
  EXPECT_TRUE(fourth->isDropTarget());
  window.grab().save(shot("timeline_frame_drag.png"));
  qvtest::release(first, first->mapFrom(&window, fourth->mapTo(&window, fourth->rect().center())));
  test::drainEvents();
  std::vector<int> durations;
  for (const FramePtr& frame : document().frames) durations.push_back(frame->durationMs);
  EXPECT_EQ(durations, (std::vector<int>{110, 120, 130, 100}));
  EXPECT_EQ(editor->frame(), 3);
  EXPECT_FALSE(fourth->isDropTarget());
  // A thumbnail refuses its own frame.
  GridThumb* third = grid()->thumbs()[2];
  qvtest::press(third);
  ASSERT_TRUE(test::waitUntil([&] { return third->isHeld(); }));
  qvtest::moveMouse(third, third->rect().center() + QPoint(2, 0));
  EXPECT_FALSE(third->isDropTarget());
  qvtest::release(third, third->rect().center() + QPoint(2, 0));
  test::drainEvents();
  EXPECT_EQ(document().frames[2]->durationMs, 130);
  // A tap selects the frame and stops playback.
  screen->togglePlay();
  qvtest::click(grid()->thumbs()[1]);
  EXPECT_EQ(editor->frame(), 1);
  EXPECT_FALSE(screen->player().isPlaying());
}

TEST_F(TimelineScreenTest, TheCelMenuLinksUnlinksAndZeroesAndALockedLayerRefusesTheLink) {
  PixelDocumentPtr hero = heroDocument(3);
  hero->setCelOffset(2, 1, 1, 0);
  open(hero);
  TreeRow* row = grid()->rows()[0];  // the top of the stack: "Nhân vật"
  ASSERT_EQ(row->row().name, QStringLiteral("Nhân vật"));
  EXPECT_EQ(row->dot(2)->cel().label, QStringLiteral("Nhân vật, khung 3, có offset"));
  // Frame 0, unlinked and on its origin: nothing applies and no menu opens.
  EXPECT_EQ(screen->openCelMenu(0, 0, QPoint()), nullptr);
  EXPECT_TRUE(CelMenu::entries(document(), 0, 1).empty());

  qvtest::click(row->dot(1), QPoint(-1, -1), Qt::RightButton);
  QMenu* menu = shownMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(labels(menu), QStringList{QStringLiteral("Liên kết với khung trước")});
  choose(menu, QStringLiteral("Liên kết với khung trước"));
  EXPECT_TRUE(document().isLinked(1, 1));
  EXPECT_EQ(document().buffer(0, 1), document().buffer(1, 1));
  row = grid()->rows()[0];
  EXPECT_TRUE(row->dot(0)->cel().linkedNext);
  EXPECT_TRUE(row->dot(1)->cel().linkedPrevious);
  EXPECT_EQ(row->dot(1)->cel().label, QStringLiteral("Nhân vật, khung 2, liên kết"));
  window.grab().save(shot("timeline_linked_cels.png"));

  // A linked cel with an offset offers all three; zero and unlink act on that cel.
  EXPECT_EQ(CelMenu::entries(document(), 2, 1).size(), 2u);
  editor->linkCel(1, 1, 2);
  std::vector<CelMenuEntry> entries = CelMenu::entries(document(), 2, 1);
  EXPECT_EQ(entries.size(), 2u);  // the link brought frame 1's offset along
  document().setCelOffset(2, 1, 0, 3);
  EXPECT_EQ(CelMenu::entries(document(), 2, 1).size(), 3u);
  EXPECT_TRUE(CelMenu::finish(*editor, 2, 1, CelMenuChoice::zero));
  EXPECT_EQ(document().cel(2, 1)->dy(), 0);
  EXPECT_TRUE(CelMenu::finish(*editor, 2, 1, CelMenuChoice::unlink));
  EXPECT_FALSE(document().isLinked(2, 1));

  // A locked layer: the link changes nothing and the notice says why.
  document().layers()[1]->locked = true;
  const PixelBufferPtr before = document().buffer(2, 1);
  EXPECT_FALSE(CelMenu::finish(*editor, 2, 1, CelMenuChoice::link));
  EXPECT_EQ(document().buffer(2, 1), before);
  EXPECT_EQ(editor->notice(), QStringLiteral("Lớp \"Nhân vật\" đang khoá"));
  test::drainEvents();
  EXPECT_EQ(screen->scaffold()->state().notice, QStringLiteral("Lớp \"Nhân vật\" đang khoá"));
}

TEST_F(TimelineScreenTest, TheOnionToggleNarrowsTheSkinsToOneLayerAndBack) {
  PixelDocumentPtr hero = heroDocument(3);
  hero->buffer(1, 0)->fill(0xFF203040);
  open(hero);
  editor->setOnion(1, 1, 0.5);
  editor->selectFrame(1);
  test::drainEvents();
  TreeRow* figure = grid()->rows()[0];
  EXPECT_TRUE(figure->onionShownLit());
  QvTapArea* onion = qvtest::findByKey<QvTapArea>(screen, QStringLiteral("tl-onion-1"));
  ASSERT_NE(onion, nullptr);
  qvtest::click(onion);
  ASSERT_EQ(editor->onionLayers().size(), 1u);
  EXPECT_TRUE(grid()->rows()[0]->row().onionChosen);
  EXPECT_FALSE(grid()->rows()[1]->onionShownLit());
  // The skins now hold only that layer: the background's fill is gone from them, not from the frame.
  const OnionScene scene = preview()->preview()->scene();
  EXPECT_EQ(scene.onion[1]->get(0, 7), 0u);
  EXPECT_EQ(scene.plain[1]->get(0, 7), 0xFF203040u);
  window.grab().save(shot("timeline_onion_layer.png"));
  qvtest::click(onion);
  EXPECT_TRUE(editor->onionLayers().empty());
  EXPECT_TRUE(grid()->rows()[1]->onionShownLit());
  // With the onion flag off nothing is lit.
  editor->setOnion(0, 0, std::nullopt);
  test::drainEvents();
  EXPECT_FALSE(grid()->rows()[0]->onionShownLit());
}

TEST_F(TimelineScreenTest, PlaybackRecompositesNothingAndThePreviewPaintsOnlyOnChanges) {
  open(heroDocument(4));
  editor->selectFrame(0);
  const int renders = screen->composites().renders();
  screen->togglePlay();
  playFrames(12);
  EXPECT_EQ(screen->composites().renders(), renders);
  screen->togglePlay();
  test::drainEvents();
  OnionPreview* picture = preview()->preview();
  const int paints = picture->paintCount();
  // A duration is metadata: no pixel changes, no repaint.
  editor->setFrameDuration(2, 300);
  test::drainEvents();
  EXPECT_EQ(picture->paintCount(), paints);
  EXPECT_EQ(screen->composites().renders(), renders);
  // A new frame shown repaints once.
  editor->selectFrame(2);
  test::drainEvents();
  EXPECT_EQ(picture->paintCount(), paints + 1);
  // A stroke changes pixels: its frame is flattened again.
  editor->beginStroke(3, 3);
  editor->endStroke();
  test::drainEvents();
  EXPECT_GT(screen->composites().renders(), renders);
}

TEST_F(TimelineScreenTest, KeysGridMeasuresAndArrangements) {
  open(heroDocument(4, {"walk", "walk", "idle", "walk"}));
  EXPECT_EQ(screen->scaffold()->state().title, QStringLiteral("hero.qvl — timeline"));
  // walk, idle, walk: two names.
  EXPECT_EQ(screen->scaffold()->state().subtitle, QStringLiteral("4 khung · 2 tag · tổng 0.46 s"));
  EXPECT_EQ(screen->view()->arrangement(), TimelineArrangement::wide);
  EXPECT_EQ(card()->width(), TimelineView::kFrameCardWidth);
  window.grab().save(shot("timeline_wide.png"));

  test::sendChord(&window, KeyChord::command(Qt::Key_D)[1]);
  EXPECT_EQ(document().frameCount(), 5);
  test::sendChord(&window, KeyChord::command(Qt::Key_Z)[1]);
  EXPECT_EQ(document().frameCount(), 4);
  test::sendChord(&window, KeyChord::command(Qt::Key_Z, true)[1]);
  EXPECT_EQ(document().frameCount(), 5);
  // Up to twelve frames: then "+" is gone and the grid is 12 × 72 + 332 wide.
  while (document().frameCount() < PixelDocument::kMaxFrames) qvtest::click(grid()->addFrameButton());
  test::drainEvents();
  EXPECT_EQ(grid()->addFrameButton(), nullptr);
  EXPECT_EQ(grid()->content()->width(), 12 * 72 + 332);
  EXPECT_FALSE(card()->duplicateButton()->isTapEnabled());
  // Layer rows: one row is 45 high; nine rows are 270 and scroll.
  EXPECT_EQ(grid()->rowsScroll()->height(), 2 * 45);
  for (int i = 0; i < 7; ++i) editor->addLayer();
  test::drainEvents();
  EXPECT_EQ(grid()->rows().size(), 9u);
  EXPECT_EQ(grid()->rowsScroll()->height(), 270);
  EXPECT_EQ(grid()->bandRect().x(), editor->frame() * 72 + 212 - 3);
  window.grab().save(shot("timeline_twelve_frames.png"));

  window.resize(800, 1000);
  test::drainEvents();
  EXPECT_EQ(screen->view()->arrangement(), TimelineArrangement::narrow);
  EXPECT_EQ(card()->height(), TimelineView::kFrameCardHeight);
  window.grab().save(shot("timeline_narrow.png"));
  window.resize(1280, 500);
  test::drainEvents();
  EXPECT_EQ(screen->view()->arrangement(), TimelineArrangement::scrolled);
  EXPECT_NE(qvtest::findByKey(screen, QStringLiteral("timeline-scroll")), nullptr);
  EXPECT_EQ(preview()->height(), TimelineView::kScrolledPreview);

  screen->scaffold()->setFocus();
  test::sendKey(&window, Qt::Key_Escape);
  EXPECT_EQ(router->gone.back(), QStringLiteral("/main?id=p1"));
}

TEST(TimelineArrangementRule, FollowsWidthHeightAndHinge) {
  struct Case {
    QSizeF room;
    bool hinge;
    TimelineArrangement expected;
  };
  const Case cases[] = {
      {{1200, 559}, false, TimelineArrangement::scrolled}, {{1200, 560}, false, TimelineArrangement::wide},
      {{999, 899}, false, TimelineArrangement::scrolled},  {{999, 900}, false, TimelineArrangement::narrow},
      {{999, 500}, true, TimelineArrangement::hinged},     {{1000, 500}, true, TimelineArrangement::wide},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimelineView::arrangementFor(c.room, c.hinge), c.expected) << c.room.width() << "x" << c.room.height();
  }
}

TEST_F(TimelineScreenTest, WithNothingOpenItPlaysItsOwnDemo) {
  show({1280, 900});
  editor = &screen->editor();
  EXPECT_EQ(document().frameCount(), 12);
  EXPECT_FALSE(editor->tagRanges().empty());
  window.grab().save(shot("timeline_demo.png"));
}

// At each desktop size, read from the pixels: the frame card's "ms" sits on the middle of the duration
// field it follows.
TEST_F(TimelineScreenTest, TheMsCaptionSitsOnTheMiddleOfTheDurationFieldAtDesktopSizes) {
  open(heroDocument(3));
  for (const QSize& size : test::kDesktopSizes) {
    SCOPED_TRACE(test::sizeName(size).toStdString());
    window.resize(size);
    test::drainEvents();
    QvStyledText* ms = nullptr;
    for (QvStyledText* text : card()->findChildren<QvStyledText*>()) {
      if (text->text() == QStringLiteral("ms")) ms = text;
    }
    ASSERT_NE(ms, nullptr);
    // The field's box, around its line editor.
    QWidget* duration = field(QStringLiteral("duration-field"))->parentWidget();
    test::bringIntoView(ms);
    ASSERT_FALSE(test::inkOf(ms).isEmpty());
    EXPECT_NEAR(test::inkOffMiddle(ms, duration), 0, 3);
    EXPECT_TRUE(qvtest::saveGrab(&window, shot(qPrintable(QStringLiteral("timeline_%1.png").arg(test::sizeName(size))))));
  }
}

}  // namespace timeline_screen_test
}  // namespace quorvel
