// The colour dot of a layer whose cel is too large to count on the UI thread: counted on a worker, shown
// when it arrives, and never shown for a cel that changed while it was counted. A dot belongs to its
// cel, not to the row's place: it follows a layer that moves, and a frame counted once is not counted
// again. What the document no longer holds is forgotten.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QThreadPool>

#include "app/src/async/background.h"
#include "app/src/editor/controller/dominant_color.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/layer_dots.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/layer_tree_fixture.h"

namespace quorvel {
namespace layer_dots_test {

constexpr Color kRed = 0xFFFF0000u;
constexpr Color kBlue = 0xFF0000FFu;
constexpr Color kGreen = 0xFF00FF00u;
// Above LayerDots::kMaxPixelsCountedAtOnce.
constexpr int kLargeSide = 100;

void paintNoise(PixelBuffer& buffer, unsigned seed) {
  std::mt19937 rng(seed);
  for (int y = 0; y < buffer.height(); ++y) {
    for (int x = 0; x < buffer.width(); ++x) buffer.set(x, y, 0xFF000000u | (rng() % 7) << 16 | (rng() % 5));
  }
}

// Every layer dot the listeners of the controller read when it announces a change, as a panel does.
struct DotsSeen {
  explicit DotsSeen(EditorController& editor) {
    QObject::connect(&editor, &EditorController::changed, &editor, [this, &editor] { dots.push_back(editor.layerDot(0)); });
  }
  std::vector<std::optional<Color>> dots;
};

TEST(LayerDots, ALargeCelIsCountedOnAWorkerAndItsDotArrivesWithTheExactColour) {
  auto doc = test::layerDocument({"nhiễu", "đỏ", "trống"}, kLargeSide, kLargeSide);
  paintNoise(*doc->buffer(0, 0), 3);
  doc->buffer(0, 1)->fill(kRed);
  doc->buffer(0, 1)->set(0, 0, kBlue);
  EditorController editor(doc, 0, "t");
  DotsSeen seen(editor);

  for (int leaf = 0; leaf < 3; ++leaf) EXPECT_EQ(editor.layerDot(leaf), std::nullopt) << "nothing shown before the count";
  EXPECT_EQ(editor.layerDotScans(), 3) << "two counts started and the blank cel seen at once";
  const std::optional<Color> noise = DominantColor::of(*doc->buffer(0, 0));
  ASSERT_TRUE(noise);
  ASSERT_TRUE(test::waitUntil([&] { return !seen.dots.empty() && editor.layerDot(0) == noise && editor.layerDot(1) == kRed; }));
  test::drainEvents();  // the announcement of the last count to arrive
  EXPECT_EQ(seen.dots.back(), noise) << "the listeners were told once the dots arrived";
  EXPECT_EQ(editor.layerDot(2), std::nullopt);
  EXPECT_EQ(editor.layerDotScans(), 3) << "the counts that arrived are kept";
}

TEST(LayerDots, CelsUpToTheLimitAreCountedAtOnce) {
  struct Case {
    int width;
    int height;
    std::optional<Color> first;
  };
  const Case cases[] = {{64, 64, kRed}, {65, 64, std::nullopt}, {8, 512, kRed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    auto doc = test::layerDocument({"A"}, c.width, c.height);
    doc->buffer(0, 0)->fill(kRed);
    EditorController editor(doc, 0, "t");
    EXPECT_EQ(editor.layerDot(0), c.first);
    ASSERT_TRUE(test::waitUntil([&] { return editor.layerDot(0) == kRed; }));
  }
}

TEST(LayerDots, ACountOfACelThatChangedMeanwhileIsNeverShown) {
  struct Case {
    const char* what;
    std::function<void(EditorController&, PixelDocument&)> change;
  };
  const Case cases[] = {
      {"the cel was written", [](EditorController&, PixelDocument& doc) { doc.buffer(0, 0)->fill(kBlue); }},
      {"a fill painted over it",
       [](EditorController& editor, PixelDocument&) {
         editor.setTool(EditorTool::fill);
         editor.setPrimary(kBlue);
         // A fill is done at its first point: no stroke goes on after it.
         EXPECT_FALSE(editor.beginStroke(3, 3));
       }},
      {"another frame was chosen", [](EditorController& editor, PixelDocument&) { editor.selectFrame(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = test::layerDocument({"A"}, kLargeSide, kLargeSide, 2);
    doc->buffer(0, 0)->fill(kRed);
    doc->buffer(1, 0)->fill(kBlue);
    EditorController editor(doc, 0, "t");
    DotsSeen seen(editor);
    EXPECT_EQ(editor.layerDot(0), std::nullopt);  // the red cel's count starts
    c.change(editor, *doc);                       // before its result can come back
    EXPECT_EQ(editor.layerDot(0), std::nullopt);  // asked again, as a panel does after a change
    ASSERT_TRUE(test::waitUntil([&] { return editor.layerDot(0) == kBlue; }));
    test::drainEvents();
    for (const std::optional<Color>& dot : seen.dots) EXPECT_NE(dot, kRed) << "the count of the cel as it was";
    EXPECT_EQ(seen.dots.back(), kBlue);
  }
}

TEST(LayerDots, ACountThatArrivesAfterTheControllerIsGoneIsLeftAlone) {
  auto doc = test::layerDocument({"A"}, kLargeSide, kLargeSide);
  doc->buffer(0, 0)->fill(kRed);
  {
    EditorController gone(doc, 0, "t");
    EXPECT_EQ(gone.layerDot(0), std::nullopt);
  }
  detail::workerPool().waitForDone();
  test::drainEvents();  // the count's result comes back to no one
  EditorController next(doc, 0, "t");
  EXPECT_EQ(next.layerDot(0), std::nullopt) << "each controller counts for itself";
  EXPECT_TRUE(test::waitUntil([&] { return next.layerDot(0) == kRed; }));
}

// Red, blue and noise, bottom first, large enough to be counted on workers: the listed layers' leaves
// change under each case, their cels do not.
TEST(LayerDots, ALayerKeepsItsDotWhenLayersAreAddedRemovedOrMovedAroundIt) {
  struct Case {
    const char* what;
    std::function<void(EditorController&, PixelDocument&)> change;
  };
  const Case cases[] = {
      {"a layer added above the lowest",
       [](EditorController& editor, PixelDocument& doc) {
         editor.selectNode(doc.layers()[0]);
         EXPECT_TRUE(editor.addLayer());
       }},
      {"the lowest layer removed",
       [](EditorController& editor, PixelDocument& doc) {
         editor.selectNode(doc.layers()[0]);
         EXPECT_TRUE(editor.removeSelected());
       }},
      {"the top layer moved to the bottom",
       [](EditorController& editor, PixelDocument& doc) {
         EXPECT_TRUE(editor.moveNodes({doc.layers()[2]}, doc.root(), 0));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = test::layerDocument({"đỏ", "xanh", "nhiễu"}, kLargeSide, kLargeSide);
    doc->buffer(0, 0)->fill(kRed);
    doc->buffer(0, 1)->fill(kBlue);
    paintNoise(*doc->buffer(0, 2), 5);
    const std::map<std::string, std::optional<Color>> dots = {
        {"đỏ", kRed}, {"xanh", kBlue}, {"nhiễu", DominantColor::of(*doc->buffer(0, 2))}};
    EditorController editor(doc, 0, "t");
    const auto dotOf = [&](const std::string& name) { return editor.layerDot(doc->indexOfLayer(test::nodeNamed(*doc, name))); };
    ASSERT_TRUE(test::waitUntil([&] {
      bool all = true;
      for (const auto& [name, dot] : dots) all = dotOf(name) == dot && all;
      return all;
    }));
    const std::int64_t scans = editor.layerDotScans();
    c.change(editor, *doc);
    for (const auto& [name, dot] : dots) {
      if (!test::nodeNamed(*doc, name)) continue;  // the layer removed
      EXPECT_EQ(dotOf(name), dot) << name << ", at once";
    }
    EXPECT_EQ(editor.layerDotScans(), scans) << "no cel counted again";
  }
}

TEST(LayerDots, AFrameCountedOnceIsNotCountedAgain) {
  const Color colors[] = {kRed, kBlue, kGreen};
  auto doc = test::layerDocument({"A"}, kLargeSide, kLargeSide, 3);
  for (int f = 0; f < 3; ++f) doc->buffer(f, 0)->fill(colors[f]);
  EditorController editor(doc, 0, "t");
  for (int f = 0; f < 3; ++f) {
    editor.selectFrame(f);
    ASSERT_TRUE(test::waitUntil([&] { return editor.layerDot(0) == colors[f]; })) << f;
  }
  EXPECT_EQ(editor.layerDotScans(), 3);
  // Played again, and stepped back and forth: every frame's dot at once, from its first count.
  for (const int f : {0, 1, 2, 0, 2, 1}) {
    editor.selectFrame(f);
    EXPECT_EQ(editor.layerDot(0), colors[f]) << f;
  }
  EXPECT_EQ(editor.layerDotScans(), 3);
  doc->buffer(1, 0)->fill(kRed);
  editor.selectFrame(1);
  EXPECT_EQ(editor.layerDot(0), kBlue) << "a written cel keeps its dot while it is counted again";
  EXPECT_TRUE(test::waitUntil([&] { return editor.layerDot(0) == kRed; }));
  EXPECT_EQ(editor.layerDotScans(), 4);
}

// Layers replaced one by another, 300 times over (each a new layer with a new buffer): the dots of the
// ones gone are dropped once the tables outgrow the document.
TEST(LayerDots, WhatTheDocumentNoLongerHoldsIsForgotten) {
  auto doc = test::layerDocument({"A"});
  doc->buffer(0, 0)->set(1, 1, kRed);
  EditorController editor(doc, 0, "t");
  // Cels of 8 x 8 are counted at once: no worker outlives these dots.
  LayerDots dots(editor);
  constexpr int kReplaced = 300;
  for (int i = 0; i < kReplaced; ++i) {
    const LayerNodePtr old = doc->layers()[0];
    doc->duplicateNode(old);
    doc->removeNode(old);
    ASSERT_EQ(dots.layerDot(0), kRed);
  }
  EXPECT_EQ(dots.scans(), kReplaced);
  EXPECT_EQ(dots.counting(), 0);
  // One cel and one layer in the document.
  EXPECT_LE(dots.remembered(), 2 * (1 + 1) + LayerDots::kSpareEntries);
}

// Two frames of two layers, every cel its own colour, small (counted at once) and large (counted on a
// worker, the change made while the counts run or after they came back): once the changed document's
// dots are shown, every buffer it let go is freed. The dots know a buffer without keeping it alive, so
// a drawing, an undo or a deletion that replaces cels frees the old pixels at once.
TEST(LayerDots, ABufferTheDocumentLetsGoIsFreedAtOnce) {
  struct Change {
    const char* what;
    std::function<void(PixelDocument&)> change;
  };
  const auto newBuffer = [](PixelDocument& doc, int frame, int leaf) {
    auto buffer = std::make_shared<PixelBuffer>(doc.width, doc.height);
    buffer->fill(kGreen);
    doc.cels[static_cast<std::size_t>(frame)][static_cast<std::size_t>(leaf)] = std::make_shared<Cel>(buffer);
  };
  const Change changes[] = {
      // As undo and redo put a cel's other buffer back.
      {"cels given new buffers",
       [&](PixelDocument& doc) {
         newBuffer(doc, 0, 0);
         newBuffer(doc, 1, 1);
       }},
      {"a frame removed", [](PixelDocument& doc) { doc.removeFrame(1); }},
      {"a layer replaced by its copy",
       [](PixelDocument& doc) {
         const LayerNodePtr old = doc.layers()[0];
         doc.duplicateNode(old);
         doc.removeNode(old);
       }},
  };
  struct Case {
    int side;
    bool whileCounting;
  };
  const Case cases[] = {{8, false}, {kLargeSide, false}, {kLargeSide, true}};
  for (const Case& c : cases) {
    for (const Change& change : changes) {
      SCOPED_TRACE(testing::Message() << change.what << ", cels of " << c.side << " x " << c.side
                                      << (c.whileCounting ? ", while counted" : ""));
      auto doc = test::layerDocument({"A", "B"}, c.side, c.side, 2);
      const Color colors[] = {kRed, kBlue, 0xFF808080u, 0xFFFFFF00u};
      for (int f = 0; f < 2; ++f) {
        for (int leaf = 0; leaf < 2; ++leaf) doc->buffer(f, leaf)->fill(colors[2 * f + leaf]);
      }
      EditorController editor(doc, 0, "t");
      LayerDots dots(editor);
      // Every frame's dots, as playback shows them; with `settle` once the counts came back.
      const auto showAll = [&](bool settle) {
        for (int f = doc->frameCount() - 1; f >= 0; --f) {
          editor.selectFrame(f);
          for (int leaf = 0; leaf < doc->layerCount(); ++leaf) {
            if (settle) {
              ASSERT_TRUE(test::waitUntil([&] { return dots.layerDot(leaf).has_value(); })) << f << ", " << leaf;
            } else {
              dots.layerDot(leaf);
            }
          }
        }
      };
      showAll(!c.whileCounting);
      std::vector<std::weak_ptr<PixelBuffer>> before;
      for (const PixelBufferPtr& buffer : doc->uniqueBuffers()) before.push_back(buffer);
      change.change(*doc);
      showAll(true);
      detail::workerPool().waitForDone();
      test::drainEvents();
      const std::vector<PixelBufferPtr> held = doc->uniqueBuffers();
      int freed = 0;
      for (const std::weak_ptr<PixelBuffer>& buffer : before) {
        const PixelBufferPtr alive = buffer.lock();
        if (!alive) {
          freed += 1;
        } else {
          EXPECT_NE(std::find(held.begin(), held.end(), alive), held.end()) << "a buffer the document let go is alive";
        }
      }
      EXPECT_EQ(freed, 2) << "two buffers let go";
    }
  }
}

}  // namespace layer_dots_test
}  // namespace quorvel
