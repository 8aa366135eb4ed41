// The fold cover layout: the colour row, the frame dots, the one-tap GIF (encoded on a worker, busy-guarded,
// every failure a notice, the badge timed by the editor clock), and unfolding that keeps the project.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/export_sink.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/common/big_button.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/swatch_tile.h"
#include "app/src/editor/layouts/editor_layout_view.h"
#include "app/src/editor/layouts/fold_cover_layout.h"
#include "app/src/editor/layouts/fold_parts.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/screen/editor_overlay_stack.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "app/tests/support/fake_editor_clock.h"
#include "app/tests/support/live_editor_scope.h"
#include "core/src/model/document.h"
#include "core/src/model/layers.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace fold_cover_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

// The cover has room for six swatches, and the primary always takes the first. The frame's colours
// follow in their given order, with the primary skipped so that it does not appear twice.
TEST(FoldCoverColors, PrimaryFirstThenTheFramesColoursWithoutItAtMostSix) {
  struct Case {
    const char* name;
    Color primary;
    std::vector<Color> frame;
    std::vector<Color> expected;
  };
  // In the second row the primary is the middle colour and moves to the front, leaving three
  // entries, not four. In the last row seven frame colours meet a primary that is not among them:
  // the primary and the first five make six, and the last two drop out.
  const Case cases[] = {
      {"transparent frame", 0xFF112233, {}, {0xFF112233}},
      {"primary among them", 0xFF000002, {0xFF000001, 0xFF000002, 0xFF000003}, {0xFF000002, 0xFF000001, 0xFF000003}},
      {"many colours",
       0xFFAA0000,
       {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006, 0xFF000007},
       {0xFFAA0000, 0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005}},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldCoverLayout::coverColors(c.primary, c.frame), c.expected) << c.name;
  // The frame index counts from zero but is shown from one, so 1 reads as 2. The alpha byte is
  // left out of the colour text and the hex digits are lower case.
  EXPECT_EQ(FoldCoverLayout::keepText(1, 0xFFAABBCC), u"Giữ nguyên khung 2, màu #aabbcc và công cụ"_s);
}

// An export sink that records its saves and fails them on demand.
class RecordingSink : public ExportSink {
 public:
  using ExportSink::save;
  // The attempt is counted before the failure check, so saves includes failed ones. Files are
  // keyed by name: a second save under the same name replaces the first, which is why the tests
  // count saves and not files.
  Future<QString> save(const QString& name, QByteArray bytes) override {
    ++saves;
    if (failure) return failedFuture<QString>(failure);
    files[name] = bytes;
    return readyFuture(u"exports/"_s + name);
  }
  int saves = 0;
  // Null means that saves succeed. Once set, it fails each later save until a test changes it.
  std::exception_ptr failure;
  std::map<QString, QByteArray> files;
};

// The layout alone, under a live editor over the knight, with a fake clock and a recording sink.
class FoldCoverGifTest : public ::testing::Test {
 protected:
  // The scope and the layout get the same 376 x 860 size, and events are drained after the scope
  // is shown, so a test starts with pending layout work done.
  FoldCoverGifTest() : live(SampleSprites::knightDocument()) {
    EditorActions actions;
    actions.providers = &container;
    // Navigation is only recorded, so a test can check the requested path without a router or a
    // second screen.
    actions.go = [this](const QString& path) { paths << path; };
    live.scope.resize(376, 860);
    // The fixture keeps just a plain pointer to the layout made under the live scope. A test that
    // deletes it early must also clear the pointer, as the helpers below dereference it.
    layout = new FoldCoverLayout(actions, &live.scope, clock);
    layout->resize(376, 860);
    live.scope.show();
    drainEvents();
  }

  void tapGif() { qvtest::click(layout->gifButton()); }
  // Polls the busy flag, because encoding runs on a worker. It is true at once when no save has
  // begun, so call it after tapGif; false means that the wait ran out.
  bool finished() { return waitUntil([&] { return !layout->gifBusy(); }); }
  QString gifLabel() const { return layout->gifButton()->label(); }

  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
  // Declared after the sink because members are initialised in order and the override copies the
  // sink's pointer. The tests keep the concrete type to read what was recorded.
  ProviderContainer container{{exportSinkProvider.overrideWithValue(std::shared_ptr<ExportSink>(sink))}};
  std::shared_ptr<test::FakeEditorClock> clock = std::make_shared<test::FakeEditorClock>();
  test::LiveEditorScope live;
  FoldCoverLayout* layout = nullptr;
  QStringList paths;
};

TEST_F(FoldCoverGifTest, TheBadgeLastsFromTheLatestSave) {
  EXPECT_EQ(gifLabel(), u"Lưu GIF nhanh"_s);
  tapGif();
  EXPECT_TRUE(layout->gifBusy());
  EXPECT_FALSE(layout->gifButton()->isTapEnabled()) << "disabled while it saves";
  // The first save is still busy here, so the count of 1 below proves that this tap started
  // nothing.
  tapGif();  // ignored: one save at a time
  ASSERT_TRUE(finished());
  EXPECT_EQ(sink->saves, 1);
  EXPECT_EQ(gifLabel(), u"Đã lưu GIF"_s);
  const QByteArray bytes = sink->files[u"t.gif"_s];
  EXPECT_TRUE(bytes.startsWith("GIF89a")) << "named after the document, encoded as a GIF";
  // At scale 8, row layout: the logical screen is the document times 8.
  const PixelDocument& document = live.editor.document();
  // A GIF header holds the screen width in bytes 6 and 7 and the height in 8 and 9, low byte
  // first. The quint8 casts matter where char is signed: a width of 128 has the low byte 0x80,
  // which would otherwise read as -128.
  EXPECT_EQ(quint8(bytes[6]) | (quint8(bytes[7]) << 8), document.width * 8);
  EXPECT_EQ(quint8(bytes[8]) | (quint8(bytes[9]) << 8), document.height * 8);

  // The second save comes 2000 ms after the first, while the badge still shows. A timer left from
  // the first save would end the badge only 400 ms later, well inside the 2399 ms step below.
  clock->advanceBy(2000);
  EXPECT_EQ(gifLabel(), u"Đã lưu GIF"_s);
  tapGif();
  ASSERT_TRUE(finished());
  EXPECT_EQ(sink->saves, 2);
  clock->advanceBy(2399);
  EXPECT_EQ(gifLabel(), u"Đã lưu GIF"_s) << "2400 ms counted from the second save";
  clock->advanceBy(1);
  EXPECT_EQ(gifLabel(), u"Lưu GIF nhanh"_s);
  // Neither save may leave a timer behind once the label is back to its normal text.
  EXPECT_EQ(clock->pendingTimers(), 0);
}

TEST_F(FoldCoverGifTest, EveryFailureBecomesTheExportNotice) {
  struct Case {
    std::exception_ptr error;
    QString notice;
  };
  // The second error is not a runtime_error, so the handler has to cope with other standard
  // exceptions too. Its expected text is what libstdc++ and libc++ return from what().
  const Case cases[] = {
      {std::make_exception_ptr(std::runtime_error("disk full")), u"Xuất thất bại: disk full"_s},
      {std::make_exception_ptr(std::bad_alloc()), u"Xuất thất bại: std::bad_alloc"_s},
  };
  for (const Case& c : cases) {
    // Cleared for each round, so that a notice left by the previous error is not taken for the new
    // one.
    live.editor.clearNotice();
    sink->failure = c.error;
    tapGif();
    ASSERT_TRUE(finished());
    EXPECT_EQ(live.editor.notice(), std::optional(c.notice));
    EXPECT_EQ(gifLabel(), u"Lưu GIF nhanh"_s);
    EXPECT_TRUE(layout->gifButton()->isTapEnabled()) << "the busy flag is cleared on failure";
  }
}

// The layout is deleted right after the tap, before its save is waited for. The file must still
// arrive, and the later draining gives late callbacks a chance to run without the layout.
TEST_F(FoldCoverGifTest, ASaveFinishingAfterTheLayoutWentStillWritesItsFile) {
  tapGif();
  delete layout;
  layout = nullptr;
  ASSERT_TRUE(waitUntil([&] { return sink->saves == 1; }));
  drainEvents();
  EXPECT_EQ(sink->files.count(u"t.gif"_s), 1u);
}

TEST_F(FoldCoverGifTest, SwatchesDotsAndLayersFollowTheController) {
  EditorController& c = live.editor;
  // A reference to the layout's own list, not a copy, so its contents can change when the swatches
  // are rebuilt.
  const std::vector<SwatchTile*>& tiles = layout->swatches();
  ASSERT_FALSE(tiles.empty());
  EXPECT_LE(tiles.size(), 6u);
  EXPECT_EQ(tiles[0]->objectName(), u"cover-color-0"_s);
  EXPECT_EQ(tiles[0]->color(), QColor::fromRgba(c.primary()));
  EXPECT_TRUE(tiles[0]->isTileSelected());
  if (tiles.size() > 1) {
    // The colour is copied before the click, because the click changes the primary and with it the
    // swatches. The new primary then takes the first place, hence the fresh look at swatch 0
    // below.
    const QColor next = tiles[1]->color();
    qvtest::click(tiles[1]);
    EXPECT_EQ(QColor::fromRgba(c.primary()), next);
    EXPECT_TRUE(layout->swatches()[0]->isTileSelected());
  }
  auto* layers = qvtest::findByKey<BigButton>(layout, u"cover-layers"_s);
  ASSERT_TRUE(layers);
  EXPECT_EQ(layers->label(), u"Lớp · "_s + QString::fromStdString(c.activeLayer()->name) + u" ("_s +
                                 QString::number(c.document().layerCount()) + u")"_s);
  c.togglePlay();
  EXPECT_EQ(qvtest::findByKey<BigButton>(layout, u"cover-play"_s)->label(), u"Dừng"_s);
  // Playback is stopped again so that the rest of the test runs on a still frame.
  c.togglePlay();
  // A demo unfolds to the bare fold route.
  qvtest::click(qvtest::findByKey<QvTapArea>(layout, ScreenIds::navKey(ScreenIds::kFoldOpen)));
  // Comparing the whole list also shows that the swatch, layer and play steps before it navigated
  // nowhere.
  EXPECT_EQ(paths, QStringList{Locations::of(ScreenIds::kFoldOpen)});
}

class FoldCoverWindowTest : public test::EditorWindowTest {};

TEST_F(FoldCoverWindowTest, UnfoldingFromTheCoverKeepsTheOpenProject) {
  resizeTo({376, 860});
  const ProjectSummary summary = test::await(projects->create(SampleSprites::knightSpec(), SampleSprites::knightDocument()));
  // The opened project is put into its provider before the editor route is shown, so the screen
  // finds the project already open.
  run->container.read(openedProjectProvider)->set(test::await(projects->open(summary.id(), {})));
  EditorScreen* cover = open(Locations::editor(summary.id(), ScreenIds::kFoldCover));
  ASSERT_TRUE(cover);
  ASSERT_EQ(cover->layout(), EditorLayout::foldCover);
  auto* layout = qobject_cast<FoldCoverLayout*>(cover->layoutView()->layoutWidget());
  ASSERT_TRUE(layout);
  EXPECT_FALSE(cover->stack()->isVisible()) << "the cover shows no canvas";
  EXPECT_TRUE(qvtest::findByKey<QvTapArea>(layout, ScreenIds::navKey(ScreenIds::kPhoneHome)));
  // The preview draws the frame's picture once the image cache has it (made off the UI thread).
  EditorScope* scope = EditorScope::find(layout);
  ASSERT_TRUE(scope);
  // The image is null until the cache has made it, so reading pixels at once would compare two
  // empty spots. The draining after the wait lets the preview repaint with the picture.
  ASSERT_TRUE(waitUntil([&] { return !scope->images().frameImage(scope->controller().frame()).isNull(); }));
  test::drainEvents();
  // The centre is compared with a point in the same column only 4 pixels below the top edge, where
  // the sprite is not expected to reach.
  const QPoint centre = layout->preview()->rect().center();
  EXPECT_NE(qvtest::pixelAt(layout->preview(), centre), qvtest::pixelAt(layout->preview(), QPoint(centre.x(), 4)))
      << "the knight is drawn in the preview";
  shoot(u"layout_fold_cover"_s);

  // Controller and document are remembered by pointer, so the checks at the end prove identity: a
  // project reloaded with equal contents would fail them.
  EditorController* controller = cover->controller();
  auto document = controller->documentPtr();
  // A frame other than the first, so that a controller started afresh at frame 0 could not pass
  // for the kept one.
  controller->selectFrame(1);
  qvtest::click(qvtest::findByKey<QvTapArea>(layout, ScreenIds::navKey(ScreenIds::kFoldOpen)));
  const QString unfolded = Locations::editor(summary.id(), ScreenIds::kFoldOpen);
  ASSERT_TRUE(waitUntil([&] { return location() == unfolded; })) << location().toStdString();
  // The member has to be called through this, since the local variable named open already hides it
  // inside its own initialiser.
  EditorScreen* open = this->open(location());
  ASSERT_TRUE(open);
  EXPECT_EQ(open->controller(), controller);
  EXPECT_EQ(open->controller()->documentPtr(), document);
  EXPECT_EQ(open->controller()->frame(), 1);
}

}  // namespace fold_cover_test
}  // namespace quorvel
