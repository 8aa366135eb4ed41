/*
 * Exercises the edits that act on whole layers: finding the layer that owns a pixel, grabbing a
 * colour region into another layer, transforming and nudging cels, and mirroring the whole canvas.
 * Most calls take the document and a History, and the tests check both the pixels and the number
 * of undo steps. Cels can share one buffer and carry their own offsets, so much of the setup
 * builds such links to show what is changed once, what stays shared and what is left alone.
 * Refused calls are checked by comparing a state dump from before with one from after.
 */
#include "core/src/edit/layer_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/model/composite.h"
#include "core/tests/support/doc_state.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/history/history.h"
#include "core/src/edit/canvas_transform.h"
#include "core/src/edit/transform.h"

namespace quorvel {
namespace layer_ops_test {

using test::dumpState;

constexpr Color kRed = 0xFFFF0000;
constexpr Color kBlue = 0xFF0000FF;

// Names the layers L0, L1 and so on. Index 0 is the bottom layer, and a higher index lies above
// it.
DocumentOptions leaves(int count, int frames = 1) {
  DocumentOptions options;
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("L" + std::to_string(i));
  options.layerNames = names;
  options.frameCount = frames;
  return options;
}

TEST(LayerOps, OwnerIsTheTopmostVisibleLayerWithAPixel) {
  PixelDocument doc(6, 4, leaves(3));
  doc.buffer(0, 0)->set(1, 1, kRed);
  doc.buffer(0, 1)->set(1, 1, kBlue);
  doc.buffer(0, 2)->set(0, 0, 0x00FFFFFF);  // alpha 0: shows nothing
  EXPECT_EQ(LayerOps::ownerAt(doc, 0, 1, 1), 1);
  EXPECT_EQ(LayerOps::ownerName(doc, 0, 1, 1), "L1");
  EXPECT_EQ(LayerOps::ownerAt(doc, 0, 0, 0), std::nullopt);
  EXPECT_EQ(LayerOps::ownerName(doc, 0, 0, 0), std::nullopt);
  // A point outside the canvas just has no owner, whereas a bad frame index throws, as the last
  // line of this test shows.
  EXPECT_EQ(LayerOps::ownerAt(doc, 0, -1, 1), std::nullopt);

  doc.layers()[1]->opacity = 0;
  doc.layers()[1]->locked = true;
  EXPECT_EQ(LayerOps::ownerAt(doc, 0, 1, 1), 1) << "opacity and lock do not matter";
  doc.layers()[1]->visible = false;
  EXPECT_EQ(LayerOps::ownerAt(doc, 0, 1, 1), 0);

  // The cel offset counts: the pixel at buffer (1, 1) of a cel at (2, 1) shows at canvas (3, 2).
  doc.buffer(0, 2)->set(1, 1, kRed);
  doc.setCelOffset(0, 2, 2, 1);
  EXPECT_EQ(LayerOps::ownerAt(doc, 0, 3, 2), 2);
  // Layer 2 is at offset (2, 1), so canvas (1, 1) would be its buffer point (-1, 0) and it shows
  // nothing there. Layer 1 is hidden, which leaves layer 0.
  EXPECT_EQ(LayerOps::ownerAt(doc, 0, 1, 1), 0);

  auto group = doc.addGroup("G");
  doc.moveNode(doc.layers()[0], group, 0);
  group->visible = false;
  EXPECT_EQ(LayerOps::ownerAt(doc, 0, 1, 1), std::nullopt) << "a layer inside a hidden group is never the owner";
  EXPECT_THROW(LayerOps::ownerAt(doc, 1, 0, 0), RangeError);
}

TEST(LayerOps, GrabStatuses) {
  PixelDocument doc(6, 4, leaves(3));
  History history;
  doc.buffer(0, 0)->set(2, 2, kRed);
  doc.buffer(0, 0)->set(3, 2, kRed);
  // Touches the red pair but has another colour, so it shows where the grabbed region has to end.
  doc.buffer(0, 0)->set(4, 2, kBlue);
  const std::string start = dumpState(doc, true);

  struct Case {
    const char* name;
    int x, y, target;
    GrabResult expected;
  };
  // A result holds the owner, the number of pixels moved and the status. The owner is absent only
  // when the point shows nothing; the same layer and locked cases still name it, with a count of
  // 0.
  for (const Case& c : {Case{"empty point", 0, 0, 1, {std::nullopt, 0, GrabStatus::empty}},
                        Case{"same layer", 2, 2, 0, {0, 0, GrabStatus::sameLayer}}}) {
    EXPECT_EQ(LayerOps::grabRegion(doc, history, 0, c.x, c.y, c.target), c.expected) << c.name;
  }
  doc.layers()[2]->locked = true;
  EXPECT_EQ(LayerOps::grabRegion(doc, history, 0, 2, 2, 2), (GrabResult{0, 0, GrabStatus::locked})) << "target";
  doc.layers()[2]->locked = false;
  // The group goes in at position 0 and takes layer 0 as its only child, so that layer keeps index
  // 0 and the expected owner stays the same.
  auto group = doc.addGroup("G", 0);
  doc.moveNode(doc.layers()[0], group, 0);
  group->locked = true;
  EXPECT_EQ(LayerOps::grabRegion(doc, history, 0, 2, 2, 2), (GrabResult{0, 0, GrabStatus::locked}))
      << "owner locked through its group";
  group->locked = false;
  EXPECT_FALSE(history.canUndo());
  // These group edits were made straight on the document, so undo cannot take them back. The layer
  // returns to the root before its group is removed, and the dump then confirms that the refused
  // grabs left nothing behind.
  doc.moveNode(doc.layers()[0], doc.root(), 0);
  doc.removeNode(group);
  EXPECT_EQ(dumpState(doc, true), start);

  EXPECT_THROW(LayerOps::grabRegion(doc, history, 0, 2, 2, 3), RangeError);
  EXPECT_THROW(LayerOps::grabRegion(doc, history, 1, 2, 2, 1), RangeError);

  // The seed (3, 2) reaches (2, 2) in the same red, so two pixels move. The blue pixel at (4, 2)
  // stays in the owner.
  EXPECT_EQ(LayerOps::grabRegion(doc, history, 0, 3, 2, 2), (GrabResult{0, 2, GrabStatus::moved}));
  EXPECT_EQ(doc.buffer(0, 2)->get(2, 2), kRed);
  EXPECT_EQ(doc.buffer(0, 2)->get(3, 2), kRed);
  EXPECT_EQ(doc.buffer(0, 2)->get(4, 2), 0u) << "only the touched colour moves";
  EXPECT_EQ(doc.buffer(0, 0)->get(2, 2), 0u);
  EXPECT_EQ(doc.buffer(0, 0)->get(4, 2), kBlue);
  ASSERT_EQ(history.undoStack().size(), 1u);
  EXPECT_EQ(history.undoStack().back()->label(), "Gắp vùng vào lớp");
  history.undo(doc);
  EXPECT_EQ(dumpState(doc, false), [&] {
    PixelDocument fresh(6, 4, leaves(3));
    fresh.buffer(0, 0)->set(2, 2, kRed);
    fresh.buffer(0, 0)->set(3, 2, kRed);
    fresh.buffer(0, 0)->set(4, 2, kBlue);
    return dumpState(fresh, false);
  }());
}

TEST(LayerOps, GrabKeepsCanvasPositionsAcrossOffsetsAndLeavesWhatDoesNotFit) {
  PixelDocument doc(8, 3, leaves(2));
  History history;
  // Owner cel at (2, 0): buffer pixels 0..5 of row 1 show at canvas 2..7.
  for (int x = 0; x < 6; ++x) doc.buffer(0, 0)->set(x, 1, kRed);
  doc.setCelOffset(0, 0, 2, 0);
  // Target cel at (-3, 0): canvas column c is its buffer column c + 3, inside only for c <= 4.
  doc.setCelOffset(0, 1, -3, 0);
  // Canvas columns 2 to 4 map to target columns 5 to 7, the last ones in a buffer 8 wide. Column 5
  // would need target column 8, so three pixels move and three stay.
  const GrabResult result = LayerOps::grabRegion(doc, history, 0, 4, 1, 1);
  EXPECT_EQ(result, (GrabResult{0, 3, GrabStatus::moved}));
  // Moved and remaining pixels together must still show red at canvas columns 2 to 7. A mistake in
  // either offset would shift or drop some of them.
  EXPECT_EQ(doc.composite(0)->pixels(), [] {
    PixelBuffer expected(8, 3);
    for (int x = 2; x < 8; ++x) expected.set(x, 1, kRed);
    return expected.pixels();
  }()) << "the picture does not change";
  for (int c = 2; c <= 4; ++c) EXPECT_EQ(doc.buffer(0, 1)->get(c + 3, 1), kRed) << c;
  for (int c = 5; c <= 7; ++c) EXPECT_EQ(doc.buffer(0, 0)->get(c - 2, 1), kRed) << "stays in the owner " << c;

  // Nothing fits: still a step-less "moved" with a count of 0.
  PixelDocument far(8, 3, leaves(2));
  far.buffer(0, 0)->set(7, 0, kRed);
  // Canvas column 7 would be column -1 of this target, so the only pixel of the region has nowhere
  // to go.
  far.setCelOffset(0, 1, 8, 0);
  History quiet;
  EXPECT_EQ(LayerOps::grabRegion(far, quiet, 0, 7, 0, 1), (GrabResult{0, 0, GrabStatus::moved}));
  EXPECT_FALSE(quiet.canUndo());
}

TEST(LayerOps, TransformVisitsLinkedBuffersOnceAndIsOneStep) {
  PixelDocument doc(4, 3, leaves(2, 3));
  History history;
  doc.buffer(0, 1)->set(0, 0, kRed);
  doc.buffer(0, 1)->set(1, 2, kBlue);
  // Frame 1 now uses the buffer of frame 0 on layer 1, so the three frames hold only two different
  // buffers.
  doc.linkCels(1, 0, {1});
  doc.buffer(2, 1)->set(3, 1, kRed);
  doc.setCelOffset(1, 1, 2, 2);  // the offset plays no part
  const PixelBufferPtr linked = doc.buffer(0, 1);
  // A copy by value, because the transform writes into the linked buffer itself.
  const PixelVector before = linked->pixels();

  EXPECT_TRUE(LayerOps::transform(doc, history, 1, LayerTransform::flipHorizontal, std::nullopt, {0, 1, 2}));
  EXPECT_EQ(doc.buffer(0, 1), linked) << "cels keep their buffers";
  EXPECT_EQ(doc.buffer(1, 1), linked);
  EXPECT_EQ(linked->pixels(), Transforms::flipHorizontal(PixelBuffer(4, 3, before))->pixels())
      << "flipped once, not undone by the second frame";
  // In a buffer 4 wide, column 3 mirrors to 4 - 1 - 3 = 0.
  EXPECT_EQ(doc.buffer(2, 1)->get(0, 1), kRed);
  EXPECT_EQ(doc.cel(1, 1)->dx(), 2);
  ASSERT_EQ(history.undoStack().size(), 1u);
  EXPECT_EQ(history.undoStack().back()->label(), "Lật ngang");
  history.undo(doc);
  EXPECT_EQ(linked->pixels(), before);

  struct Case {
    LayerTransform transform;
    const char* label;
  };
  for (const Case& c : {Case{LayerTransform::flipVertical, "Lật dọc"}, Case{LayerTransform::rotate90, "Xoay 90°"},
                        Case{LayerTransform::outline, "Thêm viền"}}) {
    EXPECT_EQ(layerTransformLabel(c.transform), c.label);
    EXPECT_TRUE(LayerOps::transform(doc, history, 1, c.transform, kBlue, {0}));
    EXPECT_EQ(history.undoStack().back()->label(), c.label);
  }
  // An empty layer does not change, so no step.
  EXPECT_FALSE(LayerOps::transform(doc, history, 0, LayerTransform::rotate90, std::nullopt, {0, 1, 2}));
}

TEST(LayerOps, TransformAndNudgeRefuseBeforeAnyChange) {
  PixelDocument doc(4, 3, leaves(2, 2));
  History history;
  // Layer 0 needs a pixel here, or a flip made before the refusal would not show in the dump.
  doc.buffer(0, 0)->set(0, 0, kRed);
  auto group = doc.addGroup("G");
  doc.moveNode(doc.layers()[1], group, 0);
  group->locked = true;
  const std::string start = dumpState(doc, true);

  try {
    LayerOps::transform(doc, history, 1, LayerTransform::flipHorizontal, std::nullopt, {0});
    ADD_FAILURE() << "transformed a layer in a locked group";
  } catch (const LayerLockedException& e) {
    EXPECT_EQ(e.layer(), 1);
  }
  EXPECT_THROW(LayerOps::nudge(doc, history, 0, 1, 1, 0), LayerLockedException);
  try {
    LayerOps::transform(doc, history, 0, LayerTransform::outline, std::nullopt, {0});
    ADD_FAILURE() << "outline without a colour";
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Invalid argument(s) (color): Must not be null");
  }
  // Frame 0 is valid and frame 2 is not, so the whole list has to be checked before the first
  // buffer is flipped.
  EXPECT_THROW(LayerOps::transform(doc, history, 0, LayerTransform::flipVertical, std::nullopt, {0, 2}), RangeError);
  EXPECT_THROW(LayerOps::transform(doc, history, 2, LayerTransform::flipVertical, std::nullopt, {0}), RangeError);
  EXPECT_THROW(LayerOps::nudge(doc, history, 2, 0, 1, 0), RangeError);
  EXPECT_EQ(dumpState(doc, true), start);
  EXPECT_FALSE(history.canUndo());
}

TEST(LayerOps, NudgeReachesExactlyTheCanvasSize) {
  PixelDocument doc(5, 4, leaves(1, 2));
  doc.linkCels(0, 0, {1});
  History history;
  // The canvas is 5x4 and an offset may run from minus to plus its size, both ends included. This
  // reaches -4 in y, and the next nudge reaches 5 in x.
  EXPECT_TRUE(LayerOps::nudge(doc, history, 0, 0, 4, -4));
  EXPECT_TRUE(LayerOps::nudge(doc, history, 0, 0, 1, 0));
  EXPECT_EQ(doc.cel(0, 0)->dx(), 5);
  EXPECT_EQ(doc.cel(0, 0)->dy(), -4);
  // At dx 5 and dy -4, one more step outward is turned down with false, not an exception, and adds
  // no history step.
  EXPECT_FALSE(LayerOps::nudge(doc, history, 0, 0, 1, 0));
  EXPECT_FALSE(LayerOps::nudge(doc, history, 0, 0, 0, -1));
  // The sum 5 + INT32_MAX does not fit in an int, so the limit must hold without the sum wrapping
  // round to an allowed offset.
  EXPECT_FALSE(LayerOps::nudge(doc, history, 0, 0, INT32_MAX, 0));
  EXPECT_EQ(history.undoStack().size(), 2u);
  EXPECT_EQ(history.undoStack().back()->label(), "Dịch lớp");
  EXPECT_EQ(doc.cel(1, 0)->dx(), 0) << "the linked cel keeps its own offset";
  EXPECT_EQ(doc.buffer(1, 0), doc.buffer(0, 0));
  history.undo(doc);
  history.undo(doc);
  EXPECT_EQ(doc.cel(0, 0)->dx(), 0);
  EXPECT_EQ(doc.cel(0, 0)->dy(), 0);
}

TEST(LayerOps, TransformCanvasMirrorsEveryCelAndBakesOffsets) {
  PixelDocument doc(6, 2, leaves(2, 3));
  doc.buffer(0, 0)->set(0, 0, kRed);
  doc.buffer(0, 0)->set(1, 1, kBlue);
  // The red pixel at buffer column 0 now shows at canvas column 3, which mirrors to 6 - 1 - 3 = 2.
  // Mirroring the buffer without its offset would put it elsewhere.
  doc.setCelOffset(0, 0, 3, 0);
  doc.linkCels(0, 0, {1});  // same buffer and offset: one shared result
  doc.buffer(2, 0)->set(2, 0, kRed);
  doc.linkCels(1, 2, {0});  // same buffer as frame 0's leaf 1, and same (0, 0) offset
  doc.buffer(0, 1)->set(5, 1, kBlue);
  doc.setCelOffset(2, 1, -1, 0);  // shared buffer, other offset: its own result
  // The expected pictures are taken from the composites before the edit, so they already include
  // the offsets that the result has to bake in.
  std::vector<PixelVector> mirrored;
  for (int f = 0; f < 3; ++f) mirrored.push_back(Transforms::flipHorizontal(*doc.composite(f))->pixels());
  // Holding these pointers keeps the old buffers alive, both to prove they were not written to and
  // to recognise them after the undo.
  const std::vector<PixelBufferPtr> old = doc.uniqueBuffers();
  std::vector<PixelVector> oldPixels;
  for (const auto& b : old) oldPixels.push_back(b->pixels());

  History history;
  // transformCanvas takes no history, so editStructure wraps it to make the change one that can be
  // undone.
  ASSERT_TRUE(history.editStructure(doc, "Lật canvas", [&] { transformCanvas(doc, 6, 2); }));
  for (int f = 0; f < 3; ++f) {
    EXPECT_EQ(doc.composite(f)->pixels(), mirrored[static_cast<std::size_t>(f)]) << "frame " << f;
    for (int leaf = 0; leaf < 2; ++leaf) {
      EXPECT_EQ(doc.cel(f, leaf)->dx(), 0);
      EXPECT_EQ(doc.cel(f, leaf)->dy(), 0);
      EXPECT_EQ(doc.buffer(f, leaf)->width(), 6);
    }
  }
  EXPECT_EQ(doc.buffer(0, 0), doc.buffer(1, 0));
  // The blue pixel in column 5 shows at canvas column 5 in frame 0 but at column 4 in frame 2.
  // These mirror to 0 and 1, so once the offsets are gone one buffer cannot serve both frames.
  EXPECT_NE(doc.buffer(0, 1), doc.buffer(2, 1));
  for (std::size_t i = 0; i < old.size(); ++i) EXPECT_EQ(old[i]->pixels(), oldPixels[i]) << "old buffers untouched";

  history.undo(doc);
  // Compares pointers, so undo has to bring back the same buffers in the same order, not equal
  // copies.
  EXPECT_EQ(doc.uniqueBuffers(), old);
  EXPECT_EQ(doc.cel(0, 0)->dx(), 3);
}

TEST(LayerOps, TransformCanvasRefusesAnotherSize) {
  PixelDocument doc(6, 4, leaves(1));
  doc.buffer(0, 0)->set(0, 0, kRed);
  const std::string start = dumpState(doc, true);
  struct Case {
    int w, h;
    const char* text;
  };
  // Sizes outside 1 to 512 get a RangeError that names the side. The values 0 and 513 lie just
  // beyond the two ends.
  for (const Case& c : {Case{0, 4, "RangeError (width): Invalid value: Not in inclusive range 1..512: 0"},
                        Case{6, 513, "RangeError (height): Invalid value: Not in inclusive range 1..512: 513"}}) {
    try {
      transformCanvas(doc, c.w, c.h);
      ADD_FAILURE() << c.text;
    } catch (const RangeError& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
  }
  // These sizes are all within 1 to 512 but differ from 6x4, so they get an ArgumentError that
  // quotes both sizes. The pair 512x512 sits on the upper limit and is still refused.
  for (auto [w, h] : std::vector<std::pair<int, int>>{{7, 4}, {6, 3}, {512, 512}}) {
    try {
      transformCanvas(doc, w, h);
      ADD_FAILURE() << w << "x" << h;
    } catch (const ArgumentError& e) {
      EXPECT_EQ(std::string(e.what()), "Canvas transform must keep the canvas size 6x4, not " + std::to_string(w) +
                                           "x" + std::to_string(h));
    }
  }
  EXPECT_EQ(dumpState(doc, true), start);
}

}  // namespace layer_ops_test
}  // namespace quorvel
