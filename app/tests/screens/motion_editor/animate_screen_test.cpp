// The motion editor driven through real input over a live controller: playback on a fake clock (none
// with one frame, the period after a slider release, a 3000 ms first frame), which keys stop it, preset
// detection on the walk demo, the frame-count buttons at their ends, the grid's linked rows and offsets,
// the route's "play" argument and the copy of the engine data. Grabs go to the build's test output.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_history.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/route_args.h"
#include "app/src/routing/route_state.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/motion_editor/animate_screen.h"
#include "app/src/screens/motion_editor/animate_view.h"
#include "app/src/screens/motion_editor/fps_slider.h"
#include "app/src/screens/motion_editor/motion_grid.h"
#include "app/src/screens/motion_editor/motion_marks.h"
#include "app/src/screens/motion_editor/motion_preview_card.h"
#include "app/src/screens/motion_editor/motion_tabs.h"
#include "app/src/screens/motion_editor/motion_tap.h"
#include "app/src/screens/motion_editor/motion_tools_card.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/manual_frame_clock.h"
#include "app/tests/support/startup_doubles.h"
#include "core/src/model/document.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace animate_screen_test {

constexpr Color kInk = 0xFFE06C75;

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// frames frames of 16 × 16 with the layers "Thân" (leaf 0) and "Đầu" (leaf 1), each drawn with a few
// pixels, every frame lasting firstMs (the first) or 125 ms.
PixelDocumentPtr partsDocument(int frames, int firstMs = 125) {
  DocumentOptions options;
  options.frameCount = frames;
  options.layerNames = std::vector<std::string>{"Thân", "Đầu"};
  auto document = std::make_shared<PixelDocument>(16, 16, options);
  for (int f = 0; f < frames; ++f) {
    document->buffer(f, 0)->set(6, 10, kInk);
    document->buffer(f, 1)->set(7, 3, kInk);
    document->frames[static_cast<std::size_t>(f)]->durationMs = f == 0 ? firstMs : 125;
  }
  return document;
}

class AnimateScreenTest : public ::testing::Test {
 protected:
  void open(PixelDocumentPtr document, bool play = true, QSize size = {1280, 900}) {
    EditorSession& session = *container.read(editorSessionProvider);
    editor = session.obtain(QStringLiteral("p1"),
                            [document] { return std::make_unique<EditorController>(document, 1, QStringLiteral("hero")); },
                            QStringLiteral("p1"));
    show(play, size);
  }
  void show(bool play, QSize size) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    screen = new AnimateScreen(container, play, clock);
    layout->addWidget(screen);
    ToastHost::install(&window);
    window.resize(size);
    ASSERT_TRUE(qvtest::showWindow(&window));
    ASSERT_TRUE(test::activateWindow(&window));
    test::drainEvents();
    if (editor == nullptr) editor = &screen->editor();
  }
  PixelDocument& document() { return editor->document(); }
  MotionPreviewCard* preview() { return screen->view()->previewCard(); }
  MotionToolsCard* tools() { return screen->view()->toolsCard(); }
  MotionGrid* grid() { return screen->view()->grid(); }
  QString subtitle() { return screen->scaffold()->state().subtitle.value_or(QString()); }
  template <class T = QWidget>
  T* find(const QString& key) { return qvtest::findByKey<T>(&window, key); }
  void setHinge(std::optional<QRectF> hinge) {
    std::vector<QvDisplayFeature> features;
    if (hinge) features.push_back({*hinge, QvDisplayFeature::Type::hinge, QvDisplayFeature::State::flat});
    QvMediaQuery::attach(&window)->setDisplayFeatures(features);
  }
  QRect inWindow(QWidget* widget) { return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()); }
  QString lastStep() {
    const auto& stack = editor->history().undoStack();
    return stack.empty() ? QString() : QString::fromStdString(stack.back()->label());
  }
  std::vector<int> durations() {
    std::vector<int> out;
    for (const FramePtr& frame : document().frames) out.push_back(frame->durationMs);
    return out;
  }

  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  ProviderContainer container{{routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))}};
  std::shared_ptr<test::ManualFrameClock> clock = std::make_shared<test::ManualFrameClock>();
  QWidget window;
  AnimateScreen* screen = nullptr;
  EditorController* editor = nullptr;
};

TEST_F(AnimateScreenTest, AOneFrameDocumentNeverPlaysAndKeepsItsFrame) {
  open(partsDocument(1));  // asked to play at once
  EXPECT_FALSE(screen->isPlaying());
  EXPECT_EQ(clock->liveTickers(), 0);
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Slash}) {
    test::sendKey(&window, key);
    EXPECT_FALSE(screen->isPlaying());
  }
  qvtest::click(preview()->playButton());
  EXPECT_FALSE(screen->isPlaying());
  EXPECT_EQ(preview()->playButton()->label(), QStringLiteral("Phát"));
  test::sendKey(&window, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
  test::sendKey(&window, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
  EXPECT_EQ(editor->frame(), 0);
  EXPECT_EQ(preview()->shownFrame(), QStringLiteral("khung 1/1"));
}

TEST_F(AnimateScreenTest, PlaysAtTheRoundedPeriodAndStopsOnlyForEditingKeys) {
  open(partsDocument(4));
  ASSERT_TRUE(screen->isPlaying());
  EXPECT_EQ(screen->playPeriodMs(), 125);  // 8 fps
  EXPECT_EQ(preview()->playButton()->label(), QStringLiteral("Dừng"));
  EXPECT_EQ(preview()->shownFrame(), QStringLiteral("khung 1/4 · đang phát"));
  clock->advanceMs(125 * 5);
  EXPECT_EQ(editor->frame(), 1);  // wrapped once round the four frames

  // Ctrl+Z undoes while playing and playback goes on.
  editor->selectLayer(1);
  editor->nudgeMotionKey(0, 2);
  ASSERT_EQ(editor->motionOffset(1, editor->frame()).dy, 2);
  ASSERT_TRUE(screen->isPlaying());
  const int frame = editor->frame();
  test::sendChord(&window, KeyChord::command(Qt::Key_Z)[1]);
  EXPECT_EQ(editor->motionOffset(1, frame).dy, 0);
  EXPECT_TRUE(screen->isPlaying());

  // An arrow stops playback and moves the key of the current frame by one pixel.
  test::sendKey(&window, Qt::Key_Right);
  EXPECT_FALSE(screen->isPlaying());
  EXPECT_EQ(clock->liveTickers(), 0);
  EXPECT_EQ(editor->motionOffset(1, editor->frame()), (MotionOffset{1, 0}));
  EXPECT_TRUE(editor->isMotionKey(1, editor->frame()));
  EXPECT_EQ(tools()->keyBar()->shownOffset(), QStringLiteral("dịch 1, 0 · khoá"));
  // "K" clears that key again; the screen stays stopped.
  test::sendKey(&window, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
  EXPECT_FALSE(editor->isMotionKey(1, editor->frame()));

  // Leaving the screen cancels the pending tick.
  test::sendKey(&window, Qt::Key_Space);
  ASSERT_TRUE(screen->isPlaying());
  delete screen;
  EXPECT_EQ(clock->liveTickers(), 0);
}

TEST_F(AnimateScreenTest, ReleasingTheSliderAtTwelveSetsEveryFrameAndRestartsTheTimer) {
  open(partsDocument(4));
  ASSERT_TRUE(screen->isPlaying());
  FpsSlider* slider = preview()->slider();
  const QPoint at(static_cast<int>(std::lround(slider->positionOf(12))), slider->height() / 2);
  clock->advanceMs(100);
  qvtest::press(slider, at);
  // Dragging shows the rate but writes nothing.
  EXPECT_EQ(subtitle(), AnimateScreen::subtitleFor(QStringLiteral("hero"), 2, 4, 12));
  EXPECT_EQ(durations(), (std::vector<int>{125, 125, 125, 125}));
  EXPECT_TRUE(screen->isPlaying());
  qvtest::release(slider, at);
  EXPECT_EQ(durations(), (std::vector<int>{83, 83, 83, 83}));
  EXPECT_EQ(lastStep(), QStringLiteral("Tốc độ 12 fps"));
  ASSERT_TRUE(screen->isPlaying());
  EXPECT_EQ(screen->playPeriodMs(), 83);
  EXPECT_EQ(subtitle(), QStringLiteral("hero · 2 lớp bộ phận · 4 khung · 12 fps"));
  EXPECT_EQ(preview()->fpsText(), QStringLiteral("12 fps"));
  // The new period counts from the release, not from the last tick.
  const int before = editor->frame();
  clock->advanceMs(82);
  EXPECT_EQ(editor->frame(), before);
  clock->advanceMs(1);
  EXPECT_EQ(editor->frame(), (before + 1) % 4);
}

TEST_F(AnimateScreenTest, AFirstFrameOfThreeSecondsPlaysOnceASecond) {
  open(partsDocument(3, 3000));
  // 1000 / 3000 rounds to 0 frames per second; the screen plays and names the rate as 1.
  ASSERT_TRUE(screen->isPlaying());
  EXPECT_EQ(screen->fps(), 1);
  EXPECT_EQ(screen->playPeriodMs(), 1000);
  EXPECT_EQ(subtitle(), QStringLiteral("hero · 2 lớp bộ phận · 3 khung · 1 fps"));
  clock->advanceMs(1000);
  EXPECT_EQ(editor->frame(), 1);
  for (const EngineFormat format : kEngineFormats) {
    screen->setEngine(format);
    EXPECT_FALSE(screen->engineData().isEmpty());
  }
  screen->setEngine(EngineFormat::godot);
  screen->setTab(AnimateTab::data);
  EXPECT_TRUE(tools()->dataTab()->text()->toPlainText().contains(QStringLiteral("1 fps")));
}

TEST_F(AnimateScreenTest, TheWalkDemoIsDetectedAndAmplitudesApplyThePreset) {
  show(false, {1280, 900});  // no project open: the walk demo
  EXPECT_EQ(screen->preset(), MotionPreset::walk);
  EXPECT_EQ(screen->amplitude(), 1);
  PresetTab* presets = tools()->presetTab();
  EXPECT_EQ(presets->card(MotionPreset::walk)->toggled(), std::optional<bool>(true));
  EXPECT_EQ(presets->card(MotionPreset::run)->toggled(), std::optional<bool>(false));
  EXPECT_EQ(presets->amplitude()->value().toInt(), 1);
  EXPECT_EQ(presets->amplitude()->segment(0)->semanticLabel(), QStringLiteral("Nhẹ"));
  EXPECT_FALSE(screen->isPlaying());

  // Another amplitude applies the detected preset again at once.
  qvtest::click(presets->amplitude()->segment(2));
  EXPECT_EQ(screen->amplitude(), 3);
  EXPECT_EQ(lastStep(), QStringLiteral("Mẫu: Đi bộ"));
  EXPECT_TRUE(presets->noteText().startsWith(QStringLiteral("Đã tạo 8 khung từ mẫu \"Đi bộ\"")));
  // Reopened, the screen finds preset and amplitude from the tracks alone.
  delete screen;
  const AnimateScreen again(container, false, clock);
  EXPECT_EQ(again.preset(), MotionPreset::walk);
  EXPECT_EQ(again.amplitude(), 3);
}

TEST_F(AnimateScreenTest, TheFrameButtonsStopAtTwoAndTwelve) {
  open(partsDocument(2), false);
  EXPECT_FALSE(grid()->fewerButton()->isTapEnabled());
  EXPECT_TRUE(grid()->moreButton()->isTapEnabled());
  editor->setMotionFrameCount(11);
  EXPECT_TRUE(grid()->fewerButton()->isTapEnabled());
  screen->togglePlay();
  ASSERT_TRUE(screen->isPlaying());
  qvtest::click(grid()->moreButton());
  EXPECT_FALSE(screen->isPlaying());
  EXPECT_EQ(document().frameCount(), 12);
  EXPECT_EQ(lastStep(), QStringLiteral("Số khung: 12"));
  EXPECT_FALSE(grid()->moreButton()->isTapEnabled());
  // Twelve frames are 1272 px of content, wider than the card: it scrolls sideways.
  EXPECT_EQ(grid()->shownContentWidth(), 1272);
  EXPECT_EQ(MotionGrid::contentWidth(12), 1272);
  qvtest::click(grid()->fewerButton());
  EXPECT_EQ(document().frameCount(), 11);
}

TEST_F(AnimateScreenTest, GridCellsShowLinkedTracksGreyAndOffsetsWithoutASpace) {
  PixelDocumentPtr doc = partsDocument(4);
  doc->setCelOffset(2, 0, -2, 1);
  open(doc, false);
  EXPECT_EQ(editor->motionOffset(0, 2), (MotionOffset{-2, 1}));
  // Leaf 1 ("Đầu") gets a key, then is kept unchanged: its keys stay but no cell shows one.
  editor->selectLayer(1);
  editor->selectFrame(1);
  editor->nudgeMotionKey(0, -1);
  editor->toggleMotionLink();
  ASSERT_TRUE(editor->trackOf(1).linked());
  ASSERT_FALSE(editor->trackOf(1).keys().empty());
  test::drainEvents();

  auto* linkedCell = find<MotionTap>(QStringLiteral("motion-cell-1-1"));
  ASSERT_NE(linkedCell, nullptr);
  EXPECT_EQ(linkedCell->semanticLabel(), QStringLiteral("Đầu, khung 2"));
  const QImage cell = qvtest::grabImage(linkedCell->content());
  EXPECT_EQ(cell.pixelColor(10, 19).rgba(), MotionMarks::kHeldLine);  // the track line, grey
  EXPECT_NE(cell.pixelColor(cell.width() / 2, cell.height() / 2 - 3).rgba(), MotionMarks::kKey);  // no diamond

  // Leaf 0 with its own key is blue with a diamond on the key.
  editor->selectLayer(0);
  editor->nudgeMotionKey(1, 0);
  test::drainEvents();
  const QImage keyed = qvtest::grabImage(find<MotionTap>(QStringLiteral("motion-cell-0-1"))->content());
  EXPECT_EQ(keyed.pixelColor(10, 19).rgba(), MotionMarks::kInterpolatedLine);
  EXPECT_EQ(keyed.pixelColor(keyed.width() / 2, keyed.height() / 2 - 3).rgba(), MotionMarks::kKey);
  EXPECT_EQ(find<MotionTap>(QStringLiteral("motion-cell-0-1"))->semanticLabel(), QStringLiteral("Thân, khung 2, khung khoá"));

  // The baked offsets are the grid's numbers: (0, 0) shows none, (-2, 1) shows "-2,1".
  EXPECT_EQ(MotionGrid::offsetText({0, 0}), QString());
  EXPECT_EQ(MotionGrid::offsetText({-2, 1}), QStringLiteral("-2,1"));

  // Tapping a cell of the bottom row picks leaf 0 and that frame; a name only the layer.
  screen->togglePlay();
  qvtest::click(find<MotionTap>(QStringLiteral("motion-name-1")));
  EXPECT_EQ(editor->layer(), 1);
  EXPECT_TRUE(screen->isPlaying());
  qvtest::click(find<MotionTap>(QStringLiteral("motion-cell-0-3")));
  EXPECT_EQ(editor->layer(), 0);
  EXPECT_EQ(editor->frame(), 3);
  EXPECT_FALSE(screen->isPlaying());

  ASSERT_TRUE(qvtest::saveGrab(&window, shot("animate_wide.png")));
}

TEST_F(AnimateScreenTest, TheRouteReadsPlayAndTheCopyNamesItsFormat) {
  EXPECT_FALSE(autoplayOf(RouteState::parse(Locations::animate(false))));
  EXPECT_TRUE(autoplayOf(RouteState::parse(Locations::animate(true))));
  EXPECT_TRUE(autoplayOf(RouteState::parse(QStringLiteral("/animate?play=1"))));
  EXPECT_TRUE(autoplayOf(RouteState::parse(QStringLiteral("/animate?play=no"))));

  open(partsDocument(4), false, {700, 1000});
  EXPECT_EQ(screen->view()->arrangement(), AnimateArrangement::column);
  qvtest::click(find(QStringLiteral("animate-tab-3")));
  qvtest::click(find(QStringLiteral("engine-json")));
  qvtest::click(find(QStringLiteral("engine-copy")));
  test::waitUntil([&] { return ToastHost::of(&window)->isShowing(); });
  EXPECT_EQ(ToastHost::of(&window)->message(), QStringLiteral("Đã chép dữ liệu JSON."));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), screen->engineData());
  EXPECT_TRUE(screen->engineData().startsWith(QStringLiteral("{")));
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("animate_column.png")));
}

TEST_F(AnimateScreenTest, TheBackButtonCarriesTheEditorsKey) {
  open(partsDocument(4), false);
  // It leads to the editor, so it carries that screen's key, not the generic one.
  EXPECT_EQ(find(ScreenIds::kNavBack), nullptr);
  auto* back = find<QvTapArea>(ScreenIds::navKey(ScreenIds::kMain));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->isTapEnabled());
}

TEST_F(AnimateScreenTest, AVerticalHingeSplitsThePreviewAndGridFromTheTools) {
  struct Case {
    QSize room;
    bool hinge;
    AnimateArrangement expected;
  };
  for (const Case& c : {Case{{599, 900}, true, AnimateArrangement::column},
                        Case{{600, 400}, true, AnimateArrangement::hinged},
                        Case{{1400, 900}, true, AnimateArrangement::hinged},
                        Case{{1400, 900}, false, AnimateArrangement::wide}}) {
    EXPECT_EQ(AnimateView::arrangementFor(c.room, c.hinge), c.expected) << c.room.width() << "x" << c.room.height();
  }

  const QRectF hinge(630, 0, 20, 900);
  setHinge(hinge);
  open(partsDocument(4), false, {1280, 900});
  ASSERT_EQ(screen->view()->arrangement(), AnimateArrangement::hinged);
  // Preview above the grid left of the hinge, the compact tools right of it, each 8 px or more off it.
  const QRect shownPreview = inWindow(preview());
  const QRect shownGrid = inWindow(grid());
  const QRect shownTools = inWindow(tools());
  EXPECT_LE(shownPreview.right(), hinge.left() - AnimateView::kHingeGap);
  EXPECT_LE(shownGrid.right(), hinge.left() - AnimateView::kHingeGap);
  EXPECT_GE(shownTools.left(), hinge.right() + AnimateView::kHingeGap);
  EXPECT_GT(shownPreview.width(), 500);
  EXPECT_GT(shownTools.width(), 500);
  EXPECT_EQ(shownGrid.top(), shownPreview.bottom() + 1 + 12);
  EXPECT_EQ(grid()->height(), AnimateView::kGridHeight);
  EXPECT_TRUE(tools()->isCompact());
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("animate_hinged.png")));

  // The hinge going away, with the window's size unchanged, brings back the wide arrangement.
  setHinge(std::nullopt);
  test::drainEvents();
  EXPECT_EQ(screen->view()->arrangement(), AnimateArrangement::wide);
  EXPECT_FALSE(tools()->isCompact());
}

// The preset tab's rows of cards change count with its width (two columns below 520 px, three from
// there); the amplitude row must stay under the last card and the card must hug the tools, at the first
// show and after the window is narrowed or widened across that break.
TEST_F(AnimateScreenTest, TheAmplitudeRowStaysBelowThePresetCardsAtEveryWidth) {
  const auto checkLayout = [&](const QString& where) {
    int cardsBottom = 0;
    for (const char* name : {"idle", "walk", "run", "jump", "attack", "hurt"}) {
      cardsBottom = std::max(cardsBottom, inWindow(find(QStringLiteral("preset-") + QLatin1String(name))).bottom());
    }
    const QRect amplitude = inWindow(find(QStringLiteral("animate-amplitude")));
    const QRect shownTools = inWindow(tools());
    const QRect panel = inWindow(tools()->findChild<PanelCard*>());
    EXPECT_GT(amplitude.top(), cardsBottom) << where.toStdString();
    EXPECT_LE(amplitude.bottom(), panel.bottom()) << where.toStdString();
    // The tools get exactly the height their card asks for: no band above the card.
    EXPECT_EQ(panel.top(), shownTools.top()) << where.toStdString();
  };

  open(partsDocument(4), false, {700, 1000});
  ASSERT_EQ(screen->view()->arrangement(), AnimateArrangement::column);
  checkLayout(QStringLiteral("shown at 700"));
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("animate_preset_700.png")));
  // 560 leaves the tab under 520 px (two columns); 420 and back up to 900 cross the break both ways.
  for (const int width : {560, 420, 900, 700}) {
    window.resize(width, 1000);
    test::drainEvents();
    ASSERT_EQ(screen->view()->arrangement(), AnimateArrangement::column) << width;
    checkLayout(QStringLiteral("resized to %1").arg(width));
  }

  setHinge(QRectF(630, 0, 20, 900));
  window.resize(1280, 900);
  test::drainEvents();
  ASSERT_EQ(screen->view()->arrangement(), AnimateArrangement::hinged);
  checkLayout(QStringLiteral("hinged"));
  // Both halves start at the same 12 px padding.
  EXPECT_EQ(inWindow(tools()).top(), inWindow(preview()).top());
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("animate_preset_hinged.png")));
}

}  // namespace animate_screen_test
}  // namespace quorvel
