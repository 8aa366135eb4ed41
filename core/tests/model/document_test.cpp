/*
 * Checks the layered, multi-frame document: a tree of groups with leaf layers, and a grid of cels
 * with one row per frame and one column per leaf. Leaf numbers follow the order of the tree, so an
 * edit can shift them, and the tests read doc.layers() afresh or hold a pointer taken beforehand.
 * Most tests build a small document with named(), edit it and end in expectInvariants. Calls that
 * must fail go through expectRefused with the error type and the exact text. Snapshots and
 * restores are judged by object identity as well as by content.
 */
#include "core/src/model/document.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/tests/support/document_checks.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace document_test {

using test::expectInvariants;
using test::expectRefused;
using test::Fingerprint;

// Fills the optional in layerNames even when the list is empty. That differs from leaving it
// unset, which gives the three default layers: named({}) asks for no layers at all and is refused.
DocumentOptions named(std::vector<std::string> layerNames, int frameCount = 1) {
  DocumentOptions options;
  options.layerNames = std::move(layerNames);
  options.frameCount = frameCount;
  return options;
}

// Reads the flat list of leaves, so a layer inside a group shows up but the group itself does not.
std::vector<std::string> leafNames(const PixelDocument& doc) {
  std::vector<std::string> out;
  for (const auto& layer : doc.layers()) out.push_back(layer->name);
  return out;
}

// Looks one level down only: a nested group appears under its own name and its contents are left
// out.
std::vector<std::string> childNames(const LayerGroup& group) {
  std::vector<std::string> out;
  for (const auto& child : group.children) out.push_back(child->name);
  return out;
}

// Each leaf's column of cels (by identity), keyed by the layer, to show cels stay with their layers.
std::map<LayerPtr, std::vector<CelPtr>> columnsOf(const PixelDocument& doc) {
  std::map<LayerPtr, std::vector<CelPtr>> out;
  for (int i = 0; i < doc.layerCount(); ++i) {
    // Rows are walked in frame order, so entry f of a column is that layer's cel in frame f.
    // Comparing two columns therefore also notices cels that changed places between frames.
    for (const auto& row : doc.cels) out[doc.layers()[i]].push_back(row[i]);
  }
  return out;
}

TEST(PixelDocument, DefaultsMakeThreeBlankUnlinkedLayersInOneFrame) {
  PixelDocument doc(16, 8);
  EXPECT_EQ(leafNames(doc), (std::vector<std::string>{"Màu nền", "Đổ bóng", "Nét viền"}));
  EXPECT_EQ(doc.root()->name, "Gốc");
  ASSERT_EQ(doc.frameCount(), 1);
  EXPECT_EQ(doc.frames[0]->durationMs, 125);
  EXPECT_FALSE(doc.frames[0]->tag.has_value());
  EXPECT_TRUE(doc.frames[0]->boxes.isEmpty());
  EXPECT_TRUE(doc.frames[0]->events.empty());
  EXPECT_EQ(doc.palette->name(), "Sweetie 16");
  EXPECT_EQ(doc.colorMode, ColorMode::rgb);
  EXPECT_EQ(doc.playback, PlaybackMode::loop);
  EXPECT_EQ(doc.swatches, Swatches::empty());
  EXPECT_EQ(doc.light, LightSettings::kDefault);
  // One frame of three layers has three cels; three distinct buffers mean that none of them is
  // shared.
  EXPECT_EQ(doc.uniqueBuffers().size(), 3u);
  for (int leaf = 0; leaf < 3; ++leaf) {
    const PixelBuffer& buffer = *doc.buffer(0, leaf);
    EXPECT_EQ(buffer.width(), 16);
    EXPECT_EQ(buffer.height(), 8);
    EXPECT_EQ(buffer.opaqueCount(), 0);
    EXPECT_EQ(doc.cel(0, leaf)->dx(), 0);
  }
  expectInvariants(doc);

  DocumentOptions options = named({"a"}, 3);
  options.palette = Palettes::gameBoy4();
  options.colorMode = ColorMode::indexed;
  PixelDocument custom(512, 1, options);
  EXPECT_EQ(custom.palette, Palettes::gameBoy4());
  EXPECT_EQ(custom.colorMode, ColorMode::indexed);
  // No duration is set in the options, so each of the three frames has the default 125 ms: 3 * 125
  // = 375.
  EXPECT_EQ(custom.durationMs(), 375);
  expectInvariants(custom);
}

// Several cases carry two faults at once to pin the order of the checks: width, then height, then
// the layer count, then the frame count. For example, 0 by 0 reports the width, and an empty layer
// list with 0 frames reports the layers.
TEST(PixelDocument, ConstructionRefusesBadSizesAndCountsWithExactTexts) {
  struct Case {
    int width;
    int height;
    std::optional<std::vector<std::string>> names;
    int frames;
    std::string text;
  };
  const std::vector<std::string> tooMany(257, "x");
  const std::vector<Case> cases = {
      {0, 0, std::nullopt, 1, "RangeError (width): Invalid value: Not in inclusive range 1..512: 0"},
      {513, 5, std::nullopt, 1, "RangeError (width): Invalid value: Not in inclusive range 1..512: 513"},
      {5, 513, std::nullopt, 1, "RangeError (height): Invalid value: Not in inclusive range 1..512: 513"},
      {5, 0, std::vector<std::string>{}, 1, "RangeError (height): Invalid value: Not in inclusive range 1..512: 0"},
      {5, 5, std::vector<std::string>{}, 0, "At least one layer"},
      {5, 5, tooMany, 0, "RangeError (layerNames): Invalid value: Not in inclusive range 1..256: 257"},
      {5, 5, std::nullopt, 0, "RangeError (frameCount): Invalid value: Not in inclusive range 1..12: 0"},
      {5, 5, std::nullopt, 13, "RangeError (frameCount): Invalid value: Not in inclusive range 1..12: 13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DocumentOptions options;
    options.layerNames = c.names;
    options.frameCount = c.frames;
    try {
      PixelDocument doc(c.width, c.height, options);
      // Reached only when the constructor did not throw. ADD_FAILURE records this without leaving
      // the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const EngineError& e) {
      EXPECT_EQ(std::string(e.what()), c.text);
    }
  }
  // The loop catches the common base EngineError and compares texts, so the concrete types are
  // checked here: an empty list is an ArgumentError, 257 names a RangeError.
  EXPECT_THROW(PixelDocument(5, 5, named({})), ArgumentError);
  EXPECT_THROW(PixelDocument(5, 5, named(tooMany)), RangeError);
}

TEST(PixelDocument, LayerLimitHoldsForNewLayersAndDuplicates) {
  // Exactly 256 layers are accepted; only the next one is refused.
  PixelDocument doc(4, 4, named(std::vector<std::string>(256, "l")));
  expectInvariants(doc);
  const std::string limit = "Layer limit (256) reached";
  expectRefused<StateError>(doc, [&] { doc.addLayer("one more"); }, limit);
  expectRefused<StateError>(doc, [&] { doc.addLayerTo(doc.root(), "one more"); }, limit);
  expectRefused<StateError>(doc, [&] { doc.duplicateNode(doc.layers()[0]); }, limit);

  PixelDocument small(4, 4, named(std::vector<std::string>(250, "l")));
  auto group = small.addGroup("g");
  for (int i = 0; i < 4; ++i) small.addLayerTo(group, "in");
  // Duplicating the group would add 4 leaves to 254.
  expectRefused<StateError>(small, [&] { small.duplicateNode(group); }, limit);
  // One more leaf still fits, 254 + 1 = 255, so the refusal above came from the number of leaves
  // in the group and not from a full document. The count also shows that the refused copy left no
  // leaves behind.
  small.duplicateNode(small.layers()[0]);
  EXPECT_EQ(small.layerCount(), 255);
}

TEST(PixelDocument, DepthRuleAllowsEightEnclosingGroups) {
  PixelDocument doc(4, 4);
  // chain[k] sits inside k other groups.
  std::vector<LayerGroupPtr> chain{doc.addGroup("g0")};
  // Each new group goes inside the previous one, because chain.back() is read before push_back
  // adds the result. The root is not counted, so chain[0] has depth 0 and chain[8] depth 8, the
  // deepest a group may be.
  for (int k = 1; k <= 8; ++k) chain.push_back(doc.addGroup("g" + std::to_string(k), std::nullopt, chain.back()));
  EXPECT_EQ(doc.depthOf(chain[8]), 8);
  const std::string limit = "Group nesting limit (8) reached";
  expectRefused<StateError>(doc, [&] { doc.addGroup("too deep", std::nullopt, chain[8]); }, limit);
  // moveNode is stricter than addLayerTo: it refuses to move even a plain layer into the deepest
  // group, while the call below may create one there.
  expectRefused<StateError>(doc, [&] { doc.moveNode(doc.layers()[0], chain[8], 0); }, limit);
  // A layer adds no nesting; adding one straight into the deepest group is allowed.
  doc.addLayerTo(chain[8], "deep layer");
  // A group with two levels below it fits only under a parent inside at most 5 groups.
  auto top = doc.addGroup("top");
  auto mid = doc.addGroup("mid", std::nullopt, top);
  doc.addGroup("low", std::nullopt, mid);
  // The whole moved subtree counts. Under chain[6], top would have depth 7, mid 8 and low 9, one
  // too many; under chain[5] they get 6, 7 and 8, which just fits.
  expectRefused<StateError>(doc, [&] { doc.moveNode(top, chain[6], 0); }, limit);
  doc.moveNode(top, chain[5], 0);
  EXPECT_EQ(doc.depthOf(top), 6);
  expectInvariants(doc);
}

TEST(PixelDocument, MisuseIsRefusedWithExactTextsBeforeAnyChange) {
  PixelDocument doc(4, 4);
  PixelDocument other(4, 4);
  auto group = doc.addGroup("G");
  auto inner = doc.addGroup("H", std::nullopt, group);
  auto strange = std::make_shared<LayerGroup>("Lạ");
  const LayerNodePtr foreignLayer = other.layers()[0];

  expectRefused<ArgumentError>(doc, [&] { doc.addLayerTo(strange, "x"); }, "Group \"Lạ\" is not in this document");
  // The other document's root has the same name as this one's, and foreignLayer shares its name
  // with a layer here. Both are refused all the same, so membership goes by identity and not by
  // name.
  expectRefused<ArgumentError>(doc, [&] { doc.addGroup("x", std::nullopt, other.root()); },
                               "Group \"Gốc\" is not in this document");
  expectRefused<ArgumentError>(doc, [&] { doc.removeNode(foreignLayer); }, "Node \"Màu nền\" is not in this document");
  // The root can be neither removed nor moved, and is reported with the same text as a foreign
  // node, although containsNode answers true for it.
  expectRefused<ArgumentError>(doc, [&] { doc.removeNode(doc.root()); }, "Node \"Gốc\" is not in this document");
  expectRefused<ArgumentError>(doc, [&] { doc.duplicateNode(foreignLayer); },
                               "Node \"Màu nền\" is not in this document");
  expectRefused<ArgumentError>(doc, [&] { doc.moveNode(doc.root(), group, 0); }, "Node \"Gốc\" is not in this document");
  expectRefused<ArgumentError>(doc, [&] { doc.moveNode(doc.layers()[0], strange, 0); },
                               "Group \"Lạ\" is not in this document");
  expectRefused<ArgumentError>(doc, [&] { doc.moveNode(group, group, 0); }, "Cannot move a group into itself");
  expectRefused<ArgumentError>(doc, [&] { doc.moveNode(group, inner, 0); }, "Cannot move a group into itself");
  // An insert position may equal the number of children, which means the end. The group holds only
  // H, so 0..1 is valid; the root holds three layers and the group, so 0..4. These ranges also
  // rely on the refused calls above having added nothing.
  expectRefused<RangeError>(doc, [&] { doc.addLayerTo(group, "x", 2); },
                            "RangeError (at): Invalid value: Not in inclusive range 0..1: 2");
  expectRefused<RangeError>(doc, [&] { doc.addGroup("x", -1); },
                            "RangeError (at): Invalid value: Not in inclusive range 0..4: -1");
  expectRefused<RangeError>(doc, [&] { doc.moveNode(doc.layers()[0], group, 2); },
                            "RangeError (at): Invalid value: Not in inclusive range 0..1: 2");
  expectRefused<RangeError>(doc, [&] { doc.cel(1, 0); },
                            "RangeError (index): Index out of range: index should be less than 1: 1");
  expectRefused<RangeError>(doc, [&] { doc.isLayerVisible(3); },
                            "RangeError (index): Index out of range: index should be less than 3: 3");
  expectRefused<RangeError>(doc, [&] { doc.buffer(0, -1); },
                            "RangeError (index): Index out of range: index must not be negative: -1");
  // Plain queries do not throw for a foreign node: they answer -1, null or false.
  EXPECT_EQ(doc.indexOfLayer(foreignLayer), -1);
  EXPECT_EQ(doc.parentOf(foreignLayer), nullptr);
  EXPECT_FALSE(doc.containsNode(foreignLayer));
  expectInvariants(doc);
}

TEST(PixelDocument, RemovingTheLastLeavesIsRefusedButEmptyGroupsGo) {
  PixelDocument doc(4, 4, named({"a", "b"}));
  auto group = doc.addGroup("G");
  // Both pointers are taken before the moves, because moving a into the group behind b turns the
  // leaf order into b, a.
  const LayerPtr a = doc.layers()[0], b = doc.layers()[1];
  doc.moveNode(a, group, 0);
  doc.moveNode(b, group, 1);
  auto empty = doc.addGroup("empty");
  // The group now holds every leaf of the document, so removing it would leave none.
  expectRefused<StateError>(doc, [&] { doc.removeNode(group); }, "Cannot remove the last layer");
  const Fingerprint before = Fingerprint::of(doc);
  doc.removeNode(empty);
  // An empty group owns no column, so removing it must leave the cel grid as it was.
  EXPECT_EQ(Fingerprint::of(doc).cels, before.cels);
  doc.removeNode(doc.layers()[0]);
  expectRefused<StateError>(doc, [&] { doc.removeNode(doc.layers()[0]); }, "Cannot remove the last layer");
  expectInvariants(doc);
}

TEST(PixelDocument, MoveCountsPositionsAfterTakingTheNodeOut) {
  PixelDocument doc(4, 4, named({"A", "B", "C"}));
  // Taking A out leaves B, C, and position 2 in that shorter list is its end, giving B, C, A. This
  // is also why 3 is refused below although the root has three children.
  doc.moveNode(doc.layers()[0], doc.root(), 2);
  EXPECT_EQ(childNames(*doc.root()), (std::vector<std::string>{"B", "C", "A"}));
  expectRefused<RangeError>(doc, [&] { doc.moveNode(doc.layers()[0], doc.root(), 3); },
                            "RangeError (at): Invalid value: Not in inclusive range 0..2: 3");
}

TEST(PixelDocument, EveryStructuralEditKeepsTheGridAndCelsWithTheirLayers) {
  PixelDocument doc(6, 5, named({"a", "b", "c"}, 3));
  // The arguments are layer, source frame and target frames: frames 0 and 2 of layer b share a
  // buffer, so the edits below run on a grid that contains a link.
  doc.linkCels(1, 0, {2});
  struct Step {
    const char* what;
    bool treeEdit;  // tree edits move whole columns: every surviving layer keeps its very cels
    std::function<void()> edit;
  };
  // Set by the addGroup step and read through the reference captures of later steps, so the steps
  // depend on their order.
  LayerGroupPtr group;
  const std::vector<Step> steps = {
      {"addLayer", true, [&] { doc.addLayer("d"); }},
      {"addGroup", true, [&] { group = doc.addGroup("G", 1); }},
      {"addLayerTo", true, [&] { doc.addLayerTo(group, "in G"); }},
      {"moveNode layer into group", true, [&] { doc.moveNode(doc.layers()[0], group, 0); }},
      {"moveNode group", true, [&] { doc.moveNode(group, doc.root(), 2); }},
      {"duplicateNode group", true, [&] { doc.duplicateNode(group); }},
      {"duplicateNode layer", true, [&] { doc.duplicateNode(doc.layers()[3]); }},
      {"removeNode layer", true, [&] { doc.removeNode(doc.layers()[1]); }},
      {"removeNode group", true, [&] { doc.removeNode(group); }},
      {"addFrame", false, [&] { doc.addFrame(80, 1); }},
      {"duplicateFrame", false, [&] { doc.duplicateFrame(0); }},
      {"moveFrame", false, [&] { doc.moveFrame(0, 4); }},
      {"removeFrame", false, [&] { doc.removeFrame(2); }},
      {"linkCels", false, [&] { doc.linkCels(0, 0, {1, 2}); }},
      {"unlinkCel", false, [&] { doc.unlinkCel(1, 0); }},
      {"setCelOffset", false, [&] { doc.setCelOffset(0, 0, -6, 5); }},
      {"restore", false, [&] { doc.restore(*doc.snapshot()); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const auto before = columnsOf(doc);
    step.edit();
    expectInvariants(doc);
    // Frame and cel edits may add, drop, reorder or replace cels, so only the invariants are
    // checked for them.
    if (!step.treeEdit) continue;
    int survivors = 0;
    for (const auto& [layer, column] : columnsOf(doc)) {
      auto it = before.find(layer);
      // A layer created by this step has no earlier column to compare with.
      if (it == before.end()) continue;
      EXPECT_EQ(column, it->second);
      ++survivors;
    }
    // Guards against a comparison that passes because no layer was matched.
    EXPECT_GT(survivors, 0);
  }
  // Three frames at the start, plus one added and one duplicated, minus one removed.
  EXPECT_EQ(doc.frameCount(), 4);
}

TEST(PixelDocument, IndexLookupsRebuildAfterDirectTreeChanges) {
  PixelDocument doc(4, 4, named({"a", "b"}));
  auto direct = std::make_shared<Layer>("direct");
  // Changes the child list behind the document's back; the lookups below must still see the new
  // layer between a and b.
  doc.root()->children.insert(1, direct);
  EXPECT_EQ(doc.indexOfLayer(direct), 1);
  EXPECT_EQ(doc.parentOf(direct), doc.root());
  EXPECT_EQ(doc.parentOf(doc.root()), nullptr);
  EXPECT_TRUE(doc.containsNode(doc.root()));
  EXPECT_EQ(doc.indexOfLayer(doc.root()), -1);
}

TEST(PixelDocument, VisibilityAndLocksFollowAncestorsButNotTheRoot) {
  PixelDocument doc(4, 4, named({"a"}));
  auto outer = doc.addGroup("outer");
  auto inner = doc.addGroup("inner", std::nullopt, outer);
  doc.addLayerTo(inner, "deep");
  // Flags on the root have no effect: the deep layer, leaf 1, stays visible and unlocked.
  doc.root()->visible = false;
  doc.root()->locked = true;
  EXPECT_TRUE(doc.isLayerVisible(1));
  EXPECT_FALSE(doc.isLayerLocked(1));
  doc.buffer(0, 1)->set(0, 0, 0xFFFFFFFF);
  EXPECT_EQ(doc.editableBuffer(0, 1), doc.buffer(0, 1));

  // Only the outermost group is changed, two levels above the layer, so the flags must be found
  // through every enclosing group. Leaf 0 lies outside it and stays visible.
  outer->visible = false;
  outer->locked = true;
  EXPECT_FALSE(doc.isLayerVisible(1));
  EXPECT_TRUE(doc.isLayerLocked(1));
  EXPECT_TRUE(doc.isLayerVisible(0));
  try {
    doc.editableBuffer(0, 1);
    FAIL();
  } catch (const LayerLockedException& e) {
    EXPECT_EQ(e.layer(), 1);
    EXPECT_STREQ(e.what(), "LayerLockedException: layer 1 is locked");
  }
  doc.layers()[0]->solo = true;
  EXPECT_TRUE(doc.hasSolo());
  EXPECT_EQ(doc.groups(), (std::vector<LayerGroupPtr>{outer, inner}));
  // Ancestors run from the nearest group outwards and leave out the root, whereas groups() lists
  // the outer group first.
  EXPECT_EQ(doc.ancestors(doc.layers()[1]), (std::vector<LayerGroupPtr>{inner, outer}));
  EXPECT_TRUE(doc.ancestors(doc.layers()[0]).empty());
  EXPECT_EQ(doc.depthOf(inner), 1);
}

TEST(PixelDocument, DuplicateCopiesPixelsKeepsLinksAmongTheCopyAndSitsAbove) {
  PixelDocument doc(4, 4, named({"base", "ink"}, 3));
  doc.layers()[1]->solo = true;
  doc.linkCels(1, 0, {1});
  // Written after frames 0 and 1 were linked, so both show the pixel. Frame 2 keeps a buffer of
  // its own and gets an offset, which lets the copy be checked for linked and unlinked cels alike.
  doc.buffer(0, 1)->set(1, 1, 0xFF112233);
  doc.setCelOffset(2, 1, 1, -1);

  auto copy = std::static_pointer_cast<Layer>(doc.duplicateNode(doc.layers()[1]));
  EXPECT_EQ(copy->name, "ink (bản sao)");
  EXPECT_FALSE(copy->solo);
  EXPECT_EQ(doc.indexOfLayer(copy), 2);
  // The copy repeats the link between frames 0 and 1 but on a new buffer, so drawing on the copy
  // cannot reach the source layer.
  EXPECT_EQ(doc.buffer(0, 2), doc.buffer(1, 2));
  EXPECT_NE(doc.buffer(0, 2), doc.buffer(0, 1));
  EXPECT_NE(doc.buffer(2, 2), doc.buffer(0, 2));
  EXPECT_EQ(doc.buffer(0, 2)->get(1, 1), 0xFF112233u);
  EXPECT_EQ(doc.cel(2, 2)->dx(), 1);
  EXPECT_EQ(doc.cel(2, 2)->dy(), -1);

  auto group = doc.addGroup("G");
  doc.moveNode(doc.layers()[0], group, 0);
  auto groupCopy = std::static_pointer_cast<LayerGroup>(doc.duplicateNode(group));
  EXPECT_EQ(groupCopy->name, "G (bản sao)");
  ASSERT_EQ(groupCopy->children.size(), 1u);
  // Only the duplicated node itself gets the suffix; layers inside it keep their names.
  EXPECT_EQ(groupCopy->children[0]->name, "base");
  EXPECT_EQ(doc.root()->children[doc.root()->children.size() - 1], groupCopy);
  expectInvariants(doc);
}

TEST(PixelDocument, SnapshotCopiesEachSharedBufferOnceAndRestoreKeepsIdentity) {
  PixelDocument doc(8, 8, named({"a", "b"}, 4));
  doc.linkCels(0, 0, {1, 2, 3});
  doc.buffer(0, 0)->set(2, 2, 0xFF00FF00);
  doc.addGroup("G");
  doc.frames[1]->tag = "run";
  doc.variants.push_back(ColorVariant("v", ColorMap{{0xFF000000, 0xFFFFFFFF}}));

  PixelDocumentPtr snap = doc.snapshot();
  EXPECT_EQ(snap->uniqueBuffers().size(), doc.uniqueBuffers().size());
  EXPECT_EQ(snap->linkedFrames(0, 0), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_NE(snap->buffer(0, 0), doc.buffer(0, 0));
  EXPECT_EQ(snap->buffer(0, 0)->get(2, 2), 0xFF00FF00u);
  // The copied buffer starts its own revision count at 0, although its source has been written to.
  EXPECT_EQ(snap->buffer(0, 0)->revision(), 0);
  EXPECT_NE(snap->root(), doc.root());
  EXPECT_NE(snap->layers()[0], doc.layers()[0]);
  EXPECT_NE(snap->frames[1], doc.frames[1]);
  EXPECT_EQ(snap->frames[1]->tag, "run");
  EXPECT_EQ(snap->variants.size(), 1u);
  expectInvariants(*snap);

  // Held across the restore to show that the root object is kept and refilled, so pointers to it
  // remain valid, even when the restored document has another size.
  const LayerGroupPtr root = doc.root();
  doc.addLayer("later");
  doc.removeFrame(3);
  // Frames 0 to 2 still share this buffer, so the pixel is cleared in all of them; the restore
  // must bring it back, along with the removed frame 3.
  doc.buffer(0, 0)->set(2, 2, 0);
  doc.restore(*snap);
  EXPECT_EQ(doc.root(), root);
  EXPECT_EQ(doc.layerCount(), 2);
  EXPECT_EQ(doc.frameCount(), 4);
  EXPECT_EQ(doc.buffer(3, 0)->get(2, 2), 0xFF00FF00u);
  EXPECT_EQ(doc.linkedFrames(0, 0), (std::vector<int>{0, 1, 2, 3}));
  // Nothing is shared with the snapshot afterwards.
  EXPECT_NE(doc.buffer(0, 0), snap->buffer(0, 0));
  EXPECT_NE(doc.layers()[0], snap->layers()[0]);
  expectInvariants(doc);

  PixelDocument bigger(20, 10, named({"x"}));
  bigger.palette = Palettes::pico8();
  doc.restore(bigger);
  EXPECT_EQ(doc.width, 20);
  EXPECT_EQ(doc.palette, Palettes::pico8());
  EXPECT_EQ(leafNames(doc), (std::vector<std::string>{"x"}));
  EXPECT_EQ(doc.root(), root);
  expectInvariants(doc);
}

TEST(PixelDocument, UniqueBuffersListsSharedBuffersOnceInTableOrder) {
  PixelDocument doc(2, 2, named({"a", "b"}, 3));
  // Frames 0 and 2 of layer b share one buffer, so six cels give five buffers. The listing goes
  // frame by frame, and the cel of b in frame 2 is skipped because its buffer was already listed
  // at index 1.
  doc.linkCels(1, 0, {2});
  auto buffers = doc.uniqueBuffers();
  ASSERT_EQ(buffers.size(), 5u);
  EXPECT_EQ(buffers[0], doc.buffer(0, 0));
  EXPECT_EQ(buffers[1], doc.buffer(0, 1));
  EXPECT_EQ(buffers[2], doc.buffer(1, 0));
  EXPECT_EQ(buffers[3], doc.buffer(1, 1));
  EXPECT_EQ(buffers[4], doc.buffer(2, 0));
}

TEST(PixelDocument, ColorModeNames) {
  EXPECT_EQ(colorModeName(ColorMode::indexed), "indexed");
  EXPECT_EQ(colorModeFromName("rgb"), ColorMode::rgb);
  // Names are matched with regard to case, and an unknown one throws instead of falling back to a
  // default.
  EXPECT_THROW(colorModeFromName("RGB"), ArgumentError);
}

}  // namespace document_test
}  // namespace quorvel
