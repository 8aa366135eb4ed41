/*
 * Exercises edits to a PixelDocument's frames and cels: adding, moving, removing and duplicating
 * frames, linking cels to one buffer and shifting them. A test builds a small document through
 * frames(), applies edits, then reads back durations, cel pointers and buffers. Comparing cel
 * pointers tells a cel that travelled with its frame from one that was rebuilt. Refused edits are
 * matched against an error type and an exact text, and several tests close with expectInvariants.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/src/model/document.h"
#include "core/tests/support/document_checks.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace frames_test {

using test::expectInvariants;
using test::expectRefused;

// The two default names give two layers, so layer 2 is the first bad layer index in the tests
// below.
DocumentOptions frames(int count, std::vector<std::string> names = {"a", "b"}) {
  DocumentOptions options;
  options.frameCount = count;
  options.layerNames = std::move(names);
  return options;
}

// Lists durations in frame order; tests give frames distinct durations so that this list shows
// where each one went.
std::vector<int> durations(const PixelDocument& doc) {
  std::vector<int> out;
  for (const auto& frame : doc.frames) out.push_back(frame->durationMs);
  return out;
}

TEST(Frames, FrameLimitAndLastFrameAreRefusedUnchanged) {
  // Eleven frames leave room for one more: the plain addFrame() appends at index 11, and both
  // calls after it meet the limit of 12.
  PixelDocument doc(4, 4, frames(11));
  EXPECT_EQ(doc.addFrame(), 11);
  const std::string limit = "Frame limit (12) reached";
  expectRefused<StateError>(doc, [&] { doc.addFrame(); }, limit);
  expectRefused<StateError>(doc, [&] { doc.duplicateFrame(0); }, limit);
  expectInvariants(doc);

  PixelDocument single(4, 4, frames(1));
  // The last-frame rule is tested before the index.
  expectRefused<StateError>(single, [&] { single.removeFrame(7); }, "Cannot remove the last frame");
}

TEST(Frames, BadIndicesNameTheirParameter) {
  // Three frames and two layers fix the bounds in the texts. An insert position may equal the
  // frame count, hence 0..3, while an existing frame must be below 3. linkCels takes the layer
  // first; unlinkCel, linkedFrames and setCelOffset take the frame first.
  PixelDocument doc(4, 4, frames(3));
  struct Case {
    std::function<void()> edit;
    std::string text;
  };
  // The edits share one document by reference, which works because each is refused: a successful
  // one would shift the bounds for the cases after it.
  const std::vector<Case> cases = {
      {[&] { doc.addFrame(125, 4); }, "RangeError (index): Invalid value: Not in inclusive range 0..3: 4"},
      {[&] { doc.addFrame(125, -1); }, "RangeError (index): Invalid value: Not in inclusive range 0..3: -1"},
      {[&] { doc.removeFrame(3); }, "RangeError (index): Index out of range: index should be less than 3: 3"},
      {[&] { doc.duplicateFrame(-1); }, "RangeError (index): Index out of range: index must not be negative: -1"},
      {[&] { doc.moveFrame(3, 0); }, "RangeError (from): Index out of range: index should be less than 3: 3"},
      {[&] { doc.moveFrame(0, 3); }, "RangeError (to): Index out of range: index should be less than 3: 3"},
      {[&] { doc.linkCels(2, 0, {1}); }, "RangeError (layer): Index out of range: index should be less than 2: 2"},
      {[&] { doc.linkCels(0, 5, {1}); }, "RangeError (index): Index out of range: index should be less than 3: 5"},
      {[&] { doc.unlinkCel(0, 9); }, "RangeError (index): Index out of range: index should be less than 2: 9"},
      {[&] { doc.linkedFrames(3, 0); }, "RangeError (index): Index out of range: index should be less than 3: 3"},
      {[&] { doc.setCelOffset(0, 2, 0, 0); }, "RangeError (index): Index out of range: index should be less than 2: 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    expectRefused<RangeError>(doc, c.edit, c.text);
  }
}

TEST(Frames, AddRemoveAndMoveKeepRowsWithTheirFrames) {
  PixelDocument doc(4, 4, frames(3));
  for (int f = 0; f < 3; ++f) doc.frames[f]->durationMs = 100 + f;  // A, B, C
  // Frame 0, layer 1: the cel whose pointer is followed through the edits.
  const CelPtr firstCel = doc.cel(0, 1);

  // Inserting at 0 pushes the old frames up by one and returns the new frame's index, so firstCel
  // is next found at frame 1.
  EXPECT_EQ(doc.addFrame(50, 0), 0);
  EXPECT_EQ(durations(doc), (std::vector<int>{50, 100, 101, 102}));
  EXPECT_EQ(doc.cel(1, 1), firstCel);
  // The new frame starts with an empty buffer as wide as the canvas.
  EXPECT_EQ(doc.buffer(0, 0)->opaqueCount(), 0);
  EXPECT_EQ(doc.buffer(0, 0)->width(), 4);
  doc.removeFrame(0);

  // The target index counts after the frame is taken out: A, B, C becomes B, C, A. Counted before
  // removal, it would give B, A, C.
  doc.moveFrame(0, 2);
  EXPECT_EQ(durations(doc), (std::vector<int>{101, 102, 100}));
  EXPECT_EQ(doc.cel(2, 1), firstCel);
  // The first call restores A, B, C; the second brings C to the front.
  doc.moveFrame(2, 0);
  doc.moveFrame(2, 0);
  EXPECT_EQ(durations(doc), (std::vector<int>{102, 100, 101}));
  EXPECT_EQ(doc.durationMs(), 303);
  expectInvariants(doc);
}

TEST(Frames, LinkingSharesOneBufferAndUnlinkingSplitsOneFrameOff) {
  PixelDocument doc(4, 4, frames(3));
  doc.setCelOffset(0, 1, 2, 1);
  doc.linkCels(1, 0, {1, 2});
  // The answer includes the frame asked about and is the same from whichever linked frame it is
  // asked.
  EXPECT_EQ(doc.linkedFrames(2, 1), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(doc.isLinked(1, 1));
  // Links are per layer: layer 0 of the same frame is untouched.
  EXPECT_FALSE(doc.isLinked(1, 0));
  EXPECT_EQ(doc.cel(2, 1)->dx(), 2);  // the source offset comes along
  // Written after linking, so seeing the value in frames 1 and 2 proves a shared buffer and not
  // copies made at link time.
  doc.buffer(0, 1)->set(0, 0, 0xFFABCDEF);
  EXPECT_EQ(doc.buffer(1, 1)->get(0, 0), 0xFFABCDEFu);
  EXPECT_EQ(doc.buffer(2, 1)->get(0, 0), 0xFFABCDEFu);

  // Frame 1 leaves with its own copy of the pixels, starting at revision 0, while frames 0 and 2
  // stay linked to each other.
  doc.unlinkCel(1, 1);
  EXPECT_EQ(doc.linkedFrames(0, 1), (std::vector<int>{0, 2}));
  EXPECT_EQ(doc.linkedFrames(1, 1), (std::vector<int>{1}));
  EXPECT_EQ(doc.buffer(1, 1)->get(0, 0), 0xFFABCDEFu);
  EXPECT_EQ(doc.buffer(1, 1)->revision(), 0);
  const CelPtr alone = doc.cel(1, 1);
  doc.unlinkCel(1, 1);  // not linked: nothing happens
  EXPECT_EQ(doc.cel(1, 1), alone);

  // The offset is the cel's own: moving one linked cel leaves the others where they were.
  doc.setCelOffset(2, 1, -1, 0);
  EXPECT_EQ(doc.cel(0, 1)->dx(), 2);
  // Links follow the buffer, so differing offsets don't break them.
  EXPECT_EQ(doc.linkedFrames(0, 1), (std::vector<int>{0, 2}));

  // A target equal to the source replaces the cel by an equal one.
  const CelPtr source = doc.cel(1, 0);
  doc.linkCels(0, 1, {1});
  EXPECT_NE(doc.cel(1, 0), source);
  EXPECT_EQ(doc.buffer(1, 0), source->buffer());
  // A cel whose buffer no other frame uses reports just its own frame.
  EXPECT_EQ(doc.linkedFrames(1, 0), (std::vector<int>{1}));
  expectInvariants(doc);
}

TEST(Frames, LinkingStopsAtABadTargetAfterLinkingThoseBeforeIt) {
  PixelDocument doc(4, 4, frames(3));
  const CelPtr lastBefore = doc.cel(2, 0);
  try {
    // Targets are handled in list order: 1 is linked, 7 raises, and 2 is not reached. The work
    // done before the error is kept, so a caller can't assume all or nothing.
    doc.linkCels(0, 0, {1, 7, 2});
    FAIL();
  } catch (const RangeError& e) {
    EXPECT_STREQ(e.what(), "RangeError (targets): Index out of range: index should be less than 3: 7");
  }
  EXPECT_EQ(doc.linkedFrames(0, 0), (std::vector<int>{0, 1}));
  EXPECT_EQ(doc.cel(2, 0), lastBefore);
  expectInvariants(doc);
}

TEST(Frames, DuplicateCopiesPixelsLinkedToNothing) {
  PixelDocument doc(4, 4, frames(3));
  // Tag, duration, boxes and events are set to values that the copy must carry over for sameAs to
  // hold below.
  doc.frames[1]->tag = "walk";
  doc.frames[1]->durationMs = 90;
  doc.frames[1]->boxes.hurt.push_back(Box{0, 0, 2, 2});
  doc.frames[1]->events = {FrameEvent{EventKind::sound, "step"}};
  // The frame to be duplicated is itself linked, to show that the copy doesn't join the link.
  doc.linkCels(0, 0, {1, 2});
  doc.setCelOffset(1, 0, 1, 1);
  doc.buffer(1, 0)->set(3, 3, 0xFF0000FF);

  // The copy lands right behind its source, so the old frame 2 becomes 3 and the link group reads
  // 0, 1, 3.
  EXPECT_EQ(doc.duplicateFrame(1), 2);
  EXPECT_FALSE(doc.isLinked(2, 0));
  EXPECT_EQ(doc.linkedFrames(1, 0), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(doc.buffer(2, 0)->get(3, 3), 0xFF0000FFu);
  EXPECT_EQ(doc.cel(2, 0)->dx(), 1);
  EXPECT_NE(doc.frames[2], doc.frames[1]);
  EXPECT_TRUE(doc.frames[2]->sameAs(*doc.frames[1]));
  doc.frames[2]->boxes.hurt.clear();  // the copy's boxes are its own
  EXPECT_EQ(doc.frames[1]->boxes.hurt.size(), 1u);
  EXPECT_FALSE(doc.frames[2]->sameAs(*doc.frames[1]));
  expectInvariants(doc);
}

TEST(Frames, OffsetsMayReachJustOutsideTheCanvas) {
  PixelDocument big(512, 512, frames(1));
  expectRefused<RangeError>(big, [&] { big.setCelOffset(0, 0, 600, 0); }, "Offset (600, 0) outside ±512x512");
  PixelDocument doc(10, 6, frames(1));
  // The bounds are inclusive: on a 10x6 canvas dx may be -10..10 and dy -6..6. One step further is
  // refused below.
  doc.setCelOffset(0, 0, 10, -6);
  EXPECT_EQ(doc.cel(0, 0)->dx(), 10);
  EXPECT_EQ(doc.cel(0, 0)->dy(), -6);
  expectRefused<RangeError>(doc, [&] { doc.setCelOffset(0, 0, 11, 0); }, "Offset (11, 0) outside ±10x6");
  expectRefused<RangeError>(doc, [&] { doc.setCelOffset(0, 0, -11, 0); }, "Offset (-11, 0) outside ±10x6");
  expectRefused<RangeError>(doc, [&] { doc.setCelOffset(0, 0, 0, 7); }, "Offset (0, 7) outside ±10x6");
  // INT_MIN has no positive counterpart in int, so a range check that negates it would overflow.
  expectRefused<RangeError>(doc, [&] { doc.setCelOffset(0, 0, INT_MIN, 0); },
                            "Offset (-2147483648, 0) outside ±10x6");
}

TEST(Frames, FrameAndCelValues) {
  Frame frame;
  EXPECT_EQ(frame.durationMs, 125);
  Frame other;
  EXPECT_TRUE(frame.sameAs(other));
  // One field differs at a time: the event is cleared again before the tag is set.
  other.events = {FrameEvent{EventKind::shake, ""}};
  EXPECT_FALSE(frame.sameAs(other));
  other.events.clear();
  other.tag = "t";
  EXPECT_FALSE(frame.sameAs(other));

  auto buffer = std::make_shared<PixelBuffer>(2, 2);
  buffer->set(1, 0, 0xFF010203);
  Cel cel(buffer, 3, -2);
  CelPtr moved = cel.withOffset(-1, 4);
  // withOffset keeps sharing the buffer and replaces the offset instead of adding to it: (3, -2)
  // becomes (-1, 4), not (2, 2).
  EXPECT_EQ(moved->buffer(), buffer);
  EXPECT_EQ(moved->dx(), -1);
  EXPECT_EQ(moved->dy(), 4);
  // copy, in contrast, clones the buffer: equal pixels, a separate object, revision 0 and the same
  // offset.
  CelPtr copied = cel.copy();
  EXPECT_NE(copied->buffer(), buffer);
  EXPECT_EQ(copied->buffer()->pixels(), buffer->pixels());
  EXPECT_EQ(copied->buffer()->revision(), 0);
  EXPECT_EQ(copied->dx(), 3);
  EXPECT_THROW(Cel(nullptr), ArgumentError);
}

}  // namespace frames_test
}  // namespace quorvel
