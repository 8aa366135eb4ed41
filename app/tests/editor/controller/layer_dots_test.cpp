// The colour dot of a layer whose cel is too large to count on the UI thread: counted on a worker, shown
// when it arrives, and never shown for a cel that changed while it was counted.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include <QThreadPool>

#include "app/src/async/background.h"
#include "app/src/editor/controller/dominant_color.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/layer_dots.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/layer_tree_fixture.h"

namespace quorvel {
namespace layer_dots_test {

constexpr Color kRed = 0xFFFF0000u;
constexpr Color kBlue = 0xFF0000FFu;
// Above LayerDots::kMaxPixelsCountedAtOnce.
constexpr int kLargeSide = 100;

void paintNoise(PixelBuffer& buffer, unsigned seed) {
  std::mt19937 rng(seed);
  for (int y = 0; y < buffer.height(); ++y) {
    for (int x = 0; x < buffer.width(); ++x) buffer.set(x, y, 0xFF000000u | (rng() % 7) << 16 | (rng() % 5));
  }
}

// Every layer dot the listeners of the controller read when it announces a change, as a panel does.
struct DotsSeen {
  explicit DotsSeen(EditorController& editor) {
    QObject::connect(&editor, &EditorController::changed, &editor, [this, &editor] { dots.push_back(editor.layerDot(0)); });
  }
  std::vector<std::optional<Color>> dots;
};

TEST(LayerDots, ALargeCelIsCountedOnAWorkerAndItsDotArrivesWithTheExactColour) {
  auto doc = test::layerDocument({"nhiễu", "đỏ", "trống"}, kLargeSide, kLargeSide);
  paintNoise(*doc->buffer(0, 0), 3);
  doc->buffer(0, 1)->fill(kRed);
  doc->buffer(0, 1)->set(0, 0, kBlue);
  EditorController editor(doc, 0, "t");
  DotsSeen seen(editor);

  for (int leaf = 0; leaf < 3; ++leaf) EXPECT_EQ(editor.layerDot(leaf), std::nullopt) << "nothing shown before the count";
  EXPECT_EQ(editor.layerDotScans(), 3) << "two counts started and the blank cel seen at once";
  const std::optional<Color> noise = DominantColor::of(*doc->buffer(0, 0));
  ASSERT_TRUE(noise);
  ASSERT_TRUE(test::waitUntil([&] { return !seen.dots.empty() && editor.layerDot(0) == noise && editor.layerDot(1) == kRed; }));
  test::drainEvents();  // the announcement of the last count to arrive
  EXPECT_EQ(seen.dots.back(), noise) << "the listeners were told once the dots arrived";
  EXPECT_EQ(editor.layerDot(2), std::nullopt);
  EXPECT_EQ(editor.layerDotScans(), 3) << "the counts that arrived are kept";
}

TEST(LayerDots, CelsUpToTheLimitAreCountedAtOnce) {
  struct Case {
    int width;
    int height;
    std::optional<Color> first;
  };
  const Case cases[] = {{64, 64, kRed}, {65, 64, std::nullopt}, {8, 512, kRed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    auto doc = test::layerDocument({"A"}, c.width, c.height);
    doc->buffer(0, 0)->fill(kRed);
    EditorController editor(doc, 0, "t");
    EXPECT_EQ(editor.layerDot(0), c.first);
    ASSERT_TRUE(test::waitUntil([&] { return editor.layerDot(0) == kRed; }));
  }
}

TEST(LayerDots, ACountOfACelThatChangedMeanwhileIsNeverShown) {
  struct Case {
    const char* what;
    std::function<void(EditorController&, PixelDocument&)> change;
  };
  const Case cases[] = {
      {"the cel was written", [](EditorController&, PixelDocument& doc) { doc.buffer(0, 0)->fill(kBlue); }},
      {"a fill painted over it",
       [](EditorController& editor, PixelDocument&) {
         editor.setTool(EditorTool::fill);
         editor.setPrimary(kBlue);
         // A fill is done at its first point: no stroke goes on after it.
         EXPECT_FALSE(editor.beginStroke(3, 3));
       }},
      {"another frame was chosen", [](EditorController& editor, PixelDocument&) { editor.selectFrame(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = test::layerDocument({"A"}, kLargeSide, kLargeSide, 2);
    doc->buffer(0, 0)->fill(kRed);
    doc->buffer(1, 0)->fill(kBlue);
    EditorController editor(doc, 0, "t");
    DotsSeen seen(editor);
    EXPECT_EQ(editor.layerDot(0), std::nullopt);  // the red cel's count starts
    c.change(editor, *doc);                       // before its result can come back
    EXPECT_EQ(editor.layerDot(0), std::nullopt);  // asked again, as a panel does after a change
    ASSERT_TRUE(test::waitUntil([&] { return editor.layerDot(0) == kBlue; }));
    test::drainEvents();
    for (const std::optional<Color>& dot : seen.dots) EXPECT_NE(dot, kRed) << "the count of the cel as it was";
    EXPECT_EQ(seen.dots.back(), kBlue);
  }
}

TEST(LayerDots, ACountThatArrivesAfterTheControllerIsGoneIsLeftAlone) {
  auto doc = test::layerDocument({"A"}, kLargeSide, kLargeSide);
  doc->buffer(0, 0)->fill(kRed);
  {
    EditorController gone(doc, 0, "t");
    EXPECT_EQ(gone.layerDot(0), std::nullopt);
  }
  detail::workerPool().waitForDone();
  test::drainEvents();  // the count's result comes back to no one
  EditorController next(doc, 0, "t");
  EXPECT_EQ(next.layerDot(0), std::nullopt) << "each controller counts for itself";
  EXPECT_TRUE(test::waitUntil([&] { return next.layerDot(0) == kRed; }));
}

}  // namespace layer_dots_test
}  // namespace quorvel
