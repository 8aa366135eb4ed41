// The preview panel: the frame image sits inside the box's border, one copy or a 3 x 3 block at the
// largest whole scale that fits there, centred; the tiled chip switches the flag, and the image follows
// the current frame in place.
#include <gtest/gtest.h>

#include "app/src/editor/common/frame_image.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/panels/preview/preview_panel.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/layer_tree_fixture.h"
#include "app/tests/support/live_editor_scope.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace preview_panel_test {

constexpr Color kRed = 0xFFB13E53u;
constexpr Color kBlue = 0xFF3B5DC9u;
constexpr Color kGreen = 0xFF38B764u;
constexpr int kBox = 144;

QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

// A square document filled with kRed but for a kBlue top-left pixel; a second frame all kGreen.
PixelDocumentPtr marked(int side) {
  auto document = test::layerDocument({"A"}, side, side, 2);
  document->buffer(0, 0)->fill(kRed);
  document->buffer(0, 0)->set(0, 0, kBlue);
  document->buffer(1, 0)->fill(kGreen);
  return document;
}

struct Shown {
  explicit Shown(PixelDocumentPtr document) : live(std::move(document)) {
    panel = new PreviewPanel(QMargins(20, 14, 20, 16), kBox, &live.scope);
    live.scope.resize(304, panel->sizeHint().height());
    panel->setGeometry(0, 0, 304, panel->sizeHint().height());
  }
  QWidget* box() const { return qvtest::findByKey(panel, QStringLiteral("preview")); }
  // The box as drawn once the frame's image is ready.
  QImage boxImage(int frame) {
    EXPECT_TRUE(test::waitUntil([&] { return !live.images.frameImage(frame).isNull(); }));
    test::drainEvents();
    return qvtest::grabImage(box());
  }
  test::LiveEditorScope live;
  PreviewPanel* panel;
};

TEST(PreviewPanelTest, TheImageFitsInsideTheBorderAtTheLargestWholeScaleAndIsCentred) {
  struct Case {
    int side;
    bool tiled;
    int left;   // of the image (or block) in the box
    int extent; // its width and height
  };
  // The box's inside is 142 wide: 16 tiled fits at 2 (a box-wide 144 would give 3 and cover the border).
  const Case cases[] = {
      {16, false, 8, 128},
      {16, true, 24, 96},
      {40, true, 12, 120},
      {64, false, 8, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.side << (c.tiled ? " tiled" : ""));
    Shown shown(marked(c.side));
    if (c.tiled) shown.live.editor.toggle(EditorFlag::tiled);
    ASSERT_TRUE(qvtest::showWindow(&shown.live.scope));
    const QImage image = shown.boxImage(0);
    image.save(shot(QStringLiteral("preview_%1%2.png").arg(c.side).arg(c.tiled ? "_tiled" : "")));
    const int first = c.left;
    const int last = c.left + c.extent - 1;
    const int middle = kBox / 2 + 3;  // off the copies' marked corners
    EXPECT_EQ(image.pixel(first, first), kBlue) << "the top-left copy's marked pixel";
    EXPECT_EQ(image.pixel(last, last), kRed);
    EXPECT_NE(image.pixel(first - 1, middle), kRed) << "left of the image";
    EXPECT_NE(image.pixel(last + 1, middle), kRed) << "right of the image";
    EXPECT_NE(image.pixel(middle, first - 1), kRed) << "above the image";
    if (c.tiled) {
      const int copy = c.extent / 3;
      EXPECT_EQ(image.pixel(first + copy, first + 2 * copy), kBlue) << "a copy in the middle column, bottom row";
      EXPECT_EQ(image.pixel(first + copy - 1, first + copy - 1), kRed) << "the first copy's last pixel";
    }
  }
}

TEST(PreviewPanelTest, TheChipTogglesTilingAndTheImageFollowsTheFrameInPlace) {
  Shown shown(marked(16));
  ASSERT_TRUE(qvtest::showWindow(&shown.live.scope));
  auto* chip = qvtest::findByKey<ToggleChip>(shown.panel, QStringLiteral("preview-tiled"));
  ASSERT_NE(chip, nullptr);
  EXPECT_EQ(chip->label(), QStringLiteral("Lặp ô (tiled)"));
  EXPECT_EQ(chip->contentRect().height(), 32);
  EXPECT_EQ(shown.box()->size(), QSize(kBox, kBox));
  FrameImage* image = shown.panel->frameImage();
  EXPECT_EQ(image->geometry(), QRect(1, 1, kBox - 2, kBox - 2));

  qvtest::click(chip);
  EXPECT_TRUE(shown.live.editor.tiled());
  EXPECT_TRUE(chip->isOn());
  EXPECT_EQ(shown.boxImage(0).pixel(24, 24), kBlue);
  qvtest::click(chip);
  EXPECT_FALSE(shown.live.editor.tiled());
  EXPECT_EQ(shown.boxImage(0).pixel(8, 8), kBlue);

  shown.live.editor.selectFrame(1);
  EXPECT_EQ(shown.panel->frameImage(), image) << "the same widget shows the new frame";
  EXPECT_EQ(image->frame(), 1);
  EXPECT_EQ(shown.boxImage(1).pixel(8, 8), kGreen);
  shown.live.scope.grab().save(shot(QStringLiteral("preview_panel.png")));
}

}  // namespace preview_panel_test
}  // namespace quorvel
