// The hit-box editor driven through real input over a live controller: boxes dragged on the canvas
// (clamped, kind by tool), pivot and anchor taps, erase priority, the frame it opens on, the strip's
// playback on a fake clock, the marks' switches, the hurt-box copy, the keys, and both exports written
// to a real exports folder (read back with the engine's ZIP reader) with their toasts, busy flags and
// failures. Grabs go to the build's test output.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_history.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/hitbox_editor/hitbox_panel.h"
#include "app/src/screens/hitbox_editor/hitbox_rail.h"
#include "app/src/screens/hitbox_editor/hitbox_screen.h"
#include "app/src/screens/hitbox_editor/hitbox_view.h"
#include "app/src/screens/hitbox_editor/hitbox_work.h"
#include "app/src/screens/kit_canvas/doc_canvas.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_sink.h"
#include "app/tests/support/fake_editor_clock.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/screen_scale.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/io/zip_reader.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_pixel_blocks.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace hitbox_screen_test {

constexpr Color kInk = 0xFFE06C75;

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// frames frames of 32 × 24 with one pixel per frame, durations 100, 110, 120 … and the given tags.
PixelDocumentPtr fighter(int frames, std::vector<std::optional<std::string>> tags = {}) {
  DocumentOptions options;
  options.frameCount = frames;
  options.layerNames = std::vector<std::string>{"Nhân vật"};
  auto document = std::make_shared<PixelDocument>(32, 24, options);
  for (int f = 0; f < frames; ++f) {
    document->buffer(f, 0)->set(4 + f, 6, kInk);
    document->frames[static_cast<std::size_t>(f)]->durationMs = 100 + 10 * f;
    if (static_cast<std::size_t>(f) < tags.size()) document->frames[static_cast<std::size_t>(f)]->tag = tags[static_cast<std::size_t>(f)];
  }
  return document;
}

// Saves wait until the test settles them, one promise per call.
class HeldSink : public ExportSink {
 public:
  using ExportSink::save;
  Future<QString> save(const QString& name, QByteArray bytes) override {
    names << name;
    sizes.push_back(bytes.size());
    held.emplace_back();
    return held.back().future();
  }
  QStringList names;
  std::vector<qsizetype> sizes;
  std::vector<Promise<QString>> held;
};

class HitboxScreenTest : public test::StorageTest {
 protected:
  // Without a document the screen makes its own demo. The screen goes into the fixture's window, or into
  // host when one is given.
  void open(PixelDocumentPtr document, QString name = QStringLiteral("knight"), QSize size = {1366, 900},
            QWidget* host = nullptr) {
    QWidget& target = host ? *host : window;
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        exportSinkProvider.overrideWithValue(sink),
        routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))});
    EditorSession& session = *container->read(editorSessionProvider);
    if (document) {
      editor = session.obtain(
          QStringLiteral("p1"),
          [document, name] { return std::make_unique<EditorController>(document, 0, name); },
          QStringLiteral("p1"));
    }
    auto* layout = new QVBoxLayout(&target);
    layout->setContentsMargins(0, 0, 0, 0);
    screen = new HitboxScreen(*container, clock);
    layout->addWidget(screen);
    ToastHost::install(&target, clock);
    editor = &screen->editor();
    target.resize(size);
    ASSERT_TRUE(qvtest::showWindow(&target));
    ASSERT_TRUE(test::activateWindow(&target));
    test::drainEvents();
  }
  PixelDocument& document() { return editor->document(); }
  const FrameBoxes& boxes(int frame) { return document().frames[static_cast<std::size_t>(frame)]->boxes; }
  HitboxWork* work() { return screen->view()->work(); }
  HitboxPanel* panel() { return screen->view()->panel(); }
  DocCanvas* canvas() { return work()->canvas(); }
  QPoint at(int x, int y) { return canvas()->transform().point(x + 0.5, y + 0.5).toPoint(); }
  void pick(HitboxTool tool) { qvtest::click(screen->view()->rail()->button(tool)); }
  void drag(PixelPoint from, PixelPoint to) {
    qvtest::moveMouse(canvas(), at(from.x, from.y));
    qvtest::press(canvas(), at(from.x, from.y));
    qvtest::moveMouse(canvas(), at((from.x + to.x) / 2, (from.y + to.y) / 2));
    qvtest::moveMouse(canvas(), at(to.x, to.y));
    qvtest::release(canvas(), at(to.x, to.y));
    test::drainEvents();
  }
  void tapCell(int x, int y) {
    qvtest::click(canvas(), at(x, y));
    test::drainEvents();
  }
  QString toast() {
    ToastHost* host = ToastHost::of(screen);
    return host && host->isShowing() ? host->message() : QString();
  }
  std::string topLabel() { return editor->history().undoStack().back()->label(); }
  std::vector<std::string> zipNames(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const ZipReader reader(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    std::vector<std::string> names;
    for (const ZipReader::Entry& entry : reader.entries()) names.push_back(entry.name);
    return names;
  }
  // Advances the fake clock by the current frame's duration: one tick.
  void tick() {
    clock->advanceBy(document().frames[static_cast<std::size_t>(editor->frame())]->durationMs);
    QCoreApplication::processEvents();
  }

  std::shared_ptr<ExportSink> sink = std::make_shared<LocalExportSink>(root);
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::shared_ptr<test::FakeEditorClock> clock = std::make_shared<test::FakeEditorClock>();
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  HitboxScreen* screen = nullptr;
  EditorController* editor = nullptr;
};

TEST_F(HitboxScreenTest, DragsDrawBoxesOfTheToolsKindClampedToTheCanvas) {
  open(fighter(1));
  EXPECT_EQ(screen->tool(), HitboxTool::hit);
  EXPECT_TRUE(screen->view()->rail()->button(HitboxTool::hit)->selected().value_or(false));
  pick(HitboxTool::hurt);
  EXPECT_EQ(work()->hintText(), QStringLiteral("Kéo để vẽ vùng nhận đòn của nhân vật"));

  // While the box is drawn the screen holds its corners; the release itself is not used.
  qvtest::press(canvas(), at(10, 4));
  qvtest::moveMouse(canvas(), at(3, 9));
  EXPECT_EQ(screen->dragStart(), (PixelPoint{10, 4}));
  EXPECT_EQ(screen->dragEnd(), (PixelPoint{3, 9}));
  EXPECT_EQ(work()->positionText(), QStringLiteral("x 3 · y 9"));
  qvtest::release(canvas(), at(3, 9));
  test::drainEvents();
  ASSERT_EQ(boxes(0).hurt.size(), 1u);
  EXPECT_EQ(boxes(0).hurt[0], (Box{3, 4, 8, 6}));
  EXPECT_EQ(topLabel(), "Thêm hộp nhận đòn");
  EXPECT_FALSE(screen->dragStart());
  EXPECT_EQ(panel()->rowTexts(), QStringList{QStringLiteral("Nhận đòn 1 · 3,4 · 8×6")});
  EXPECT_EQ(panel()->heading(), QStringLiteral("Khung 1/1 · 1 hộp"));

  // Beyond the right and bottom edges the box ends on the last column and row.
  pick(HitboxTool::hit);
  drag({29, 20}, {33, 25});
  ASSERT_EQ(boxes(0).hit.size(), 1u);
  EXPECT_EQ(boxes(0).hit[0], (Box{29, 20, 3, 4}));
  EXPECT_EQ(topLabel(), "Thêm hộp gây đòn");
  // A press without movement is a 1 × 1 box.
  tapCell(5, 5);
  ASSERT_EQ(boxes(0).hit.size(), 2u);
  EXPECT_EQ(boxes(0).hit[1], (Box{5, 5, 1, 1}));
  EXPECT_EQ(panel()->rowTexts(), (QStringList{QStringLiteral("Nhận đòn 1 · 3,4 · 8×6"), QStringLiteral("Gây sát thương 1 · 29,20 · 3×4"),
                                              QStringLiteral("Gây sát thương 2 · 5,5 · 1×1")}));
  // A row's delete button removes that box, one undoable step.
  std::vector<QvIconButton*> removes = panel()->removeButtons();
  ASSERT_EQ(removes.size(), 3u);
  EXPECT_EQ(removes[2]->semanticLabel(), QStringLiteral("Xoá Gây sát thương 2"));
  qvtest::click(removes[1]);
  test::drainEvents();
  EXPECT_EQ(boxes(0).hit, (std::vector<Box>{Box{5, 5, 1, 1}}));
  EXPECT_EQ(topLabel(), "Xoá hộp");
  // Undo through the screen's keys.
  test::sendKey(&window, Qt::Key_Z, Qt::ControlModifier);
  test::drainEvents();
  EXPECT_EQ(boxes(0).hit.size(), 2u);
  test::sendKey(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  test::drainEvents();
  EXPECT_EQ(boxes(0).hit.size(), 1u);
}

// On screens of ratio 1.25 to 2 a tap on any corner device pixel of a cell puts the anchor on that cell,
// read back from the document. Grabs at 1.5 and 2 go to the tests' output folder.
TEST_F(HitboxScreenTest, OnAScaledScreenATapOnACellsCornerDevicePixelPutsTheAnchorThere) {
  for (const double ratio : {1.25, 1.5, 1.75, 2.0}) {
    SCOPED_TRACE(testing::Message() << "ratio " << ratio);
    test::ScopedScreenScale scale(ratio);
    QWidget host;
    open(fighter(1), QStringLiteral("knight"), {1366, 900}, &host);
    if (ratio == 1.5 || ratio == 2) {
      host.grab().save(shot("hitbox_ratio_") + QString::number(ratio) + QStringLiteral(".png"));
    }
    pick(HitboxTool::anchor);
    const QTransform toDevice = QvDevicePixels::of(*canvas());
    for (const PixelPoint cell : {PixelPoint{14, 9}, PixelPoint{15, 9}, PixelPoint{14, 10}}) {
      const QRect block = toDevice.mapRect(canvas()->transform().box(cell.x, cell.y, 1, 1)).toRect();
      for (const QPoint corner : {block.topLeft(), block.topRight(), block.bottomLeft(), block.bottomRight()}) {
        test::clickDevicePixel(host, corner, ratio);
        test::drainEvents();
        EXPECT_EQ(boxes(0).anchors.get("hand"), cell) << "device pixel (" << corner.x() << ", " << corner.y() << ")";
      }
    }
  }
}

TEST_F(HitboxScreenTest, TapsPlaceThePivotAndAnchorAndEraseTheTopmostBox) {
  open(fighter(1));
  pick(HitboxTool::pivot);
  tapCell(6, 26);  // below the canvas: the bottom line
  EXPECT_EQ(boxes(0).pivot, (PixelPoint{6, 24}));
  EXPECT_EQ(topLabel(), "Gốc toạ độ");
  tapCell(34, 3);  // right of the canvas: the last column
  EXPECT_EQ(boxes(0).pivot, (PixelPoint{31, 3}));

  pick(HitboxTool::anchor);
  const std::size_t steps = editor->history().undoStack().size();
  tapCell(-1, 3);  // outside: nothing
  EXPECT_TRUE(boxes(0).anchors.empty());
  EXPECT_EQ(editor->history().undoStack().size(), steps);
  tapCell(14, 9);
  EXPECT_EQ(boxes(0).anchors.get("hand"), (PixelPoint{14, 9}));
  EXPECT_EQ(topLabel(), "Điểm gắn");

  // Overlapping boxes: the hit box goes before the hurt box, the later hit box before the earlier.
  editor->addBox(0, BoxKind::hurt, Box{0, 0, 10, 10});
  editor->addBox(0, BoxKind::hit, Box{2, 2, 4, 4});
  editor->addBox(0, BoxKind::hit, Box{3, 3, 4, 4});
  pick(HitboxTool::erase);
  tapCell(3, 3);
  EXPECT_EQ(boxes(0).hit, (std::vector<Box>{Box{2, 2, 4, 4}}));
  tapCell(3, 3);
  EXPECT_TRUE(boxes(0).hit.empty());
  EXPECT_EQ(boxes(0).hurt.size(), 1u);
  tapCell(3, 3);
  EXPECT_TRUE(boxes(0).hurt.empty());
  EXPECT_TRUE(panel()->emptyHintShown());
  const std::size_t before = editor->history().undoStack().size();
  tapCell(3, 3);  // nothing left there
  EXPECT_EQ(editor->history().undoStack().size(), before);
}

TEST_F(HitboxScreenTest, OpensOnTheFirstFrameWithAHitAndPlaysTheStripAcrossTagRuns) {
  PixelDocumentPtr doc = fighter(6, {std::nullopt, "attack", "attack", std::nullopt, std::nullopt, "attack"});
  doc->frames[2]->boxes.hit.push_back(Box{1, 1, 2, 2});
  open(doc);
  EXPECT_EQ(editor->frame(), 2);
  EXPECT_EQ(screen->strip(), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(screen->view()->scaffold()->state().subtitle, QStringLiteral("knight.qvl · tag attack · 3 khung"));
  ASSERT_EQ(work()->thumbs().size(), 3u);
  EXPECT_EQ(work()->thumbs()[1]->caption(), QStringLiteral("3 · 1 hit"));
  EXPECT_EQ(work()->thumbs()[1]->semanticLabel(), QStringLiteral("Khung 3, 1 hit"));
  EXPECT_EQ(panel()->heading(), QStringLiteral("Khung 2/3 · 1 hộp"));

  qvtest::click(work()->playButton());
  ASSERT_TRUE(screen->isPlaying());
  EXPECT_EQ(work()->playButton()->label(), QStringLiteral("Dừng"));
  // Each frame for its own duration: frame 2 lasts 120 ms.
  clock->advanceBy(119);
  EXPECT_EQ(editor->frame(), 2);
  clock->advanceBy(1);
  EXPECT_EQ(editor->frame(), 5);
  tick();
  EXPECT_EQ(editor->frame(), 1);
  // Choosing a thumbnail during playback goes on from there.
  qvtest::click(work()->thumbs()[2]);
  EXPECT_EQ(editor->frame(), 5);
  EXPECT_TRUE(screen->isPlaying());
  tick();
  EXPECT_EQ(editor->frame(), 1);
  EXPECT_EQ(clock->pendingTimers(), 1);
  qvtest::click(work()->playButton());
  EXPECT_FALSE(screen->isPlaying());
  EXPECT_EQ(clock->pendingTimers(), 0);

  // Untagged: the strip is the whole document; "," and "." step over all frames.
  editor->selectFrame(0);
  EXPECT_EQ(screen->strip().size(), 6u);
  test::sendKey(&window, Qt::Key_Comma);
  EXPECT_EQ(editor->frame(), 5);
  test::sendKey(&window, Qt::Key_Period);
  EXPECT_EQ(editor->frame(), 0);
  // A strip of one frame does not play.
  editor->tagFrames(3, 3, QStringLiteral("solo"));
  editor->selectFrame(3);
  EXPECT_FALSE(work()->playButton()->isTapEnabled());
  screen->togglePlay();
  EXPECT_FALSE(screen->isPlaying());
  // Leaving the screen cancels a pending tick.
  editor->selectFrame(1);
  screen->togglePlay();
  EXPECT_EQ(clock->pendingTimers(), 1);
  delete screen;
  EXPECT_EQ(clock->pendingTimers(), 0);
}

TEST_F(HitboxScreenTest, WithNothingOpenItWorksOnTheAttackDemoFromItsFirstHit) {
  open(nullptr);
  EXPECT_EQ(editor->frame(), 2);
  EXPECT_EQ(screen->strip(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(screen->view()->scaffold()->state().subtitle,
            QStringLiteral("knight.qvl · tag attack · 4 khung"));
  EXPECT_EQ(panel()->rowTexts(), (QStringList{QStringLiteral("Nhận đòn 1 · 4,2 · 9×14"),
                                              QStringLiteral("Gây sát thương 1 · 13,6 · 3×6")}));
  EXPECT_TRUE(qvtest::saveGrab(&window, shot("hitbox_screen_demo.png")));
}

TEST_F(HitboxScreenTest, SwitchesHideMarksAndTheHurtCopyReplacesTheOtherFrames) {
  PixelDocumentPtr doc = fighter(4);
  doc->frames[0]->boxes.hurt.push_back(Box{9, 9, 1, 1});
  open(doc);
  EXPECT_EQ(editor->frame(), 0);  // no frame has a hit box: the current one stays
  editor->selectFrame(1);
  EXPECT_FALSE(work()->copyButton()->isTapEnabled());
  EXPECT_EQ(work()->copyButton()->label(), HitboxWork::kCopyLong);
  editor->addBox(1, BoxKind::hurt, Box{1, 2, 3, 4});
  ASSERT_TRUE(work()->copyButton()->isTapEnabled());
  qvtest::click(work()->copyButton());
  test::drainEvents();
  for (int f : {0, 2, 3}) EXPECT_EQ(boxes(f).hurt, (std::vector<Box>{Box{1, 2, 3, 4}})) << f;
  EXPECT_EQ(topLabel(), "Chép hộp nhận đòn");

  // Hiding hit boxes keeps the hit tool drawing them.
  SwitchRow* hits = panel()->visibilitySwitch(HitboxTool::hit);
  ASSERT_NE(hits, nullptr);
  qvtest::click(hits);
  EXPECT_FALSE(screen->shows(HitboxTool::hit));
  EXPECT_FALSE(hits->state().value);
  drag({2, 2}, {4, 4});
  EXPECT_EQ(boxes(1).hit, (std::vector<Box>{Box{2, 2, 3, 3}}));
  qvtest::click(panel()->visibilitySwitch(HitboxTool::pivot));
  EXPECT_FALSE(screen->shows(HitboxTool::pivot));
  EXPECT_TRUE(screen->shows(HitboxTool::hurt));
  EXPECT_NE(panel()->json()->text().indexOf(QStringLiteral("\"frame\": 2")), -1);

  // A narrow window shortens the copy button's label, never its accessible name.
  window.resize(700, 900);
  test::drainEvents();
  EXPECT_EQ(work()->copyButton()->label(), HitboxWork::kCopyShort);
  EXPECT_EQ(work()->copyButton()->semanticLabel(), HitboxWork::kCopyLong);
}

TEST_F(HitboxScreenTest, ExportsWriteTheirZipsAndLeaveTheDocumentAndHistoryAlone) {
  PixelDocumentPtr doc = fighter(2, {"attack", "attack"});
  doc->frames[1]->boxes.hit.push_back(Box{2, 5, 4, 3});
  doc->frames[1]->boxes.pivot = PixelPoint{10, 20};
  open(doc);
  editor->addBox(1, BoxKind::hurt, Box{0, 0, 8, 8});
  const std::size_t steps = editor->history().undoStack().size();
  const std::int64_t revision = editor->revision();

  qvtest::click(screen->view()->exportDataButton());
  EXPECT_TRUE(screen->exportBusy());
  EXPECT_FALSE(screen->view()->exportDataButton()->isTapEnabled());
  ASSERT_TRUE(test::waitUntil([&] { return !screen->exportBusy(); }));
  const QString zip = root + QStringLiteral("/exports/knight_hitbox.zip");
  EXPECT_EQ(toast(), QStringLiteral("Đã xuất 5 tệp → ") + zip);
  EXPECT_EQ(zipNames(zip), (std::vector<std::string>{"knight.png", "knight.json", "knight_hitbox.json", "knight_hitbox.gd",
                                                     "knight_hitbox_unity.json"}));
  EXPECT_TRUE(screen->view()->exportDataButton()->isTapEnabled());
  // The toast's action opens the export page.
  QvTapArea* action = ToastHost::of(screen)->actionButton();
  ASSERT_NE(action, nullptr);
  qvtest::click(action);
  ASSERT_FALSE(router->gone.isEmpty());
  EXPECT_EQ(router->gone.back(), Locations::of(ScreenIds::kExport));

  qvtest::click(screen->view()->exportLeftButton());
  ASSERT_TRUE(test::waitUntil([&] { return !screen->leftBusy(); }));
  const QString left = root + QStringLiteral("/exports/knight_left.zip");
  EXPECT_EQ(toast(), QStringLiteral("Đã sinh bản hướng trái → ") + left);
  EXPECT_EQ(zipNames(left), (std::vector<std::string>{"knight_left.png", "knight_left_hitbox.json"}));

  EXPECT_EQ(editor->history().undoStack().size(), steps);
  EXPECT_EQ(editor->revision(), revision);
  EXPECT_EQ(boxes(1).hit, (std::vector<Box>{Box{2, 5, 4, 3}}));
  EXPECT_EQ(document().buffer(0, 0)->get(4, 6), kInk);
  EXPECT_TRUE(qvtest::saveGrab(&window, shot("hitbox_screen.png")));
}

TEST_F(HitboxScreenTest, AHostileProjectNameExportsUnderSafeNames) {
  open(fighter(1), QStringLiteral("../evil\nboss"));
  qvtest::click(screen->view()->exportDataButton());
  ASSERT_TRUE(test::waitUntil([&] { return !screen->exportBusy(); }));
  const QString zip = root + QStringLiteral("/exports/.._evil_boss_hitbox.zip");
  EXPECT_EQ(toast(), QStringLiteral("Đã xuất 5 tệp → ") + zip);
  EXPECT_EQ(zipNames(zip), (std::vector<std::string>{".._evil_boss.png", ".._evil_boss.json", ".._evil_boss_hitbox.json",
                                                     ".._evil_boss_hitbox.gd", ".._evil_boss_hitbox_unity.json"}));
  EXPECT_EQ(filesIn(), QStringList{QStringLiteral("exports")});
}

TEST_F(HitboxScreenTest, AFailedSaveShowsItsFailureAndClearsTheBusyFlag) {
  auto held = std::make_shared<HeldSink>();
  sink = held;
  open(fighter(1));
  qvtest::click(screen->view()->exportLeftButton());
  ASSERT_TRUE(test::waitUntil([&] { return !held->held.empty(); }));
  EXPECT_TRUE(screen->leftBusy());
  EXPECT_FALSE(screen->view()->exportLeftButton()->isTapEnabled());
  // The other export is not held up by this one.
  EXPECT_TRUE(screen->view()->exportDataButton()->isTapEnabled());
  held->held[0].reject(test::noSpaceLeft());
  ASSERT_TRUE(test::waitUntil([&] { return !screen->leftBusy(); }));
  EXPECT_EQ(toast(), QStringLiteral("Xuất thất bại: No space left on device"));
  EXPECT_TRUE(screen->view()->exportLeftButton()->isTapEnabled());

  // A save that ends after the screen has gone shows nothing.
  qvtest::click(screen->view()->exportDataButton());
  ASSERT_TRUE(test::waitUntil([&] { return held->held.size() == 2; }));
  EXPECT_EQ(held->names.back(), QStringLiteral("knight_hitbox.zip"));
  ToastHost::of(screen)->dismiss();
  delete screen;
  held->held[1].resolve(QStringLiteral("exports/knight_hitbox.zip"));
  test::drainEvents();
  EXPECT_FALSE(ToastHost::of(&window)->isShowing());
}

}  // namespace hitbox_screen_test
}  // namespace quorvel
