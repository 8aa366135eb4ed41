/*
 * Tests the undo history of a pixel document, from the patch that stores one changed rectangle up
 * to long random editing runs. A typical test builds a document, passes a lambda to one of the
 * edit methods, then compares the returned flag, the undo and redo lists and the pixels with what
 * it expects. Whole documents are compared through dumpState strings taken before and after a
 * step. Edits that change nothing must leave no step, and refused edits must leave no step either.
 * The last test mixes the edit kinds at random, undoes back to the start and redoes to the end,
 * and checks that each kind was recorded at least once.
 */
#include "core/src/history/history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/tests/support/doc_state.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/history/history_commands.h"
#include "core/src/edit/canvas_transform.h"
#include "core/src/edit/layer_ops.h"

namespace quorvel {
namespace history_test {

using test::dumpState;

// Names the layers by index, so layersAndFrames(2, 3) gives "L0" and "L1" over three frames.
DocumentOptions layersAndFrames(int layers, int frames) {
  DocumentOptions options;
  std::vector<std::string> names;
  for (int i = 0; i < layers; ++i) names.push_back("L" + std::to_string(i));
  options.layerNames = names;
  options.frameCount = frames;
  return options;
}

// The editor's kind of subclass: it sees every command before passing it on.
class RecordingHistory : public History {
 public:
  // The label has to be read before the move, because the pointer no longer owns the command
  // afterwards. Without the call to the base class the undo list would stay empty.
  void push(HistoryCommandPtr command) override {
    labels.push_back(command->label());
    History::push(std::move(command));
  }
  std::vector<std::string> labels;
};

// Casting to a reference makes a step of another type throw std::bad_cast, which fails the test
// instead of yielding a null pointer. The result refers to the command itself, so it must not
// outlive the step on the history's list.
const CelsCommand& cels(const HistoryCommandPtr& command) { return dynamic_cast<const CelsCommand&>(*command); }

TEST(PixelPatch, CoversExactlyTheChangedRectangle) {
  struct Case {
    std::vector<std::pair<int, int>> changed;
    int x, y, w, h;
  };
  // The last case lists its points out of order, so no single point is the corner. Its x values
  // 11, 3 and 6 span 3 to 11, a width of 9, and its y values 2, 4 and 1 span 1 to 4, a height of
  // 4.
  for (const Case& c : {Case{{{5, 7}}, 5, 7, 1, 1}, Case{{{0, 0}, {9, 9}}, 0, 0, 10, 10},
                        Case{{{11, 2}, {3, 4}, {6, 1}}, 3, 1, 9, 4}}) {
    PixelBuffer before(12, 12);
    before.fill(0xFF101010);
    PixelBuffer after(12, 12);
    after.copyFrom(before);
    for (auto [x, y] : c.changed) after.set(x, y, 0xFFABCDEF);
    const std::optional<PixelPatch> patch = PixelPatch::diff(before, after);
    ASSERT_TRUE(patch);
    EXPECT_EQ((std::vector<int>{patch->x, patch->y, patch->w, patch->h}), (std::vector<int>{c.x, c.y, c.w, c.h}));
    EXPECT_EQ(patch->before, before.crop(c.x, c.y, c.w, c.h)->pixels());
    EXPECT_EQ(patch->after, after.crop(c.x, c.y, c.w, c.h)->pixels());
  }
  // Equal buffers yield an empty optional, which callers must test before use, while buffers of
  // different sizes are an error and not a difference.
  EXPECT_FALSE(PixelPatch::diff(PixelBuffer(3, 3), PixelBuffer(3, 3)));
  EXPECT_THROW(PixelPatch::diff(PixelBuffer(3, 3), PixelBuffer(3, 4)), ArgumentError);
}

TEST(PixelPatch, MatchesThePlainPixelByPixelRectangleOnRandomChanges) {
  std::mt19937 random(106);
  for (int trial = 0; trial < 300; ++trial) {
    const int w = 1 + static_cast<int>(random() % 20);
    const int h = 1 + static_cast<int>(random() % 20);
    PixelBuffer before(w, h);
    // Just three colours are used, so a later write often repeats the colour already there. That
    // brings up trials with writes but no difference, as well as the ones where no write was
    // drawn.
    for (Color& c : before.pixels()) c = random() % 3;
    PixelBuffer after(w, h);
    after.copyFrom(before);
    const int changes = static_cast<int>(random() % 6);
    for (int i = 0; i < changes; ++i) {
      const int x = static_cast<int>(random() % static_cast<unsigned>(w));
      const int y = static_cast<int>(random() % static_cast<unsigned>(h));
      after.set(x, y, random() % 3);
    }
    // The bounds start outside the buffer, so the first differing pixel replaces all four. If
    // nothing differs, maxX stays -1, which is the sign below that no patch is expected.
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (before.get(x, y) == after.get(x, y)) continue;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
    const std::optional<PixelPatch> patch = PixelPatch::diff(before, after);
    if (maxX < 0) {
      EXPECT_FALSE(patch) << "trial " << trial;
      continue;
    }
    ASSERT_TRUE(patch) << "trial " << trial;
    // Both ends of the range are inclusive, hence the + 1: changes at x 4 and x 6 give a width of
    // 3, and a single pixel gives 1 and not 0.
    EXPECT_EQ((std::vector<int>{patch->x, patch->y, patch->w, patch->h}),
              (std::vector<int>{minX, minY, maxX - minX + 1, maxY - minY + 1}))
        << "trial " << trial;
    EXPECT_EQ(patch->after, after.crop(minX, minY, maxX - minX + 1, maxY - minY + 1)->pixels());
    EXPECT_EQ(patch->before, before.crop(minX, minY, maxX - minX + 1, maxY - minY + 1)->pixels());
  }
}

TEST(History, RecordsOnlyRealChangesAndKeepsRedoOtherwise) {
  PixelDocument doc(16, 16);
  History history;
  // Doing and undoing one edit puts a step on the redo list, so the calls below can show whether
  // an edit without effect would clear it.
  ASSERT_TRUE(history.editCel(doc, 0, 1, "Vẽ", [](PixelBuffer& b) { b.set(5, 7, 0xFFFF0000); }));
  ASSERT_TRUE(history.undo(doc));
  ASSERT_TRUE(history.canRedo());

  const PixelBufferPtr copy = doc.buffer(0, 1)->copy();
  const std::int64_t revision = doc.buffer(0, 1)->revision();
  EXPECT_FALSE(history.recordCel(doc, 0, 1, *copy, "Vẽ"));
  // The action writes the value the pixel already holds. The write itself moves the revision by
  // one, and editCel must add nothing on top once it finds no difference.
  EXPECT_FALSE(history.editCel(doc, 0, 1, "Vẽ", [](PixelBuffer& b) { b.set(0, 0, 0); }));
  EXPECT_EQ(doc.buffer(0, 1)->revision(), revision + 1) << "only the action's own write";
  EXPECT_TRUE(history.canRedo());
  EXPECT_EQ(history.redoStack().size(), 1u);
  EXPECT_FALSE(history.canUndo());

  // A stroke that changes something records it, advances the revision and ends the redo road.
  doc.buffer(0, 1)->set(3, 3, 0xFF00FF00);
  const std::int64_t painted = doc.buffer(0, 1)->revision();
  // Here the pixels were painted first and the older copy is handed in as the state before.
  // Recording adds one more revision to the one the paint made, and the patch holds just the pixel
  // at (3, 3), not the whole cel.
  EXPECT_TRUE(history.recordCel(doc, 0, 1, *copy, "Nét"));
  EXPECT_EQ(doc.buffer(0, 1)->revision(), painted + 1);
  EXPECT_FALSE(history.canRedo());
  const PixelPatch& patch = cels(history.undoStack().back()).patches().at(0).patch;
  EXPECT_EQ((std::vector<int>{patch.x, patch.y, patch.w, patch.h}), (std::vector<int>{3, 3, 1, 1}));
}

TEST(History, KeepsTheFortyNewestSteps) {
  PixelDocument doc(8, 8);
  History history;
  // Step i paints its own pixel, at (i % 8, i / 8): step 1 at (1, 0), step 9 at (1, 1), step 41 at
  // (1, 5). The colours are distinct and not zero, so no step is dropped as unchanged and any
  // pixel tells which step painted it.
  for (int i = 1; i <= 41; ++i) {
    ASSERT_TRUE(history.editCel(doc, 0, 0, std::to_string(i),
                                [i](PixelBuffer& b) { b.set(i % 8, i / 8, 0xFF000000u + static_cast<Color>(i)); }));
  }
  // With 41 steps pushed and room for 40, the oldest one goes, so the front of the list is the
  // step labelled "2".
  ASSERT_EQ(history.undoStack().size(), History::kLimit);
  EXPECT_EQ(history.undoStack().front()->label(), "2");
  EXPECT_EQ(history.undoStack().back()->label(), "41");
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(history.undo(doc)) << i;
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.undo(doc));
  EXPECT_EQ(doc.buffer(0, 0)->get(1, 0), 0xFF000001u) << "the dropped first step stays done";
  // Step 2 is the oldest one kept, so its pixel is cleared by the last undo while the pixel of
  // step 1 stays painted.
  EXPECT_EQ(doc.buffer(0, 0)->get(2, 0), 0u);
  // Redo appends without a limit check and without clearing the redo list.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(history.redo(doc));
  EXPECT_FALSE(history.redo(doc));
  EXPECT_EQ(history.undoStack().size(), 40u);
}

TEST(History, UndoAndRedoRestoreExactPixelsAroundUnchangedOnes) {
  PixelDocument doc(6, 6);
  History history;
  doc.buffer(0, 0)->fill(0xFF222222);
  const PixelVector before = doc.buffer(0, 0)->pixels();
  ASSERT_TRUE(history.editCel(doc, 0, 0, "Vẽ", [](PixelBuffer& b) {
    b.set(0, 0, 0xFFFF0000);
    // The two writes span a rectangle of 5 by 4 pixels, so the patch also carries unchanged
    // pixels, and these must come through undo and redo as they were. The second colour has a zero
    // top byte with other bits set.
    b.set(4, 3, 0x00FFFFFF);
  }));
  const PixelVector after = doc.buffer(0, 0)->pixels();
  // Keeping the pointer shows that undo and redo write into the same buffer; code that holds on to
  // a buffer still sees the current pixels.
  const PixelBufferPtr buffer = doc.buffer(0, 0);
  // The second round shows that replaying a step does not use it up. Each undo counts as one
  // revision, however many pixels it writes.
  for (int round = 0; round < 2; ++round) {
    const std::int64_t revision = buffer->revision();
    ASSERT_TRUE(history.undo(doc));
    EXPECT_EQ(buffer->pixels(), before);
    EXPECT_EQ(buffer->revision(), revision + 1);
    ASSERT_TRUE(history.redo(doc));
    EXPECT_EQ(buffer->pixels(), after);
    EXPECT_EQ(doc.buffer(0, 0), buffer) << "a pixel step keeps the buffer";
  }
}

TEST(History, MisuseIsRefusedBeforeAnyChange) {
  PixelDocument doc(8, 8, layersAndFrames(2, 2));
  RecordingHistory history;
  bool ran = false;

  auto group = doc.addGroup("G");
  // The layer itself is not locked; the lock comes from its group. The refusal must therefore look
  // at the parents, and it reports the layer index that was asked for.
  doc.moveNode(doc.layers()[1], group, 0);
  group->locked = true;
  // Taken after the setup, since adding and locking the group change the document too; the last
  // line of the test compares against it.
  const std::string locked = dumpState(doc, true);
  try {
    history.editCel(doc, 0, 1, "Vẽ", [&](PixelBuffer&) { ran = true; });
    ADD_FAILURE() << "edited a layer inside a locked group";
  } catch (const LayerLockedException& e) {
    EXPECT_EQ(e.layer(), 1);
  }
  // Layer 0 lies outside the locked group, so this call fails on the size, 8 by 7 against 8 by 8,
  // and not on a lock.
  EXPECT_THROW(history.recordCel(doc, 0, 0, PixelBuffer(8, 7), "Vẽ"), ArgumentError);
  EXPECT_THROW(history.recordCel(doc, 2, 0, PixelBuffer(8, 8), "Vẽ"), RangeError);
  // Frame 0 is valid and frame 2 is not. The full list has to be checked before the action runs,
  // or the action would already have changed the document when the error came.
  EXPECT_THROW(history.editFrames(doc, "Tô", [&] { ran = true; }, std::vector<int>{0, 2}), RangeError);
  EXPECT_THROW(history.editCel(doc, 0, 5, "Vẽ", [&](PixelBuffer&) { ran = true; }), RangeError);
  // The actions share one flag, so a single check shows that none of them was called. The empty
  // label list shows that push was not reached either.
  EXPECT_FALSE(ran);
  EXPECT_TRUE(history.labels.empty());
  EXPECT_EQ(dumpState(doc, true), locked);
}

TEST(History, EditFramesRecordsPixelsPaletteAndSwatchesTogether) {
  PixelDocument doc(4, 4, layersAndFrames(2, 3));
  // Frame 0 and frame 2 of layer 1 now share one buffer, so a write through either frame shows in
  // both.
  doc.linkCels(1, 0, {2});
  History history;
  const PalettePtr palette = doc.palette;
  const SwatchesPtr swatches = doc.swatches;
  ASSERT_TRUE(history.editFrames(doc, "Đổi màu", [&] {
    doc.buffer(0, 1)->set(1, 1, 0xFF0000FF);  // linked to frame 2
    doc.buffer(1, 0)->set(3, 0, 0xFF00FF00);
    doc.palette = doc.palette->withColor(0, 0xFF123456);
    doc.swatches = std::make_shared<const Swatches>(std::vector<Color>{0xFF000001});
  }));
  const CelsCommand& step = cels(history.undoStack().back());
  std::vector<std::pair<int, int>> where;
  for (const auto& record : step.patches()) where.emplace_back(record.frame, record.layer);
  // Records come ordered by frame and then by layer. The one write at frame 0 of layer 1 appears
  // twice, as (0, 1) and (2, 1), because both frames show that buffer.
  EXPECT_EQ(where, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {2, 1}})) << "linked frames both yield a patch";
  // These compare pointers, not colours: the step keeps the very palette and swatches objects that
  // were in place, and undo puts those same objects back.
  EXPECT_EQ(step.paletteBefore(), palette);
  EXPECT_EQ(step.swatchesBefore(), swatches);

  const std::string after = dumpState(doc, true);
  history.undo(doc);
  EXPECT_EQ(doc.palette, palette);
  EXPECT_EQ(doc.swatches, swatches);
  // The pixel was painted through frame 0 and is read here through frame 2, so undo has to reach
  // the linked frame as well.
  EXPECT_EQ(doc.buffer(2, 1)->get(1, 1), 0u);
  EXPECT_EQ(doc.buffer(1, 0)->get(3, 0), 0u);
  history.redo(doc);
  EXPECT_EQ(dumpState(doc, true), after);

  // Only the listed frames are compared; an equal palette by value is no change.
  EXPECT_FALSE(history.editFrames(
      doc, "Tô", [&] { doc.palette = std::make_shared<const Palette>(doc.palette->name(), doc.palette->colors()); },
      std::vector<int>{1}));
}

TEST(History, EditFramesRefusesStructureChangesAndLeavesThemInPlace) {
  PixelDocument doc(4, 4, layersAndFrames(2, 1));
  History history;
  try {
    history.editFrames(doc, "Tô", [&] { doc.addLayer("new"); });
    ADD_FAILURE() << "editFrames accepted a new layer";
  } catch (const StateError& e) {
    EXPECT_STREQ(e.what(), "editFrames cannot change document structure");
  }
  // Two layers plus the added one make three. editFrames notices the change after the action has
  // run and does not roll it back, unlike editStructure, so a caller that catches this error still
  // has the altered document.
  EXPECT_EQ(doc.layerCount(), 3) << "the change stays";
  EXPECT_FALSE(history.canUndo());
  EXPECT_THROW(history.editFrames(doc, "Tô", [&] { doc.addFrame(); }), StateError);
  EXPECT_FALSE(history.canUndo());
}

TEST(History, StructureStepsShareBuffersAndRefuseInPlaceWrites) {
  PixelDocument doc(8, 8, layersAndFrames(2, 2));
  History history;
  doc.buffer(0, 0)->fill(0xFF445566);
  const std::string start = dumpState(doc, true);

  ASSERT_TRUE(history.editStructure(doc, "Thêm lớp", [&] {
    const int leaf = doc.addLayer("mới");
    doc.buffer(0, leaf)->fill(0xFFFFFFFF);  // a fresh buffer may be filled
  }));
  const StructureCommand& step = dynamic_cast<const StructureCommand&>(*history.undoStack().back());
  // Comparing pointers shows that a structure step costs no pixel copies. The price is that the
  // action must not write into a buffer that existed before it, since the saved state would change
  // along with it.
  EXPECT_EQ(step.before().cels()[0][0], doc.cels[0][0]) << "cels and buffers are shared, not copied";
  const std::string added = dumpState(doc, true);
  history.undo(doc);
  EXPECT_EQ(dumpState(doc, true), start);
  history.redo(doc);
  EXPECT_EQ(dumpState(doc, true), added);
  // Goes back to two layers and an empty undo list, which the checks after the refused edits below
  // rely on.
  history.undo(doc);

  try {
    history.editStructure(doc, "Thêm lớp", [&] {
      doc.addLayer("mới");
      doc.buffer(0, 0)->set(0, 0, 0xFF000000);
    });
    ADD_FAILURE() << "a structural action wrote into an existing buffer";
  } catch (const StateError& e) {
    EXPECT_STREQ(e.what(), "editStructure: \"Thêm lớp\" changed pixels in place");
  }
  EXPECT_EQ(doc.layerCount(), 2) << "the new layer is gone again";
  EXPECT_EQ(history.undoStack().size(), 0u);

  // The layer is added before the removal of the root throws, so the action stops halfway.
  // editStructure has to restore the structure and then let the original error through.
  EXPECT_THROW(history.editStructure(doc, "Xoá", [&] {
    doc.addLayer("x");
    doc.removeNode(doc.root());
  }), ArgumentError);
  EXPECT_EQ(doc.layerCount(), 2) << "an action that raises has the structure put back";
  EXPECT_FALSE(history.canUndo());
}

TEST(History, StructureStepsSeeEveryPropertyAndRestoreNodeIdentity) {
  PixelDocument doc(8, 8, layersAndFrames(3, 1));
  auto group = doc.addGroup("G", 1);
  doc.moveNode(doc.layers()[2], group, 0);
  auto inner = doc.addLayerTo(group, "inner");
  History history;

  // The first call collapses the group and is recorded; the same call again finds nothing changed
  // and returns false. Setting the name it already has is no change either.
  EXPECT_TRUE(history.editStructure(doc, "Thu gọn", [&] { group->collapsed = true; }));
  EXPECT_FALSE(history.editStructure(doc, "Thu gọn", [&] { group->collapsed = true; }));
  EXPECT_FALSE(history.editStructure(doc, "Tên", [&] { inner->name = "inner"; }));
  EXPECT_TRUE(history.editStructure(doc, "Độ mờ", [&] { inner->opacity = 0.5; }));

  const std::string before = dumpState(doc, true);
  // Holds the child nodes themselves, so the later comparison checks for the same objects in the
  // same order and not for nodes that look alike.
  const std::vector<LayerNodePtr> children = group->children.nodes();
  ASSERT_TRUE(history.editStructure(doc, "Xoá nhóm", [&] { doc.removeNode(group); }));
  EXPECT_FALSE(doc.containsNode(group));
  history.undo(doc);
  EXPECT_EQ(doc.root()->children[1], group) << "the same group object in its old place";
  EXPECT_EQ(group->children.nodes(), children);
  EXPECT_EQ(dumpState(doc, true), before);
  // Three steps were recorded, and they come off in reverse: the removed group, then the opacity,
  // then the collapsed flag. The pointers kept by the test can be read directly because undo
  // restores the nodes instead of building new ones.
  history.undo(doc);
  EXPECT_EQ(inner->opacity, 1.0);
  history.undo(doc);
  EXPECT_FALSE(group->collapsed);
}

TEST(History, MetaStepsCompareFramesPlaybackAndVariants) {
  PixelDocument doc(4, 4, layersAndFrames(1, 2));
  History history;
  // A new frame already lasts 125, so this action writes an equal value and must leave no step.
  EXPECT_FALSE(history.editMeta(doc, "Thời lượng", [&] { doc.frames[0]->durationMs = 125; }));
  // Four settings change in one action and form one step, so a single undo has to put back the
  // lengths, the tag, the playback mode and the variants together.
  ASSERT_TRUE(history.editMeta(doc, "Thời lượng", [&] {
    doc.frames[1]->durationMs = 80;
    doc.frames[0]->tag = "chạy";
    doc.playback = PlaybackMode::pingPong;
    doc.variants.emplace_back("đỏ", ColorMap{});
  }));
  history.undo(doc);
  EXPECT_EQ(doc.frames[1]->durationMs, 125);
  EXPECT_EQ(doc.frames[0]->tag, std::nullopt);
  EXPECT_EQ(doc.playback, PlaybackMode::loop);
  EXPECT_TRUE(doc.variants.empty());
  history.redo(doc);
  EXPECT_EQ(doc.frames[1]->durationMs, 80);
  EXPECT_EQ(doc.variants.size(), 1u);

  // Replayed against another frame count, the step refuses and leaves both lists without it.
  doc.addFrame();
  try {
    history.undo(doc);
    ADD_FAILURE() << "a meta step ran against another frame count";
  } catch (const StateError& e) {
    EXPECT_STREQ(e.what(), "Frame count changed under a meta step");
  }
  // The length is still 80, so the refusal came before anything was written. The step is then on
  // neither list, since it could not run against this document.
  EXPECT_EQ(doc.frames[1]->durationMs, 80);
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.canRedo());
}

TEST(History, EveryRecordMethodReachesTheOverriddenPush) {
  PixelDocument doc(8, 8, layersAndFrames(2, 1));
  RecordingHistory history;
  doc.buffer(0, 0)->set(1, 1, 0xFF00FF00);
  // The copy holds the pixel at (1, 1) but not the one painted next at (2, 2), which gives
  // recordCel a difference to record.
  const PixelBufferPtr copy = doc.buffer(0, 0)->copy();
  doc.buffer(0, 0)->set(2, 2, 0xFF00FF00);
  history.recordCel(doc, 0, 0, *copy, "a");
  history.editCel(doc, 0, 0, "b", [](PixelBuffer& b) { b.set(3, 3, 1); });
  history.editFrames(doc, "c", [&] { doc.buffer(0, 1)->set(0, 0, 2); });
  history.editStructure(doc, "d", [&] { doc.addLayer("x"); });
  history.editMeta(doc, "e", [&] { doc.frames[0]->durationMs = 90; });
  // Layer 0 moves right by one, taking (2, 2) to (3, 2). The vertical flip of 8 rows maps y to 7 -
  // y and so puts it at (3, 5), where the grab below starts. Layer 2 exists because step "d" added
  // it, so the order of these calls matters.
  LayerOps::nudge(doc, history, 0, 0, 1, 0);
  LayerOps::transform(doc, history, 0, LayerTransform::flipVertical, std::nullopt, {0});
  LayerOps::grabRegion(doc, history, 0, 3, 5, 2);  // the nudged, flipped pixel from (2, 2)
  EXPECT_EQ(history.labels, (std::vector<std::string>{"a", "b", "c", "d", "e", "Dịch lớp", "Lật dọc",
                                                      "Gắp vùng vào lớp"}));
  // As many steps as labels: every method went through the override once, and the override passed
  // the command on.
  EXPECT_EQ(history.undoStack().size(), 8u);
}

TEST(History, EveryStepTellsWhatItChanges) {
  using Kind = StepChange::Kind;
  using Cel = StepChange::Cel;
  // The record function makes the edit and returns whether a step was stored. The cels list is
  // compared in order, so it fixes the sequence of the entries as well as their content.
  struct Case {
    const char* what;
    std::function<bool(PixelDocument&, History&)> record;
    Kind kind;
    std::vector<Cel> cels;
  };
  const std::vector<Case> cases = {
      {"a recorded cel: the rectangle of its changed pixels",
       [](PixelDocument& doc, History& history) {
         const PixelBufferPtr before = doc.buffer(1, 0)->copy();
         doc.buffer(1, 0)->set(2, 3, 0xFF0000FF);
         doc.buffer(1, 0)->set(5, 4, 0xFF0000FF);
         // The pixels (2, 3) and (5, 4) were changed, so the bounds run from x 2 to 5 and y 3 to
         // 4: 4 wide and 2 high.
         return history.recordCel(doc, 1, 0, *before, "Nét");
       },
       Kind::cels, {Cel{1, 0, PixelBounds{2, 3, 4, 2}}}},
      {"an edited cel",
       [](PixelDocument& doc, History& history) {
         return history.editCel(doc, 0, 1, "Vẽ", [](PixelBuffer& b) { b.set(7, 0, 0xFF00FF00); });
       },
       Kind::cels, {Cel{0, 1, PixelBounds{7, 0, 1, 1}}}},
      {"frames: every changed cel in order, the unchanged left out",
       [](PixelDocument& doc, History& history) {
         return history.editFrames(doc, "Thay màu", [&] {
           doc.buffer(0, 1)->set(1, 1, 0xFF00FF00);
           doc.buffer(1, 0)->set(0, 6, 0xFF00FF00);
         });
       },
       Kind::cels, {Cel{0, 1, PixelBounds{1, 1, 1, 1}}, Cel{1, 0, PixelBounds{0, 6, 1, 1}}}},
      {"a palette alone",
       [](PixelDocument& doc, History& history) {
         // editFrames yields a step of the cels kind even when no pixel changed, so code reading a
         // step must not take an empty cel list to mean that nothing changed.
         return history.editFrames(doc, "Bảng", [&] { doc.palette = doc.palette->withAdded({0xFF123456}); });
       },
       Kind::cels, {}},
      {"structure",
       [](PixelDocument& doc, History& history) {
         return history.editStructure(doc, "Thêm lớp", [&] { doc.addLayer("x"); });
       },
       Kind::structure, {}},
      {"metadata",
       [](PixelDocument& doc, History& history) {
         return history.editMeta(doc, "Thời lượng", [&] { doc.frames[1]->durationMs = 90; });
       },
       Kind::meta, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh document for each case keeps the frame and layer numbers in the table valid,
    // whatever the other cases add.
    PixelDocument doc(8, 8, layersAndFrames(2, 2));
    History history;
    ASSERT_TRUE(c.record(doc, history));
    const StepChange change = history.undoStack().back()->change();
    EXPECT_EQ(change.kind, c.kind);
    EXPECT_EQ(change.cels, c.cels);
    // The step tells the same after a round of undo and redo.
    history.undo(doc);
    history.redo(doc);
    EXPECT_EQ(history.undoStack().back()->change().cels, c.cels);
  }
}

// Must equal the number of cases in the switch below, which run from 0 to 16. It bounds the random
// choice and sizes the counters; a value too high would leave a kind that records nothing, and the
// last test would fail.
constexpr int kEditKinds = 17;

// Runs random edits of every kind from one seed, undoes them back to the start and redoes them to the
// end; notes which kinds recorded a step.
void runRandomEdits(unsigned seed, std::vector<int>& recordedKinds) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Gives a number from 0 to n - 1. For n of 1 or less it returns 0 without drawing, which also
  // avoids a remainder by zero.
  auto pick = [&](int n) { return n <= 1 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); };
  PixelDocument doc(9, 7, layersAndFrames(3, 2));
  for (const PixelBufferPtr& buffer : doc.uniqueBuffers()) {
    // About a third of the pixels are 0 and the others take one of four colours. One of those is
    // 0xFF000001, so the recolouring in case 2 finds pixels to change.
    for (Color& c : buffer->pixels()) c = random() % 3 == 0 ? 0 : 0xFF000000u | (random() % 4);
  }
  const PixelDocumentPtr snapshot = doc.snapshot();
  const std::string start = dumpState(doc, true);
  History history;
  // Between 1 and the limit. An iteration adds at most one step, so the oldest is not pushed out
  // and undo can return to the very start.
  const int steps = 1 + pick(static_cast<int>(History::kLimit));

  for (int step = 0; step < steps; ++step) {
    // Drawn again in each iteration because earlier steps may have added or removed frames and
    // layers. The seed fixes the whole sequence, so adding or moving a draw changes what every
    // seed exercises.
    const int frame = pick(doc.frameCount());
    const int leaf = pick(doc.layerCount());
    const Color colour = 0xFF000000u | static_cast<Color>(random());
    // Ranges from -1 to the width, so for a width of 9 both -1 and 9 occur, one pixel beyond
    // either edge.
    const int x = pick(doc.width + 2) - 1;
    const int y = pick(doc.height + 2) - 1;
    const int kind = pick(kEditKinds);
    const std::size_t stepsBefore = history.undoStack().size();
    try {
      switch (kind) {
        case 0:
          history.editCel(doc, frame, leaf, "Vẽ", [&](PixelBuffer& b) {
            for (int i = 0; i < 4; ++i) b.set(x + i, y, colour);
          });
          break;
        case 1: {
          const PixelBufferPtr before = doc.buffer(frame, leaf)->copy();
          doc.buffer(frame, leaf)->set(x, y, colour);
          history.recordCel(doc, frame, leaf, *before, "Nét");
          break;
        }
        case 2:
          history.editFrames(doc, "Đổi màu", [&] {
            for (const PixelBufferPtr& b : doc.uniqueBuffers()) {
              for (Color& c : b->pixels()) c = c == 0xFF000001 ? colour : c;
              b->touch();
            }
            if (random() % 2) doc.palette = doc.palette->withColor(pick(16), colour);
            if (random() % 2) doc.swatches = std::make_shared<const Swatches>(std::vector<Color>{colour});
          });
          break;
        case 3: history.editStructure(doc, "Thêm lớp", [&] { doc.addLayer("L"); }); break;
        case 4: history.editStructure(doc, "Xoá lớp", [&] { doc.removeNode(doc.layers()[leaf]); }); break;
        case 5:
          history.editStructure(doc, "Nhóm", [&] {
            auto g = doc.addGroup("G");
            doc.moveNode(doc.layers()[leaf], g, 0);
            g->collapsed = random() % 2;
          });
          break;
        case 6: history.editStructure(doc, "Nhân bản", [&] { doc.duplicateNode(doc.layers()[leaf]); }); break;
        // The position may equal the frame count, which puts the new frame after the last one.
        case 7: history.editStructure(doc, "Thêm khung", [&] { doc.addFrame(100, pick(doc.frameCount() + 1)); }); break;
        case 8: history.editStructure(doc, "Xoá khung", [&] { doc.removeFrame(frame); }); break;
        case 9:
          history.editStructure(doc, "Nối cel", [&] { doc.linkCels(leaf, frame, {pick(doc.frameCount())}); });
          break;
        case 10: history.editStructure(doc, "Tách cel", [&] { doc.unlinkCel(frame, leaf); }); break;
        case 11: LayerOps::nudge(doc, history, frame, leaf, pick(5) - 2, pick(5) - 2); break;
        case 12:
          // When frame is 0 the list names frame 0 twice, so repeated frames are covered too.
          LayerOps::transform(doc, history, leaf, static_cast<LayerTransform>(pick(4)), colour, {0, frame});
          break;
        case 13: LayerOps::grabRegion(doc, history, frame, x, y, leaf); break;
        case 14: history.editStructure(doc, "Lật", [&] { transformCanvas(doc, doc.width, doc.height); }); break;
        case 15:
          history.editMeta(doc, "Khung", [&] {
            // Gives 50, 75, 100 or 125. The last is also the length frames start with, so some of
            // these edits may change nothing.
            doc.frames[static_cast<std::size_t>(frame)]->durationMs = 50 + pick(4) * 25;
            doc.playback = static_cast<PlaybackMode>(pick(3));
          });
          break;
        case 16:
          history.editStructure(doc, "Khoá", [&] {
            // A layer locked here stays so for later iterations, which makes some of the following
            // edits fail with the error caught below.
            doc.layers()[static_cast<std::size_t>(leaf)]->locked = random() % 2;
            doc.layers()[static_cast<std::size_t>(leaf)]->visible = random() % 4 != 0;
          });
          break;
      }
    } catch (const EngineError&) {
      // Refused edits (locks, limits) change nothing and record nothing.
    }
    // Counts a kind when the undo list has grown, so refused edits and edits without effect are
    // left out.
    if (history.undoStack().size() > stepsBefore) ++recordedKinds[static_cast<std::size_t>(kind)];
  }
  ASSERT_LE(history.undoStack().size(), History::kLimit) << "no step dropped, so all can be undone";
  const std::string end = dumpState(doc, true);

  // undo returns false once the list is empty, which ends the loop; the work is done in the
  // condition.
  while (history.undo(doc)) {
  }
  EXPECT_EQ(dumpState(doc, true), start);
  // The snapshot was taken before the first edit and is a separate document, so it gives a second
  // witness of the starting state.
  EXPECT_EQ(dumpState(doc, false), dumpState(*snapshot, false));
  while (history.redo(doc)) {
  }
  EXPECT_EQ(dumpState(doc, true), end);
}

TEST(HistoryProperty, RandomEditsUndoneGiveTheStartAndRedoneGiveTheEnd) {
  // The counters are shared by the 60 seeds, since one short run cannot be expected to reach every
  // kind.
  std::vector<int> recordedKinds(kEditKinds, 0);
  for (unsigned seed = 1; seed <= 60; ++seed) runRandomEdits(seed, recordedKinds);
  for (int kind = 0; kind < kEditKinds; ++kind) {
    // Errors are swallowed during the runs, so a kind that was refused each time would pass unseen
    // without this check.
    EXPECT_GT(recordedKinds[static_cast<std::size_t>(kind)], 0) << "edit kind " << kind << " never recorded a step";
  }
}

}  // namespace history_test
}  // namespace quorvel
