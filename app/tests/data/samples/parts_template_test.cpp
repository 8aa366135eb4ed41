// The cut-out knight (probed by the shared parts checks): its tree (ten part layers in four groups, none of the placeholder or default
// names), pivots, frames, one buffer per part shared by all four frames, the walk offsets, its pixels,
// and two calls giving independent documents.
#include <gtest/gtest.h>

#include <set>

#include "app/src/data/samples/parts_template.h"
#include "core/src/model/document.h"
#include "core/src/model/layers.h"
#include "core/src/model/palette.h"
#include "core/src/model/rgba.h"
#include "app/tests/support/parts_document_checks.h"

namespace quorvel {
namespace parts_template_test {

TEST(PartsTemplateTest, BuildsTenPartLayersInFourGroupsWalkingOverFourLinkedFrames) {
  const std::shared_ptr<PixelDocument> doc = PartsTemplate::document();
  ASSERT_TRUE(doc);
  test::expectPartsDocument(*doc);
  std::set<std::string> names;
  for (const LayerPtr& layer : doc->layers()) names.insert(layer->name);
  for (const char* absent : {"_", "Màu nền", "Đổ bóng", "Nét viền"}) EXPECT_FALSE(names.count(absent)) << absent;
  std::size_t parts = 0;
  for (const PartsTemplate::Group& group : PartsTemplate::spec()) parts += group.parts.size();
  EXPECT_EQ(parts, 10u);
}

TEST(PartsTemplateTest, PaintsEachPartInItsColoursLaterRectanglesOnTop) {
  const std::shared_ptr<PixelDocument> doc = PartsTemplate::document();
  struct Probe {
    int leaf, x, y;
    const char* hex;  // nullptr: transparent
  };
  const Probe probes[] = {
      {0, 11, 12, "#29366f"}, {0, 13, 12, nullptr},  // far upper arm, darker tunic
      {2, 12, 29, "#1a1c2c"}, {3, 19, 29, "#333c57"},  // the feet
      {4, 13, 19, "#ef7d57"}, {4, 13, 18, "#3b5dc9"},  // the belt over the tunic
      {5, 17, 7, "#1a1c2c"},  {5, 16, 7, "#ffcd75"},   // an eye over the face
      {6, 11, 5, "#5d275d"},  {6, 14, 5, nullptr},
      {9, 21, 8, "#94b0c2"},  {9, 21, 21, "#b13e53"}, {9, 22, 19, "#b13e53"},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(std::to_string(p.leaf) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(doc->buffer(0, p.leaf)->get(p.x, p.y), p.hex ? Rgba::parseHex(p.hex) : Color(0));
  }
  // Every painted colour is one of the palette's.
  for (const PixelBufferPtr& buffer : doc->uniqueBuffers()) {
    for (Color c : buffer->pixels()) {
      if (c != 0) {
        EXPECT_GE(doc->palette->indexOf(c), 0) << Rgba::toHex(c);
      }
    }
  }
}

TEST(PartsTemplateTest, APartDrawnInOneFrameChangesInAllAndCallsAreIndependent) {
  const std::shared_ptr<PixelDocument> doc = PartsTemplate::document();
  const std::shared_ptr<PixelDocument> other = PartsTemplate::document();
  doc->editableBuffer(2, 4)->set(0, 0, 0xFFFFFFFF);
  for (int f = 0; f < 4; ++f) EXPECT_EQ(doc->buffer(f, 4)->get(0, 0), Color(0xFFFFFFFF)) << f;
  EXPECT_EQ(other->buffer(0, 4)->get(0, 0), Color(0)) << "the other document shares nothing";
  EXPECT_NE(doc->root(), other->root());
  // Frames 0 and 2 show the rest pose, frames 1 and 3 differ from it.
  EXPECT_EQ(doc->composite(0)->pixels(), doc->composite(2)->pixels());
  EXPECT_NE(doc->composite(0)->pixels(), doc->composite(1)->pixels());
  EXPECT_NE(doc->composite(1)->pixels(), doc->composite(3)->pixels());
}

}  // namespace parts_template_test
}  // namespace quorvel
