/*
 * Exercises the layer tree: walks over nested groups, child lists, copies, attribute transfer,
 * comparison and enumeration names. A TreeWalk hands out one node per next() and null at its end,
 * and a change to a list it is still walking surfaces as a StateError on the following step.
 * SampleTree supplies the nested shape and names() drains a walk into a list that shows its order.
 * The attribute tests separate what layers and groups share from what belongs to one kind.
 */
#include "core/src/model/layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/base/errors.h"

namespace quorvel {
namespace layers_test {

// Runs the walk to its end, so a test that needs to stop midway calls next() itself.
std::vector<std::string> names(TreeWalk walk) {
  std::vector<std::string> out;
  for (const auto& node : walk) out.push_back(node->name);
  return out;
}

// Root [A, G [B, H [C]], D].
struct SampleTree {
  // The groups are kept as members so that tests can change a nested list without searching for
  // it.
  LayerGroupPtr root = std::make_shared<LayerGroup>("root");
  LayerGroupPtr g = std::make_shared<LayerGroup>("G");
  LayerGroupPtr h = std::make_shared<LayerGroup>("H");
  SampleTree() {
    h->children.push_back(std::make_shared<Layer>("C"));
    g->children.push_back(std::make_shared<Layer>("B"));
    g->children.push_back(h);
    root->children.push_back(std::make_shared<Layer>("A"));
    root->children.push_back(g);
    root->children.push_back(std::make_shared<Layer>("D"));
  }
};

TEST(LayerTree, WalksProduceLeavesInPaintOrderAndNodesInPreOrder) {
  SampleTree tree;
  // Leaves skip the groups but keep their place in the order: B and C come where G stands, between
  // A and D.
  EXPECT_EQ(names(tree.root->leaves()), (std::vector<std::string>{"A", "B", "C", "D"}));
  // A group comes before its children, and the starting group itself is not produced, hence six
  // nodes.
  EXPECT_EQ(names(tree.root->descendants()), (std::vector<std::string>{"A", "G", "B", "H", "C", "D"}));
  EXPECT_EQ(tree.root->leafList().size(), 4u);
  EXPECT_EQ(tree.root->descendantList().size(), 6u);

  LayerGroup empty("empty");
  EXPECT_TRUE(names(empty.leaves()).empty());
  EXPECT_TRUE(names(empty.descendants()).empty());

  // A leaf is a Layer, not merely a node without children: the empty inner group is a descendant
  // but no leaf.
  LayerGroup holder("holder");
  holder.children.push_back(std::make_shared<LayerGroup>("inner"));
  EXPECT_TRUE(names(holder.leaves()).empty());
  EXPECT_EQ(names(holder.descendants()), (std::vector<std::string>{"inner"}));
}

TEST(LayerTree, ChangingAListUnderAWalkRaisesOnTheNextStep) {
  struct Case {
    const char* what;
    int changeAfter;  // steps taken before the change
    bool nested;      // change H's list rather than the root's
    bool insert;
  };
  // The order is A, G, B, H, C, D. Four steps stop at H, with the walk inside G; six stop at D,
  // when there is nothing left to produce and the next step must still raise.
  const Case cases[] = {
      {"append to the root at the first step", 1, false, true},
      {"remove from the root deep inside G", 4, false, false},
      {"append to a nested group being walked", 4, true, true},
      {"remove the last child of the root at the last step", 6, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SampleTree tree;
    TreeWalk walk = tree.root->descendants();
    // A null here would mean the walk ended early and the change would come too late to test
    // anything.
    for (int i = 0; i < c.changeAfter; ++i) ASSERT_NE(walk.next(), nullptr);
    ChildList& list = c.nested ? tree.h->children : tree.root->children;
    if (c.insert) {
      list.push_back(std::make_shared<Layer>("X"));
    } else {
      list.erase(list.size() - 1);
    }
    try {
      // The change itself succeeds; the error belongs to the step after it.
      walk.next();
      FAIL() << "no error";
    } catch (const StateError& e) {
      EXPECT_STREQ(e.what(), "Concurrent modification during iteration");
    }
  }

  // A list still on the walk's path is watched even after its last child has been produced.
  SampleTree tree;
  // C is the last leaf under H, so the next step would leave H and G for D.
  TreeWalk walk = tree.root->leaves();
  ASSERT_EQ(walk.next()->name, "A");
  ASSERT_EQ(walk.next()->name, "B");
  ASSERT_EQ(walk.next()->name, "C");
  tree.h->children.push_back(std::make_shared<Layer>("late"));  // H is still on the walk's path
  EXPECT_THROW(walk.next(), StateError);
}

TEST(LayerTree, NullChildrenAreRefused) {
  LayerGroup group("g");
  EXPECT_THROW(group.children.push_back(nullptr), ArgumentError);
  EXPECT_THROW(group.children.insert(0, nullptr), ArgumentError);
  // Each way of filling a list is tried: append, insert and assign. The list must still be empty
  // afterwards.
  EXPECT_THROW(group.children.assign({nullptr}), ArgumentError);
  EXPECT_TRUE(group.children.empty());
}

TEST(LayerTree, CopiesCarryTheNodesOwnAttributes) {
  MotionTrack track({{0, MotionOffset{1, 2}}}, Easing::easeIn);
  // The trailing false is the visible flag.
  Layer layer("L", LayerOptions{LayerBlend::screen, LayerLabel::green, true, track, 0.25, PixelPoint{3, 4}, true,
                                false});
  LayerPtr copy = layer.copy();
  EXPECT_EQ(copy->name, "L");
  EXPECT_FALSE(copy->visible);
  EXPECT_TRUE(copy->locked);
  EXPECT_EQ(copy->opacity, 0.25);
  EXPECT_EQ(copy->label, LayerLabel::green);
  EXPECT_EQ(copy->blend, LayerBlend::screen);
  EXPECT_EQ(copy->pivot, (PixelPoint{3, 4}));
  EXPECT_TRUE(copy->solo);
  ASSERT_TRUE(copy->motion.has_value());
  // The copy has its own track, so it is compared by content.
  EXPECT_TRUE(copy->motion->sameAs(track));
  EXPECT_TRUE(copy->sameAs(layer));
  EXPECT_NE(layer.copyNode().get(), &layer);

  LayerGroup group("G", LayerGroupOptions{LayerBlend::add, {}, true, LayerLabel::red, false, 0.5, true});
  for (int i = 0; i < 3; ++i) group.children.push_back(std::make_shared<Layer>("c"));
  // copyNode returns the base type; isGroup on the next line confirms the cast was right.
  auto groupCopy = std::static_pointer_cast<LayerGroup>(group.copyNode());
  EXPECT_TRUE(groupCopy->isGroup());
  // copyNode leaves children behind, so copying a subtree means copying the children separately.
  EXPECT_TRUE(groupCopy->children.empty());
  EXPECT_TRUE(groupCopy->collapsed);
  EXPECT_EQ(groupCopy->blend, LayerBlend::add);
  EXPECT_EQ(groupCopy->opacity, 0.5);
  // sameBase looks at shared attributes alone: it holds although one group has three children and
  // the other none.
  EXPECT_TRUE(detail::sameBase(*groupCopy, group));
}

TEST(LayerTree, AssignFromTakesOnlyWhatBothKindsShare) {
  Layer source("S", LayerOptions{LayerBlend::multiply, LayerLabel::blue, true, MotionTrack(), 0.5, PixelPoint{1, 1},
                                 true, false});
  LayerGroup group("G");
  // The collapsed flag and the children have no counterpart in a Layer, so the assignment must
  // leave both as set here.
  group.collapsed = true;
  group.children.push_back(std::make_shared<Layer>("child"));
  group.assignFrom(source);
  EXPECT_EQ(group.name, "S");
  EXPECT_FALSE(group.visible);
  EXPECT_TRUE(group.locked);
  EXPECT_EQ(group.opacity, 0.5);
  EXPECT_EQ(group.label, LayerLabel::blue);
  EXPECT_EQ(group.blend, LayerBlend::multiply);
  EXPECT_TRUE(group.collapsed);
  EXPECT_EQ(group.children.size(), 1u);

  // The other direction: a group has no pivot, solo or motion to give, so the layer keeps its own
  // while its name changes.
  Layer target("T");
  target.pivot = PixelPoint{9, 9};
  target.solo = true;
  target.motion = MotionTrack({{2, MotionOffset{0, 1}}});
  LayerGroup other("O");
  target.assignFrom(other);
  EXPECT_EQ(target.name, "O");
  EXPECT_EQ(target.pivot, (PixelPoint{9, 9}));
  EXPECT_TRUE(target.solo);
  EXPECT_TRUE(target.motion.has_value());

  // Between two layers the layer-specific fields come along too, which makes them equal under
  // sameAs.
  target.assignFrom(source);
  EXPECT_EQ(target.pivot, (PixelPoint{1, 1}));
  EXPECT_TRUE(target.sameAs(source));

  LayerGroup collapsedSource("C");
  collapsedSource.collapsed = true;
  LayerGroup plain("P");
  // Likewise between two groups, collapsed is taken over.
  plain.assignFrom(collapsedSource);
  EXPECT_TRUE(plain.collapsed);
}

TEST(LayerTree, SameAsComparesAttributesAndMotionContent) {
  auto make = [] { return std::make_shared<Layer>("L"); };
  struct Case {
    const char* what;
    void (*change)(Layer&);
    bool same;
  };
  // A pivot of (0, 0) counts as a difference, so a new layer's pivot is something else. An empty
  // track also differs from having no track.
  const Case cases[] = {
      {"identical", [](Layer&) {}, true},
      {"solo differs", [](Layer& l) { l.solo = true; }, false},
      {"pivot differs", [](Layer& l) { l.pivot = PixelPoint{0, 0}; }, false},
      {"opacity differs", [](Layer& l) { l.opacity = 0.5; }, false},
      {"name differs", [](Layer& l) { l.name = "M"; }, false},
      {"only one has a track", [](Layer& l) { l.motion = MotionTrack(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = make();
    auto b = make();
    c.change(*b);
    EXPECT_EQ(a->sameAs(*b), c.same);
  }
  auto a = make();
  auto b = make();
  // Two tracks built separately from equal keys must compare equal; then one dy of 2 instead of 1
  // is enough to differ.
  a->motion = MotionTrack({{0, MotionOffset{1, 1}}}, Easing::hold);
  b->motion = MotionTrack({{0, MotionOffset{1, 1}}}, Easing::hold);
  EXPECT_TRUE(a->sameAs(*b));
  b->motion = MotionTrack({{0, MotionOffset{1, 2}}}, Easing::hold);
  EXPECT_FALSE(a->sameAs(*b));
  b->motion.reset();
  EXPECT_FALSE(a->sameAs(*b));
}

TEST(LayerTree, ContainsNodeIsByIdentity) {
  SampleTree tree;
  // A group contains itself. The search goes down through any depth, but not up: H doesn't contain
  // G.
  EXPECT_TRUE(tree.root->containsNode(tree.root.get()));
  EXPECT_TRUE(tree.root->containsNode(tree.h->children[0].get()));
  EXPECT_FALSE(tree.h->containsNode(tree.g.get()));
  // Same name, different object: not found.
  Layer lookalike("C");
  EXPECT_FALSE(tree.root->containsNode(&lookalike));
}

TEST(LayerTree, EnumerationNamesRoundTrip) {
  for (LayerBlend blend : kLayerBlendTable.values()) {
    EXPECT_EQ(layerBlendFromName(layerBlendName(blend)), blend);
  }
  for (LayerLabel label : kLayerLabelTable.values()) {
    EXPECT_EQ(layerLabelFromName(layerLabelName(label)), label);
  }
  // The round trip would accept any consistent spelling, so this one is pinned.
  EXPECT_EQ(layerLabelName(LayerLabel::gray), "gray");
  try {
    layerBlendFromName("overlay");
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "No enum value with that name: \"overlay\"");
  }
  // Names are matched with their case.
  EXPECT_THROW(layerLabelFromName("Red"), ArgumentError);
}

}  // namespace layers_test
}  // namespace quorvel
