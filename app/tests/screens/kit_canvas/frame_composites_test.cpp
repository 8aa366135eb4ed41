// The per-screen cache of flattened frames: it hands out the same buffer while the frame, the layer view
// and the size stay the same, and a new one after a stroke, a hidden layer or a resized canvas.
#include <gtest/gtest.h>

#include <memory>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/demo_doc.h"
#include "app/src/screens/kit_canvas/frame_composites.h"
#include "core/src/base/errors.h"
#include "core/src/model/composite.h"

namespace quorvel {
namespace frame_composites_test {

TEST(FrameComposites, KeepsAFrameUntilItsRevisionItsLayerViewOrTheSizeChanges) {
  std::unique_ptr<EditorController> editor = DemoDocs::create(DemoDoc::timeline);
  ASSERT_GE(editor->document().frameCount(), 2);
  FrameComposites composites(*editor);
  const PixelBufferPtr first = composites.of(0);
  EXPECT_EQ(composites.of(0), first);
  EXPECT_EQ(first->pixels(), Compositor::renderFrame(editor->document(), 0)->pixels());
  const PixelBufferPtr second = composites.of(1);
  EXPECT_EQ(composites.renders(), 2);

  // A stroke in frame 0 leaves frame 1's entry alone.
  editor->setPrimary(0xFF00FF00);
  ASSERT_TRUE(editor->beginStroke(1, 1));
  editor->endStroke();
  const PixelBufferPtr afterStroke = composites.of(0);
  EXPECT_NE(afterStroke, first);
  EXPECT_EQ(afterStroke->get(1, 1), editor->document().composite(0)->get(1, 1));
  EXPECT_EQ(composites.of(1), second);

  ASSERT_TRUE(editor->toggleNodeVisible(editor->activeNode()));
  const PixelBufferPtr afterHiding = composites.of(0);
  EXPECT_NE(afterHiding, afterStroke);
  EXPECT_EQ(afterHiding->pixels(), Compositor::renderFrame(editor->document(), 0)->pixels());

  EXPECT_THROW(composites.of(editor->document().frameCount()), RangeError);
  EXPECT_THROW(composites.of(-1), RangeError);
}

TEST(FrameComposites, OnionWithoutOnionLayersIsThePlainComposite) {
  std::unique_ptr<EditorController> editor = DemoDocs::create(DemoDoc::timeline);
  FrameComposites composites(*editor);
  ASSERT_TRUE(editor->onionKey().isEmpty());
  EXPECT_EQ(composites.onion(0), composites.of(0));

  editor->toggleOnionLayer(editor->activeLayer());
  ASSERT_FALSE(editor->onionKey().isEmpty());
  const PixelBufferPtr onion = composites.onion(0);
  EXPECT_NE(onion, composites.of(0));
  EXPECT_EQ(composites.onion(0), onion);
  EXPECT_EQ(onion->pixels(), editor->onionComposite(0)->pixels());
}

}  // namespace frame_composites_test
}  // namespace quorvel
