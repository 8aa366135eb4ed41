// The pixel counts the layer lists show on every rebuild: an edit counts its own cel again and takes
// every other count from the cache, also in the frame it edited; undo and a replaced cel count again.
#include <gtest/gtest.h>

#include <vector>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/pixel_counts.h"
#include "app/tests/support/editor_controller_fixture.h"

namespace quorvel {
namespace pixel_counts_test {

using Counts = std::vector<std::int64_t>;

TEST(PixelCountsTest, AnEditCountsOnlyItsOwnCelAgain) {
  EditorController editor(test::smallDocument(8, 8, {.frameCount = 2}), 0, "t");
  PixelCounts counts(editor);
  EXPECT_EQ(counts.layerPixelCounts(), (Counts{0, 0, 0}));
  EXPECT_EQ(counts.recounts(), 3);
  EXPECT_EQ(counts.layerPixelCounts(), (Counts{0, 0, 0}));
  EXPECT_EQ(counts.recounts(), 3) << "nothing changed: every count from the cache";

  editor.setTool(EditorTool::pencil);
  ASSERT_TRUE(editor.beginStroke(1, 1));
  editor.endStroke();
  EXPECT_EQ(counts.layerPixelCounts(), (Counts{1, 0, 0}));
  EXPECT_EQ(counts.recounts(), 4) << "the stroke's cel only, though the frame's revision moved";

  editor.undo();
  EXPECT_EQ(counts.layerPixelCounts(), (Counts{0, 0, 0}));
  EXPECT_EQ(counts.recounts(), 5);

  // Another frame's cels are counted once and then kept while frame 0 is edited.
  EXPECT_EQ(counts.pixelCount(1, 0), 0);
  ASSERT_TRUE(editor.beginStroke(2, 2));
  editor.endStroke();
  EXPECT_EQ(counts.pixelCount(1, 0), 0);
  EXPECT_EQ(counts.pixelCount(0, 0), 1);
  EXPECT_EQ(counts.recounts(), 7);
}

}  // namespace pixel_counts_test
}  // namespace quorvel
