#include "core/src/model/structure_edit.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tests/support/document_checks.h"

namespace quorvel {
namespace structure_edit_test {

using test::expectInvariants;
using test::Fingerprint;

// Three layers A, B, C over two frames, with B and C inside a group G: root [A, G[B, C]].
struct GroupedDocument {
  PixelDocument doc{4, 4, [] {
                      DocumentOptions options;
                      options.layerNames = std::vector<std::string>{"A", "B", "C"};
                      options.frameCount = 2;
                      return options;
                    }()};
  LayerGroupPtr group;

  GroupedDocument() {
    const LayerPtr b = doc.layers()[1], c = doc.layers()[2];
    group = doc.addGroup("G");
    doc.moveNode(b, group, 0);
    doc.moveNode(c, group, 1);
  }
  LayerPtr layer(const std::string& name) const {
    for (const LayerPtr& layer : doc.layers()) {
      if (layer->name == name) return layer;
    }
    return nullptr;
  }
};

std::vector<std::string> leafNames(const PixelDocument& doc) {
  std::vector<std::string> out;
  for (const auto& layer : doc.layers()) out.push_back(layer->name);
  return out;
}

TEST(StructureEdit, CommitKeepsEveryCelWithItsLayer) {
  GroupedDocument g;
  const LayerPtr a = g.layer("A"), c = g.layer("C");
  const std::vector<CelPtr> aCels = {g.doc.cel(0, 0), g.doc.cel(1, 0)};
  const std::vector<CelPtr> cCels = {g.doc.cel(0, 2), g.doc.cel(1, 2)};
  auto added = std::make_shared<Layer>("N");
  {
    StructureEdit edit(g.doc);
    // Move A to the top of the group and add N at the bottom of the root.
    g.doc.root()->children.erase(0);
    g.group->children.push_back(a);
    g.doc.root()->children.insert(0, added);
    edit.columns().emplace(added, edit.emptyColumn());
    edit.commit();
  }
  expectInvariants(g.doc);
  EXPECT_EQ(leafNames(g.doc), (std::vector<std::string>{"N", "B", "C", "A"}));
  for (int f = 0; f < 2; ++f) {
    EXPECT_EQ(g.doc.cel(f, 3), aCels[static_cast<std::size_t>(f)]);
    EXPECT_EQ(g.doc.cel(f, 2), cCels[static_cast<std::size_t>(f)]);
    EXPECT_NE(g.doc.cel(f, 0), nullptr);
  }
  EXPECT_EQ(g.doc.parentOf(a), g.group);
  EXPECT_EQ(g.doc.indexOfLayer(c), 2);
}

TEST(StructureEdit, ReplacedColumnGivesTheLeafItsNewCels) {
  GroupedDocument g;
  const LayerPtr b = g.layer("B");
  StructureEdit edit(g.doc);
  const std::vector<CelPtr> fresh = edit.emptyColumn();
  edit.columns()[b] = fresh;
  edit.commit();
  EXPECT_EQ(g.doc.cel(0, 1), fresh[0]);
  EXPECT_EQ(g.doc.cel(1, 1), fresh[1]);
  expectInvariants(g.doc);
}

// Every way an edit can end without its commit: the tree, the leaf indices and the cel table come out
// exactly as they were, and lookups answer for the old tree.
TEST(StructureEdit, AnEditThatEndsWithoutCommitLeavesTheDocumentAsItWas) {
  struct Case {
    const char* name;
    std::function<void(GroupedDocument&)> edit;
    std::string error;  // what() of the exception that ends the edit, empty for none
  };
  const std::vector<Case> cases = {
      {"throws after taking a leaf out and adding one",
       [](GroupedDocument& g) {
         StructureEdit edit(g.doc);
         g.doc.root()->children.erase(0);
         auto added = std::make_shared<Layer>("N");
         g.group->children.insert(1, added);
         edit.columns().emplace(added, edit.emptyColumn());
         throw std::runtime_error("edit failed");
       },
       "edit failed"},
      {"runs out of memory after emptying a group",
       [](GroupedDocument& g) {
         StructureEdit edit(g.doc);
         const std::vector<LayerNodePtr> children = g.group->children.nodes();
         g.group->children.clear();
         for (const auto& child : children) g.doc.root()->children.push_back(child);
         throw std::bad_alloc();
       },
       "std::bad_alloc"},
      {"commits with a new leaf that has no column",
       [](GroupedDocument& g) {
         StructureEdit edit(g.doc);
         g.group->children.push_back(std::make_shared<Layer>("N"));
         edit.commit();
       },
       "A leaf has no column of cels"},
      {"returns without committing",
       [](GroupedDocument& g) {
         StructureEdit edit(g.doc);
         auto inner = std::make_shared<LayerGroup>("H");
         inner->children.push_back(g.group->children[0]);
         g.group->children.erase(0);
         g.doc.root()->children.push_back(inner);
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroupedDocument g;
    const Fingerprint before = Fingerprint::of(g.doc);
    const std::uint64_t groupStamp = g.group->children.stamp();
    std::string error;
    try {
      c.edit(g);
    } catch (const std::exception& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(Fingerprint::of(g.doc) == before);
    expectInvariants(g.doc);
    EXPECT_EQ(leafNames(g.doc), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(g.doc.parentOf(g.layer("B")), g.group);
    // The group's list changed and changed back: walkers over it must see that it changed.
    EXPECT_GT(g.group->children.stamp(), groupStamp);
  }
}

}  // namespace structure_edit_test
}  // namespace quorvel
