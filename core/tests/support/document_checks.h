#pragma once
// Checks shared by the document and frame tests: the cel-grid invariants, and a fingerprint of everything
// an edit could change, so a refused edit can be shown to have changed nothing.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "core/src/model/document.h"

namespace quorvel::test {

inline void expectInvariants(const PixelDocument& doc) {
  ASSERT_GE(doc.frameCount(), 1);
  ASSERT_LE(doc.frameCount(), PixelDocument::kMaxFrames);
  ASSERT_EQ(doc.cels.size(), doc.frames.size());
  const std::vector<LayerPtr> leaves = doc.root()->leafList();
  ASSERT_EQ(doc.layers(), leaves);
  ASSERT_GE(doc.layerCount(), 1);
  ASSERT_LE(doc.layerCount(), PixelDocument::kMaxLayers);
  for (const CelRow& row : doc.cels) {
    ASSERT_EQ(row.size(), leaves.size());
    for (const CelPtr& cel : row) ASSERT_TRUE(cel && cel->buffer());
  }
  for (int i = 0; i < doc.layerCount(); ++i) EXPECT_EQ(doc.indexOfLayer(doc.layers()[i]), i);
  // Every node once, under the parent the index names; nesting within the limit.
  std::set<const LayerNode*> seen;
  std::vector<LayerGroupPtr> pending{doc.root()};
  while (!pending.empty()) {
    LayerGroupPtr group = pending.back();
    pending.pop_back();
    for (const auto& child : group->children) {
      EXPECT_TRUE(seen.insert(child.get()).second) << "node in two places: " << child->name;
      EXPECT_EQ(doc.parentOf(child), group);
      if (child->isGroup()) {
        auto inner = std::static_pointer_cast<LayerGroup>(child);
        EXPECT_LE(doc.depthOf(inner), PixelDocument::kMaxGroupNesting);
        pending.push_back(inner);
      }
    }
  }
  // A buffer is shared only along one leaf's column (linked cels), never across leaves.
  std::map<PixelBufferPtr, std::size_t> owner;
  for (const CelRow& row : doc.cels) {
    for (std::size_t leaf = 0; leaf < row.size(); ++leaf) {
      auto [it, added] = owner.emplace(row[leaf]->buffer(), leaf);
      EXPECT_EQ(it->second, leaf) << "buffer shared between leaves";
    }
  }
}

// The document's visible state, by identity where identity matters. It holds strong references, so an
// address cannot be reused by a new object while the fingerprint lives.
struct Fingerprint {
  int width = 0;
  int height = 0;
  PalettePtr palette;
  std::vector<FramePtr> frames;
  std::vector<int> durations;
  CelTable cels;
  std::vector<std::pair<LayerNodePtr, LayerGroupPtr>> tree;  // node, parent in pre-order
  std::vector<std::string> names;
  std::vector<LayerPtr> layers;

  static Fingerprint of(const PixelDocument& doc) {
    Fingerprint f;
    f.width = doc.width;
    f.height = doc.height;
    f.palette = doc.palette;
    f.frames = doc.frames;
    for (const auto& frame : doc.frames) f.durations.push_back(frame->durationMs);
    f.cels = doc.cels;
    for (const auto& node : doc.root()->descendantList()) {
      f.tree.emplace_back(node, doc.parentOf(node));
      f.names.push_back(node->name);
    }
    f.layers = doc.layers();
    return f;
  }
  friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
};

// Runs an edit that must be refused with exactly this error type and text, and checks nothing changed.
template <typename Error, typename Edit>
void expectRefused(PixelDocument& doc, Edit edit, const std::string& text) {
  const Fingerprint before = Fingerprint::of(doc);
  try {
    edit();
    ADD_FAILURE() << "no error, expected: " << text;
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), text);
  }
  EXPECT_TRUE(Fingerprint::of(doc) == before) << "a refused edit changed the document: " << text;
}

}  // namespace quorvel::test
