// The light: its settings (never in the history), turning it through the eight directions, shading the
// whole active cel, and the level ramp of the primary colour.
#include <gtest/gtest.h>

#include <string>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/save_status.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/layer_tree_fixture.h"

namespace quorvel {
namespace editor_lighting_test {

constexpr Color kInk = 0xFF1A1C2Cu;  // starts every Sweetie 16 ramp
// These five run from dark to light in the order the level ramp test expects; one step up from
// kBlue is kSky.
constexpr Color kNavy = 0xFF29366Fu;
constexpr Color kBlue = 0xFF3B5DC9u;
constexpr Color kSky = 0xFF41A6F6u;
constexpr Color kIce = 0xFF73EFF7u;
constexpr Color kWhite = 0xFFF4F4F4u;

// A 9x9 document whose top layer holds a 5x5 square of kBlue at (2, 2).
PixelDocumentPtr squareDocument() {
  auto doc = test::layerDocument({"Nền", "Khối"}, 9, 9);
  PixelBuffer& buffer = *doc->buffer(0, 1);
  for (int y = 2; y < 7; ++y) {
    for (int x = 2; x < 7; ++x) buffer.set(x, y, kBlue);
  }
  return doc;
}

TEST(EditorLightingTest, RotatingTheLightVisitsAllEightDirectionsBothWays) {
  EditorController editor(test::layerDocument({"A"}), 0, "t");
  // The list starts at n because the light starts at nw and one clockwise step leads there; eight
  // steps end at nw again.
  const std::vector<LightDir> clockwise = {LightDir::n,  LightDir::ne, LightDir::e, LightDir::se,
                                           LightDir::s,  LightDir::sw, LightDir::w, LightDir::nw};
  ASSERT_EQ(editor.document().light.dir(), LightDir::nw);
  for (LightDir expected : clockwise) {
    editor.rotateLight(1);
    EXPECT_EQ(editor.document().light.dir(), expected) << toString(expected);
  }
  // rbegin() + 1 skips nw, where the light already stands. Seven steps back reach n, and the step
  // after the loop closes the circle at nw.
  for (auto it = clockwise.rbegin() + 1; it != clockwise.rend(); ++it) {
    editor.rotateLight(-1);
    EXPECT_EQ(editor.document().light.dir(), *it) << toString(*it);
  }
  editor.rotateLight(-1);
  EXPECT_EQ(editor.document().light.dir(), LightDir::nw);
  struct Case {
    int steps;
    LightDir dir;
  };
  // Each case turns on from the last, modulo 8: -1 takes nw to w, 9 acts as 1 and returns to nw, 9
  // more gives n, -17 acts as -1 and gives nw, and 0 stays put.
  for (Case c : {Case{-1, LightDir::w}, Case{9, LightDir::nw}, Case{9, LightDir::n}, Case{-17, LightDir::nw},
                 Case{0, LightDir::nw}}) {
    editor.rotateLight(c.steps);
    EXPECT_EQ(editor.document().light.dir(), c.dir) << c.steps;
  }
  EXPECT_FALSE(editor.canUndo()) << "the light is never a history step";
}

TEST(EditorLightingTest, SetLightMarksTheDocumentOnlyWhenItChanges) {
  test::RecordingSaver saver;
  auto clock = std::make_shared<test::FakeEditorClock>();
  // With a saver the status starts at saved instead of demo, so the move to dirty can be seen. The
  // fake clock is not advanced, so no autosave gets in between.
  EditorController editor(test::layerDocument({"A"}), 0, "t", saver.saver(), clock);
  auto counts = test::countNotifications(editor);
  // nw with reflect on is what the light already has, so nobody is told and the status stays
  // saved.
  editor.setLight({.dir = LightDir::nw, .reflect = true});
  EXPECT_EQ(counts->changed, 0);
  EXPECT_EQ(editor.saveStatus(), SaveStatus::saved);
  // Fields left out keep their current value: dir and reflect survive this call, and hard stays on
  // through the next one.
  editor.setLight({.hard = true});
  EXPECT_EQ(counts->changed, 1);
  EXPECT_EQ(editor.saveStatus(), SaveStatus::dirty);
  EXPECT_EQ(editor.document().light, LightSettings(LightDir::nw, true, true));
  editor.setLight({.dir = LightDir::se, .reflect = false});
  EXPECT_EQ(editor.document().light, LightSettings(LightDir::se, true, false));

  // Undo of a later edit leaves the light as it is.
  ASSERT_TRUE(editor.addLayer());
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.document().light, LightSettings(LightDir::se, true, false));
}

TEST(EditorLightingTest, LightingTheWholeFrameShadesTheActiveCelAsOneStep) {
  auto doc = squareDocument();
  doc->layers()[1]->visible = false;  // hidden but not locked: it still runs
  EditorController editor(doc, 1, "t");
  ASSERT_TRUE(editor.lightWholeFrame());
  EXPECT_EQ(editor.history().undoStack().back()->label(), "Đổ sáng cả khung");
  EXPECT_EQ(editor.layerNote().value_or(QString()), QStringLiteral("Đã đổ sáng lớp \"Khối\" theo hướng trên trái."));
  EXPECT_FALSE(editor.layerWarn());
  EXPECT_EQ(doc->buffer(0, 1)->get(2, 2), kSky) << "the corner facing the light rises a step";
  EXPECT_EQ(doc->buffer(0, 1)->get(4, 4), kBlue) << "the middle faces nowhere";
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(doc->buffer(0, 1)->get(2, 2), kBlue);
}

TEST(EditorLightingTest, TheSelectionFollowsTheCelOffset) {
  auto doc = squareDocument();
  // The cel now sits 3 to the right, so canvas x = cel x + 3. If the offset were not taken off,
  // the selected canvas column 5 would be read as cel column 5 and the pixel at (2, 2) would stay
  // kBlue.
  doc->setCelOffset(0, 1, 3, 0);
  EditorController editor(doc, 1, "t");
  // Canvas column 5 is the cel's column 2, the square's lit left edge.
  editor.setTool(EditorTool::selectRect);
  ASSERT_TRUE(editor.beginStroke(5, 0));
  editor.moveStroke(5, 8);
  editor.endStroke();
  // The lighting shows up in doc itself, so the comparison needs a copy of the pixels taken first.
  const PixelBufferPtr before = doc->buffer(0, 1)->copy();
  ASSERT_TRUE(editor.lightWholeFrame());
  const PixelBuffer& after = *doc->buffer(0, 1);
  EXPECT_EQ(after.get(2, 2), kSky);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      // Only cel column 2 is inside the selection, so the other eight columns must match the copy
      // pixel for pixel; in column 2 itself just the corner is checked.
      if (x != 2) {
        EXPECT_EQ(after.get(x, y), before->get(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(EditorLightingTest, TheLevelRampOfThePrimary) {
  EditorController editor(test::layerDocument({"A"}), 0, "t");
  struct Case {
    Color primary;
    std::optional<std::vector<Color>> ramp;
    bool outline;
  };
  // Blue's ramp is its Sweetie ramp without kInk, the shared darkest colour. kInk counts as the
  // outline instead and has no levels; kWhite, full transparency and a colour outside the palette
  // have none either.
  const std::vector<Case> cases = {
      {0x00000000u, std::nullopt, false},
      {kInk, std::nullopt, true},
      {kWhite, std::nullopt, false},
      {kBlue, std::vector<Color>{kNavy, kBlue, kSky, kIce, kWhite}, false},
      {0xFF123456u, std::nullopt, false},
  };
  for (const Case& c : cases) {
    editor.setPrimary(c.primary);
    EXPECT_EQ(editor.levelRamp(), c.ramp) << std::hex << c.primary;
    EXPECT_EQ(editor.primaryIsOutline(), c.outline) << std::hex << c.primary;
  }

  editor.setPrimary(kBlue);
  ASSERT_TRUE(editor.makeRampForPrimary());
  EXPECT_EQ(editor.history().undoStack().back()->label(), "Tạo dải 7 bậc");
  EXPECT_EQ(editor.swatchNote().value_or(QString()), QStringLiteral("Đã tạo dải 7 bậc cho Xanh lam."));
  ASSERT_EQ(editor.document().swatches->ramps().size(), 1u);
  EXPECT_EQ(editor.levelRamp(), editor.document().swatches->ramps()[0]) << "a saved ramp with the primary wins";
}

TEST(EditorLightingTest, TheRampNoteGoesWhenAHistoryMoveTakesTheRampAway) {
  EditorController editor(squareDocument(), 1, "t");
  editor.setPrimary(kBlue);
  ASSERT_TRUE(editor.makeRampForPrimary());
  const QString note = QStringLiteral("Đã tạo dải 7 bậc cho Xanh lam.");
  ASSERT_EQ(editor.swatchNote().value_or(QString()), note);
  // A later step that leaves the custom colours alone keeps the note true, undone or not.
  editor.addLayer();
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.swatchNote().value_or(QString()), note);
  // Undoing the ramp itself leaves nothing for the note to speak of; redoing it does not bring it back.
  ASSERT_TRUE(editor.undo());
  const SwatchesPtr& swatches = editor.document().swatches;
  // Undo may leave no swatches object or one without ramps; both count as gone, and the null test
  // has to come first.
  EXPECT_TRUE(!swatches || swatches->ramps().empty());
  EXPECT_FALSE(editor.swatchNote().has_value());
  ASSERT_TRUE(editor.redo());
  EXPECT_FALSE(editor.swatchNote().has_value());
}

TEST(EditorLightingTest, ARampNeedsSixFreeCustomSlots) {
  struct Case {
    int custom;
    bool made;
  };
  // There are 16 slots: 11 taken leave 5 free, one short, while 10 taken leave exactly the 6
  // needed. A refusal leaves a note and no history step.
  for (Case c : {Case{11, false}, Case{10, true}}) {
    auto doc = test::layerDocument({"A"});
    std::vector<Color> colors;
    for (int i = 0; i < c.custom; ++i) colors.push_back(0xFF000010u + static_cast<Color>(i));
    doc->swatches = std::make_shared<const Swatches>(colors);
    EditorController editor(doc, 0, "t");
    EXPECT_EQ(editor.makeRampForPrimary(), c.made) << c.custom;
    if (!c.made) {
      EXPECT_EQ(editor.swatchNote().value_or(QString()),
                QStringLiteral("Cần 6 ô màu tự tạo trống để tạo dải; hiện còn 5."));
      EXPECT_FALSE(editor.canUndo());
    }
  }
}

}  // namespace editor_lighting_test
}  // namespace quorvel
