#pragma once
// What a document of the parts template holds, checked whole: shared by the template's own test and the
// library's test that reopens the created project from its file.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/src/model/document.h"
#include "core/src/model/layers.h"
#include "core/src/model/palette.h"

namespace quorvel::test {

struct PartsRow {
  const char* group;
  const char* layer;
  PixelPoint pivot;
  int offsets[4][2];
};

// The table of the template, as the card promises: ten layers in four groups, bottom first.
inline const PartsRow kPartsRows[] = {
    {"Tay trái", "Cánh tay trái", {12, 12}, {{0, 0}, {1, -1}, {0, 0}, {-1, -1}}},
    {"Tay trái", "Cẳng tay trái", {12, 17}, {{0, 0}, {2, -1}, {0, 0}, {-2, -1}}},
    {"Chân", "Chân trái", {14, 21}, {{0, 0}, {1, -1}, {0, 0}, {-1, 0}}},
    {"Chân", "Chân phải", {17, 21}, {{0, 0}, {-1, 0}, {0, 0}, {1, -1}}},
    {"Thân", "Thân", {16, 20}, {{0, 0}, {0, -1}, {0, 0}, {0, -1}}},
    {"Thân", "Đầu", {16, 11}, {{0, 0}, {0, -1}, {0, 0}, {0, -1}}},
    {"Thân", "Tóc", {16, 11}, {{0, 0}, {0, -1}, {0, 0}, {0, -1}}},
    {"Tay phải", "Cánh tay phải", {19, 12}, {{0, 0}, {-1, -1}, {0, 0}, {1, -1}}},
    {"Tay phải", "Cẳng tay phải", {19, 17}, {{0, 0}, {-2, -1}, {0, 0}, {2, -1}}},
    {"Tay phải", "Vũ khí", {21, 20}, {{0, 0}, {-2, -1}, {0, 0}, {2, -1}}},
};

// Checks the whole tree, frames, links and offsets of a parts document; shared with the reopened file.
inline void expectPartsDocument(const PixelDocument& doc) {
  EXPECT_EQ(doc.width, 32);
  EXPECT_EQ(doc.height, 32);
  EXPECT_EQ(doc.palette->name(), "Sweetie 16");
  ASSERT_EQ(doc.layerCount(), 10);
  const std::vector<LayerGroupPtr> groups = doc.groups();
  ASSERT_EQ(groups.size(), 4u);
  const char* groupNames[] = {"Tay trái", "Chân", "Thân", "Tay phải"};
  for (std::size_t g = 0; g < 4; ++g) {
    EXPECT_EQ(groups[g]->name, groupNames[g]);
    EXPECT_EQ(doc.depthOf(groups[g]), 0) << "directly under the root";
  }
  EXPECT_EQ(doc.root()->children.size(), 4u) << "nothing but the four groups under the root";
  ASSERT_EQ(doc.frameCount(), 4);
  for (const FramePtr& frame : doc.frames) {
    EXPECT_EQ(frame->durationMs, 150);
    EXPECT_EQ(frame->tag, std::optional<std::string>("walk"));
  }
  for (int leaf = 0; leaf < 10; ++leaf) {
    const PartsRow& row = kPartsRows[leaf];
    const LayerPtr& layer = doc.layers()[std::size_t(leaf)];
    SCOPED_TRACE(row.layer);
    EXPECT_EQ(layer->name, row.layer);
    EXPECT_EQ(doc.parentOf(layer)->name, row.group);
    EXPECT_EQ(layer->pivot, std::optional<PixelPoint>(row.pivot));
    EXPECT_EQ(doc.linkedFrames(0, leaf), (std::vector<int>{0, 1, 2, 3})) << "one buffer for the four frames";
    for (int f = 0; f < 4; ++f) {
      EXPECT_EQ(doc.cel(f, leaf)->dx(), row.offsets[f][0]) << "frame " << f;
      EXPECT_EQ(doc.cel(f, leaf)->dy(), row.offsets[f][1]) << "frame " << f;
    }
  }
  EXPECT_EQ(doc.uniqueBuffers().size(), 10u);
}

}  // namespace quorvel::test
