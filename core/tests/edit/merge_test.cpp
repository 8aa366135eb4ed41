// Merging, grouping and extracting layers: small pixel vectors, the tree shapes they leave, linked cels
// staying linked, refusals that change nothing, and each operation as one undoable structure step.
#include "core/src/edit/merge.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/src/model/composite.h"
#include "core/tests/support/doc_state.h"
#include "core/src/model/document.h"
#include "core/tests/support/document_checks.h"
#include "core/src/base/errors.h"
#include "core/src/history/history.h"
#include "core/src/model/selection.h"

namespace quorvel {
namespace merge_test {

using test::dumpState;
using test::expectInvariants;
using test::expectRefused;

constexpr Color R = 0xFFFF0000;
constexpr Color G = 0xFF00FF00;
constexpr Color B = 0xFF0000FF;
constexpr Color _ = 0;

std::unique_ptr<PixelDocument> docOf(int width, int height, std::vector<std::string> names, int frames = 1) {
  DocumentOptions options;
  options.layerNames = std::move(names);
  options.frameCount = frames;
  return std::make_unique<PixelDocument>(width, height, options);
}

void paint(PixelDocument& doc, int frame, int leaf, const std::vector<Color>& pixels) {
  doc.buffer(frame, leaf)->pixels().assign(pixels.begin(), pixels.end());
  doc.buffer(frame, leaf)->touch();
}

std::vector<std::string> namesOf(const PixelDocument& doc) {
  std::vector<std::string> out;
  for (const LayerPtr& layer : doc.layers()) out.push_back(layer->name);
  return out;
}

std::vector<std::string> childNames(const LayerGroup& group) {
  std::vector<std::string> out;
  for (const LayerNodePtr& child : group.children) out.push_back(child->name);
  return out;
}

LayerGroupPtr groupAt(const PixelDocument& doc, std::size_t i) {
  return std::static_pointer_cast<LayerGroup>(doc.root()->children[i]);
}

TEST(MergeDown, BlendsTheUpperLayerIntoTheLowerOne) {
  struct Case {
    const char* what;
    std::function<void(PixelDocument&)> setUp;
    std::vector<Color> merged;
  };
  const Case cases[] = {
      {"opaque over opaque", [](PixelDocument&) {}, {B, R, B, G}},
      {"half opacity gives the compositor's half-way blend",
       [](PixelDocument& d) { d.layers()[1]->opacity = 0.5; }, {B, 0xFF80007F, B, 0x8000FF00}},
      {"a hidden upper layer adds nothing", [](PixelDocument& d) { d.layers()[1]->visible = false; }, {B, B, B, _}},
      {"the upper cel offset by (2, 0) lands two columns to the right",
       [](PixelDocument& d) { d.setCelOffset(0, 1, 2, 0); }, {B, B, B, R}},
      {"offsets count relative to the lower cel",
       [](PixelDocument& d) { d.setCelOffset(0, 0, -1, 0), d.setCelOffset(0, 1, 1, 0); }, {B, B, B, R}},
      {"multiply blend", [](PixelDocument& d) { d.layers()[1]->blend = LayerBlend::multiply; }, {B, 0xFF000000, B, G}},
  };
  for (const Case& c : cases) {
    auto doc = docOf(4, 1, {"dưới", "trên"});
    paint(*doc, 0, 0, {B, B, B, _});
    paint(*doc, 0, 1, {_, R, _, G});
    doc->layers()[0]->opacity = 0.8;
    c.setUp(*doc);
    const LayerPtr lower = doc->layers()[0];
    const CelPtr lowerCel = doc->cel(0, 0);
    const PixelBufferPtr lowerBuffer = lowerCel->buffer();
    const PixelVector lowerPixels = lowerBuffer->pixels();

    EXPECT_EQ(mergeDown(*doc, 1), 0) << c.what;
    expectInvariants(*doc);
    ASSERT_EQ(doc->layerCount(), 1) << c.what;
    EXPECT_EQ(doc->layers()[0], lower) << c.what;
    EXPECT_EQ(doc->layers()[0]->opacity, 0.8) << c.what;
    EXPECT_EQ(doc->buffer(0, 0)->pixels(), c.merged) << c.what;
    EXPECT_EQ(doc->cel(0, 0)->dx(), lowerCel->dx()) << c.what;
    EXPECT_NE(doc->buffer(0, 0), lowerBuffer) << c.what;
    EXPECT_EQ(lowerBuffer->pixels(), lowerPixels) << c.what << ": an existing buffer was written";
  }
}

TEST(MergeDown, LinkedCelsShareOneMergedBuffer) {
  auto doc = docOf(2, 1, {"dưới", "trên"}, 3);
  paint(*doc, 0, 0, {B, _});
  paint(*doc, 0, 1, {_, R});
  doc->linkCels(0, 0, {1, 2});
  doc->linkCels(1, 0, {1});
  paint(*doc, 2, 1, {G, _});
  mergeDown(*doc, 1);
  EXPECT_EQ(doc->buffer(0, 0), doc->buffer(1, 0));
  EXPECT_NE(doc->buffer(2, 0), doc->buffer(0, 0));
  EXPECT_EQ(doc->buffer(0, 0)->pixels(), (std::vector<Color>{B, R}));
  EXPECT_EQ(doc->buffer(2, 0)->pixels(), (std::vector<Color>{G, _}));
}

TEST(MergeDown, GoesIntoThePreviousLeafEvenInAnotherGroup) {
  auto doc = docOf(1, 1, {"nền", "trong nhóm", "trên"});
  const auto leaves = doc->layers();
  LayerGroupPtr group = doc->addGroup("nhóm", 1);
  doc->moveNode(leaves[1], group, 0);
  paint(*doc, 0, 1, {G});
  paint(*doc, 0, 2, {R});
  EXPECT_EQ(mergeDown(*doc, 2), 1);
  expectInvariants(*doc);
  EXPECT_EQ(namesOf(*doc), (std::vector<std::string>{"nền", "trong nhóm"}));
  EXPECT_EQ(childNames(*group), (std::vector<std::string>{"trong nhóm"}));
  EXPECT_EQ(doc->buffer(0, 1)->pixels(), (std::vector<Color>{R}));
}

TEST(MergeDown, RefusalsLeaveTheDocumentAsItWas) {
  auto doc = docOf(2, 2, {"a", "b", "c"});
  expectRefused<StateError>(*doc, [&] { mergeDown(*doc, 0); }, "No layer below");
  expectRefused<RangeError>(*doc, [&] { mergeDown(*doc, 3); },
                            "RangeError (index): Index out of range: index should be less than 3: 3");
  doc->layers()[0]->locked = true;
  expectRefused<LayerLockedException>(*doc, [&] { mergeDown(*doc, 1); }, "LayerLockedException: layer 0 is locked");
  // Only the receiving layer's lock matters: a locked upper layer merges.
  doc->layers()[2]->locked = true;
  EXPECT_EQ(mergeDown(*doc, 2), 1);
  // A lock on a group above the receiving layer counts too.
  LayerGroupPtr group = doc->addGroup("khoá", 0);
  doc->moveNode(doc->layers()[0], group, 0);
  doc->layers()[0]->locked = false;
  group->locked = true;
  expectRefused<LayerLockedException>(*doc, [&] { mergeDown(*doc, 1); }, "LayerLockedException: layer 0 is locked");
}

TEST(MergeGroup, FlattensTheChildrenAndKeepsTheGroupsOwnAttributesOnTheLayer) {
  auto doc = docOf(3, 1, {"nền", "a", "b", "ẩn"}, 2);
  const auto leaves = doc->layers();
  LayerGroupPtr group = doc->addGroup("nhóm", 1);
  for (int i = 1; i <= 3; ++i) doc->moveNode(leaves[static_cast<std::size_t>(i)], group, i - 1);
  paint(*doc, 0, 1, {R, R, _});
  paint(*doc, 0, 2, {_, G, _});
  paint(*doc, 0, 3, {B, B, B});
  doc->setCelOffset(0, 2, 1, 0);
  leaves[3]->visible = false;
  leaves[2]->pivot = PixelPoint{4, 5};
  leaves[1]->locked = true;
  leaves[1]->solo = true;
  group->opacity = 0.4;
  group->blend = LayerBlend::screen;
  group->label = LayerLabel::green;
  group->locked = true;
  doc->linkCels(1, 0, {1});

  EXPECT_EQ(mergeGroup(*doc, group), 1);
  expectInvariants(*doc);
  EXPECT_EQ(namesOf(*doc), (std::vector<std::string>{"nền", "nhóm"}));
  const LayerPtr& merged = doc->layers()[1];
  EXPECT_EQ(merged->opacity, 0.4);
  EXPECT_EQ(merged->blend, LayerBlend::screen);
  EXPECT_EQ(merged->label, LayerLabel::green);
  EXPECT_EQ(merged->pivot, (PixelPoint{4, 5}));
  EXPECT_FALSE(merged->locked);
  EXPECT_FALSE(merged->solo);
  EXPECT_FALSE(merged->motion);
  // Full strength, the hidden child left out, the offset child moved; the group's opacity stays on the layer.
  EXPECT_EQ(doc->buffer(0, 1)->pixels(), (std::vector<Color>{R, R, G}));
  EXPECT_EQ(doc->buffer(1, 1)->pixels(), (std::vector<Color>{R, R, _}));  // the linked cel of "a"
  EXPECT_EQ(doc->cel(0, 1)->dx(), 0);
  EXPECT_NE(doc->buffer(0, 1), doc->buffer(1, 1));
}

TEST(MergeGroup, AnEmptyGroupGivesATransparentLayerWithinTheLayerLimit) {
  auto doc = docOf(2, 2, {"a"}, 2);
  LayerGroupPtr empty = doc->addGroup("rỗng");
  EXPECT_EQ(mergeGroup(*doc, empty), 1);
  expectInvariants(*doc);
  EXPECT_EQ(doc->buffer(0, 1)->opaqueCount() + doc->buffer(1, 1)->opaqueCount(), 0);

  auto full = docOf(1, 1, std::vector<std::string>(PixelDocument::kMaxLayers, "l"));
  LayerGroupPtr another = full->addGroup("rỗng");
  expectRefused<StateError>(*full, [&] { mergeGroup(*full, another); }, "Layer limit (256) reached");
}

TEST(GroupNodes, WrapsSiblingsAtTheLowestPlaceInTheirOldOrder) {
  auto doc = docOf(1, 1, {"0", "1", "2", "3", "4"});
  const auto leaves = doc->layers();
  LayerGroupPtr group = groupNodes(*doc, {leaves[3], leaves[1]}, "nhóm");
  expectInvariants(*doc);
  EXPECT_EQ(childNames(*doc->root()), (std::vector<std::string>{"0", "nhóm", "2", "4"}));
  EXPECT_EQ(childNames(*group), (std::vector<std::string>{"1", "3"}));
  EXPECT_TRUE(group->visible);
  EXPECT_EQ(group->opacity, 1.0);
  EXPECT_FALSE(group->collapsed);
}

TEST(GroupNodes, CelsFollowTheirLayersToTheNewLeafIndices) {
  auto doc = docOf(1, 1, {"A", "B", "C"});
  paint(*doc, 0, 0, {R});
  paint(*doc, 0, 1, {G});
  paint(*doc, 0, 2, {B});
  const auto leaves = doc->layers();
  groupNodes(*doc, {leaves[0], leaves[2]}, "nhóm");
  expectInvariants(*doc);
  EXPECT_EQ(namesOf(*doc), (std::vector<std::string>{"A", "C", "B"}));
  EXPECT_EQ(doc->buffer(0, 1)->pixels(), (std::vector<Color>{B}));
  EXPECT_EQ(doc->buffer(0, 2)->pixels(), (std::vector<Color>{G}));
  // C now lies below B in the picture.
  EXPECT_EQ(Compositor::renderFrame(*doc, 0)->get(0, 0), G);
}

TEST(GroupNodes, RefusalsLeaveTheDocumentAsItWas) {
  auto doc = docOf(1, 1, {"a", "b", "c"});
  const auto leaves = doc->layers();
  LayerGroupPtr inner = doc->addGroup("trong");
  doc->moveNode(leaves[2], inner, 0);
  auto stranger = std::make_shared<Layer>("lạ");
  expectRefused<ArgumentError>(*doc, [&] { groupNodes(*doc, {}, "g"); }, "Nothing to group");
  expectRefused<ArgumentError>(*doc, [&] { groupNodes(*doc, {leaves[0], stranger}, "g"); },
                               "Node \"lạ\" is not in this document");
  expectRefused<ArgumentError>(*doc, [&] { groupNodes(*doc, {doc->root()}, "g"); },
                               "Node \"Gốc\" is not in this document");
  expectRefused<ArgumentError>(*doc, [&] { groupNodes(*doc, {leaves[0], leaves[2]}, "g"); },
                               "Grouped nodes must share one parent");
  expectRefused<ArgumentError>(*doc, [&] { groupNodes(*doc, {leaves[1], leaves[0], leaves[1]}, "g"); },
                               "Duplicate nodes");
  // Groups nested as deep as the document allows: one more wrapper around the innermost leaf passes the limit.
  LayerGroupPtr parent = doc->root();
  for (int depth = 0; depth <= PixelDocument::kMaxGroupNesting; ++depth) {
    parent = doc->addGroup("sâu " + std::to_string(depth), std::nullopt, parent);
  }
  LayerPtr deep = doc->addLayerTo(parent, "đáy");
  expectRefused<StateError>(*doc, [&] { groupNodes(*doc, {deep}, "g"); }, "Group nesting limit (8) reached");
}

TEST(Ungroup, PutsTheChildrenInTheGroupsPlace) {
  auto doc = docOf(1, 1, {"nền", "a", "b", "trên"});
  const auto leaves = doc->layers();
  LayerGroupPtr group = groupNodes(*doc, {leaves[1], leaves[2]}, "nhóm");
  paint(*doc, 0, 2, {R});
  group->visible = false;
  group->opacity = 0.3;
  EXPECT_EQ(Compositor::renderFrame(*doc, 0)->get(0, 0), _);
  ungroup(*doc, group);
  expectInvariants(*doc);
  EXPECT_EQ(childNames(*doc->root()), (std::vector<std::string>{"nền", "a", "b", "trên"}));
  EXPECT_TRUE(group->children.empty());
  EXPECT_EQ(Compositor::renderFrame(*doc, 0)->get(0, 0), R);

  expectRefused<ArgumentError>(*doc, [&] { ungroup(*doc, doc->root()); }, "Node \"Gốc\" is not in this document");
  expectRefused<ArgumentError>(*doc, [&] { ungroup(*doc, group); }, "Node \"nhóm\" is not in this document");
  expectRefused<ArgumentError>(*doc, [&] { mergeGroup(*doc, doc->root()); }, "Node \"Gốc\" is not in this document");
}

TEST(ExtractSelection, MovesThePixelsUnderTheSelectionAsSeenOnTheCanvas) {
  auto doc = docOf(6, 3, {"nền", "nguồn", "trên"}, 3);
  const LayerPtr source = doc->layers()[1];
  source->opacity = 0.7;
  source->blend = LayerBlend::add;
  source->pivot = PixelPoint{1, 1};
  source->visible = false;
  // The buffer's (0, 0) lies at canvas (3, 1).
  paint(*doc, 0, 1, {R, G, _, _, _, _,  //
                     B, 0x00123456, _, _, _, _,  //
                     _, _, _, _, _, R});
  doc->setCelOffset(0, 1, 3, 1);
  doc->linkCels(1, 0, {1});
  Selection sel = Selection::rect(6, 3, 4, 1, 5, 2);  // canvas columns 4..5, rows 1..2
  const PixelBufferPtr original = doc->buffer(0, 1);
  ASSERT_EQ(original->opaqueCount(), 4) << "counted before, as the layer panel counts every cel";

  EXPECT_EQ(extractSelection(*doc, 1, sel, "tách"), 2);
  // Asked first: a read through the writable pixels() below would forget the counts anyway.
  EXPECT_EQ(doc->buffer(0, 1)->opaqueCount(), 3) << "the pixels left behind, not the count copied";
  EXPECT_EQ(doc->buffer(0, 2)->opaqueCount(), 1);
  expectInvariants(*doc);
  EXPECT_EQ(namesOf(*doc), (std::vector<std::string>{"nền", "nguồn", "tách", "trên"}));
  const LayerPtr& extracted = doc->layers()[2];
  EXPECT_TRUE(extracted->visible);
  EXPECT_EQ(extracted->opacity, 0.7);
  EXPECT_EQ(extracted->blend, LayerBlend::add);
  EXPECT_EQ(extracted->pivot, (PixelPoint{1, 1}));
  EXPECT_EQ(doc->buffer(0, 1)->pixels(), (std::vector<Color>{R, _, _, _, _, _,  //
                                                            B, _, _, _, _, _,   //
                                                            _, _, _, _, _, R}));
  EXPECT_EQ(doc->buffer(0, 2)->pixels(), (std::vector<Color>{_, G, _, _, _, _,  //
                                                            _, 0x00123456, _, _, _, _,  //
                                                            _, _, _, _, _, _}));
  EXPECT_EQ(doc->cel(0, 2)->dx(), 3);
  EXPECT_EQ(doc->cel(0, 2)->dy(), 1);
  EXPECT_EQ(doc->buffer(0, 1), doc->buffer(1, 1));
  EXPECT_EQ(doc->buffer(0, 2), doc->buffer(1, 2));
  EXPECT_NE(doc->buffer(2, 2), doc->buffer(0, 2));
  EXPECT_EQ(doc->buffer(2, 2)->opaqueCount(), 0);
  EXPECT_EQ(original->get(1, 0), G) << "an existing buffer was written";
}

TEST(ExtractSelection, ChecksInOrderAndChangesNothingWhenRefused) {
  auto doc = docOf(4, 4, {"a", "b"});
  const Selection sel = Selection::all(4, 4);
  const Selection wrong = Selection::all(4, 5);
  doc->layers()[1]->locked = true;
  expectRefused<RangeError>(*doc, [&] { extractSelection(*doc, 2, wrong, "x"); },
                            "RangeError (layer): Index out of range: index should be less than 2: 2");
  expectRefused<ArgumentError>(*doc, [&] { extractSelection(*doc, 1, wrong, "x"); },
                               "Selection size does not match the canvas");
  expectRefused<LayerLockedException>(*doc, [&] { extractSelection(*doc, 1, sel, "x"); },
                                      "LayerLockedException: layer 1 is locked");
  auto full = docOf(1, 1, std::vector<std::string>(PixelDocument::kMaxLayers, "l"));
  expectRefused<StateError>(*full, [&] { extractSelection(*full, 0, Selection::all(1, 1), "x"); },
                            "Layer limit (256) reached");
  // A selection over nothing opaque still adds a layer.
  EXPECT_EQ(extractSelection(*doc, 0, Selection(4, 4), "trống"), 1);
  EXPECT_EQ(doc->buffer(0, 1)->opaqueCount(), 0);
}

TEST(MergeAndGroup, EachRunsAsOneUndoableStructureStep) {
  struct Case {
    const char* what;
    std::function<void(PixelDocument&)> edit;
  };
  const Case cases[] = {
      {"merge down", [](PixelDocument& d) { mergeDown(d, 2); }},
      {"merge group", [](PixelDocument& d) { mergeGroup(d, groupAt(d, 1)); }},
      {"group nodes", [](PixelDocument& d) { groupNodes(d, {d.root()->children[0], d.root()->children[2]}, "mới"); }},
      {"ungroup", [](PixelDocument& d) { ungroup(d, groupAt(d, 1)); }},
      {"extract", [](PixelDocument& d) { extractSelection(d, 1, Selection::rect(4, 4, 0, 0, 1, 3), "tách"); }},
  };
  for (const Case& c : cases) {
    auto doc = docOf(4, 4, {"nền", "a", "b", "trên"}, 2);
    const auto leaves = doc->layers();
    groupNodes(*doc, {leaves[1], leaves[2]}, "nhóm");
    for (int f = 0; f < 2; ++f) {
      for (int leaf = 0; leaf < 4; ++leaf) doc->buffer(f, leaf)->set(leaf, f + leaf % 3, 0xFF102030u * (leaf + 1));
    }
    const std::string before = dumpState(*doc, true);
    History history;
    EXPECT_TRUE(history.editStructure(*doc, c.what, [&] { c.edit(*doc); })) << c.what;
    const std::string after = dumpState(*doc, true);
    EXPECT_NE(after, before) << c.what;
    history.undo(*doc);
    expectInvariants(*doc);
    EXPECT_EQ(dumpState(*doc, true), before) << c.what;
    history.redo(*doc);
    EXPECT_EQ(dumpState(*doc, true), after) << c.what;
  }
}

}  // namespace merge_test
}  // namespace quorvel
