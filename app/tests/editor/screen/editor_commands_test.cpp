// Every editor command, pressed as its own key chord on the shown editor screen inside the application
// window, with the desktop menu bar in place: the menu takes the Control chords of its enabled items, the
// editor's bindings the rest, and each press has its effect exactly once (the checks below would see a
// second run: a toggle back, a second step, a second layer or frame).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/commands/editor_shortcuts.h"
#include "app/src/editor/commands/menu_editor_holder.h"
#include "app/src/commands/shortcut_table.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_history.h"
#include "app/src/editor/controller/save_status.h"
#include "app/src/editor/screen/command_table.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "core/src/edit/paint_options.h"
#include "core/src/model/selection.h"
#include "app/tests/support/event_loop.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {
namespace editor_commands_test {

using namespace Qt::StringLiterals;
using C = EditorCommand;
using test::drainEvents;
using test::waitUntil;

// A table of cases drives one editor screen: each case names a command, may set up a starting
// state, and may compare the result with values taken before the key press. The window test first
// proves the table complete, then for each case runs the set-up, plants an old notice, takes a
// snapshot, sends the chord and checks the outcome. Cases run in table order and state carries
// over from one to the next, so a case fixes the state it depends on or measures its change
// against the snapshot. Navigation and the all-tools sheet have no check of their own and are
// verified in the loop. A last test runs commands directly in states where they have nothing to
// do.
struct Snapshot {
  EditorTool tool;
  Ink ink;
  int brush;
  std::array<bool, 9> flags;
  int frame;
  int frames;
  int layer;
  int leaves;
  Color primary;
  Color secondary;
  std::int64_t selected;
  double zoom;
  std::size_t steps;
  PixelPoint offset;
  LightSettings light;
  bool grab;
  std::size_t paletteSize;

  // Reads the state by value, so what the command changes later does not reach the saved copy. It
  // has to be called after the case's set-up, otherwise the set-up's own undo steps and layers
  // would count as the command's.
  static Snapshot of(EditorScreen& screen) {
    EditorController& c = *screen.controller();
    Snapshot s{};
    s.tool = c.tool();
    s.ink = c.ink();
    s.brush = c.brushSize();
    // A flag's index is its slot in the array, here and in flag() below, so an index must stay
    // under the nine slots.
    for (EditorFlag flag : kEditorFlags) s.flags[EditorFlags::index(flag)] = c.flag(flag);
    s.frame = c.frame();
    s.frames = c.document().frameCount();
    s.layer = c.layer();
    s.leaves = c.document().layerCount();
    s.primary = c.primary();
    s.secondary = c.secondary();
    // No selection counts as zero pixels, so a check can use the number without first asking
    // whether a selection exists.
    s.selected = c.selection() ? c.selection()->count() : 0;
    s.zoom = screen.view().zoom();
    s.steps = c.history().undoStack().size();
    s.offset = c.partOffset();
    s.light = c.document().light;
    s.grab = c.grabMode();
    s.paletteSize = c.document().palette->colors().size();
    return s;
  }
  bool flag(EditorFlag f) const { return flags[EditorFlags::index(f)]; }
};

// An empty history gives an empty string instead of calling back() on an empty container, which is
// undefined; the label comparison then fails in the ordinary way.
std::string lastStep(EditorController& c) {
  const auto& stack = c.history().undoStack();
  return stack.empty() ? std::string() : stack.back()->label();
}

// An empty prepare is skipped by the loop. An empty check is allowed just for commands the loop
// handles before it reaches the call, since calling an empty std::function throws.
struct Case {
  EditorCommand command;
  std::function<void(EditorController&, EditorScreen&)> prepare;
  std::function<void(EditorController&, EditorScreen&, const Snapshot&)> check;
};

// The chord a user would press: the Control form of a Command shortcut (the one the desktop menu shows)
// when the command has one, else its first chord.
KeyChord chordOf(EditorCommand command) {
  std::optional<KeyChord> first;
  // Kept in a named local for the whole loop: a temporary inside the range expression could be
  // destroyed before the first pass, leaving entries() referring to nothing.
  const KeyBindings bindings = editorKeyBindings();
  for (const auto& [chord, bound] : bindings.entries()) {
    if (bound != command) continue;
    // A Control chord wins wherever it stands. If a plain key comes first, it is only remembered
    // in first, and a later Control chord for the same command is still the one returned.
    if (chord.control) return chord;
    if (!first) first = chord;
  }
  // A command without a binding ends the test with an exception, so an unbound command cannot pass
  // unnoticed.
  if (!first) throw std::logic_error("no chord");
  return *first;
}

// The lambdas capture by value because they run long after this function and its parameters are
// gone.
Case toolCase(EditorCommand command, EditorTool expected) {
  // The starting tool must differ from the expected one, or a key that does nothing would pass.
  // The eraser case starts from fill, and the fill case itself starts from pencil.
  const EditorTool before = expected == EditorTool::fill ? EditorTool::pencil : EditorTool::fill;
  return {command, [before](EditorController& c, EditorScreen&) { c.setTool(before); },
          [expected](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_EQ(c.tool(), expected); }};
}

// Starts from an ink other than the expected one: inkNormal begins at shade, while inkShade,
// inkAlphaLock and inkLight begin at normal.
Case inkCase(EditorCommand command, Ink expected) {
  return {command, [expected](EditorController& c, EditorScreen&) { c.setInk(expected == Ink::normal ? Ink::shade : Ink::normal); },
          [expected](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_EQ(c.ink(), expected); }};
}

// Compares with the snapshot, so it holds whether the flag starts on or off. Nothing restores the
// flag, and later cases run with it flipped.
Case flagCase(EditorCommand command, EditorFlag flag) {
  return {command, {},
          [flag](EditorController& c, EditorScreen&, const Snapshot& before) { EXPECT_NE(c.flag(flag), before.flag(flag)); }};
}

// The count and the label work together: a stack of 5 steps must become 6, and the newest must
// carry this command's label, so a step recorded by a different command does not pass. Steps made
// in prepare are already in the snapshot.
Case stepCase(EditorCommand command, std::string label, std::function<void(EditorController&, EditorScreen&)> prepare = {}) {
  return {command, std::move(prepare), [label](EditorController& c, EditorScreen&, const Snapshot& before) {
            EXPECT_EQ(c.history().undoStack().size(), before.steps + 1);
            EXPECT_EQ(lastStep(c), label);
          }};
}

// Navigation and the all-tools sheet are checked by the test body.
Case bodyCase(EditorCommand command) { return {command, {}, {}}; }

// The same keys have two effects, chosen by the active tool: with partMove they shift the part's
// offset, with pencil they shift the pixels as one undo step. Each direction and distance is tried
// with one of the two.
Case nudgeCase(EditorCommand command, int dx, int dy, bool part) {
  return {command,
          [part](EditorController& c, EditorScreen&) {
            // The earlier deselect case ends with all 256 pixels still selected, so the selection
            // is cleared before the nudge.
            c.deselect();
            c.selectLayer(1);
            c.setTool(part ? EditorTool::partMove : EditorTool::pencil);
          },
          [dx, dy, part](EditorController& c, EditorScreen&, const Snapshot& before) {
            // The offset is relative to the snapshot because earlier part nudges may have moved
            // it: from (1, 1), nudgeLeft8 must give (-7, 1).
            if (part) {
              EXPECT_EQ(c.partOffset(), (PixelPoint{before.offset.x + dx, before.offset.y + dy}));
            } else {
              // The unchanged offset shows that the pixels moved and not the part.
              EXPECT_EQ(c.partOffset(), before.offset);
              EXPECT_EQ(c.history().undoStack().size(), before.steps + 1);
              EXPECT_EQ(lastStep(c), "Dịch pixel");
            }
          }};
}

Case quickColorCase(int entry) {
  // Relies on the eight quick colour commands standing next to each other in the enum: entry 0
  // gives quickColor1 and entry 7 gives quickColor8. The set-up picks palette index 9, which none
  // of the eight keys selects.
  return {EditorCommands::values()[EditorCommands::index(C::quickColor1) + entry],
          [](EditorController& c, EditorScreen&) { c.pickPaletteIndex(9); },
          [entry](EditorController& c, EditorScreen&, const Snapshot&) {
            EXPECT_EQ(c.primary(), c.document().palette->colors()[entry]);
          }};
}

// Rows run in this order, so moving one changes the state the following rows inherit. Fixed
// starting states give fixed results: zoom 4 goes to 6 or 3, and prevFrame from frame 0 wraps to
// the last frame.
std::vector<Case> allCases() {
  std::vector<Case> cases = {
      toolCase(C::pencil, EditorTool::pencil),
      toolCase(C::eraser, EditorTool::eraser),
      toolCase(C::fill, EditorTool::fill),
      toolCase(C::picker, EditorTool::picker),
      toolCase(C::line, EditorTool::line),
      toolCase(C::rect, EditorTool::rect),
      toolCase(C::ellipse, EditorTool::ellipse),
      inkCase(C::inkNormal, Ink::normal),
      inkCase(C::inkShade, Ink::shade),
      inkCase(C::inkAlphaLock, Ink::alphaLock),
      flagCase(C::dither, EditorFlag::dither),
      flagCase(C::pixelPerfect, EditorFlag::pixelPerfect),
      {C::sizeDown, [](EditorController& c, EditorScreen&) { c.setBrushSize(3); },
       [](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_EQ(c.brushSize(), 2); }},
      {C::sizeUp, [](EditorController& c, EditorScreen&) { c.setBrushSize(1); },
       [](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_EQ(c.brushSize(), 2); }},
      toolCase(C::selectRect, EditorTool::selectRect),
      toolCase(C::magicWand, EditorTool::magicWand),
      toolCase(C::move, EditorTool::move),
      {C::selectAll, [](EditorController& c, EditorScreen&) { c.deselect(); },
       [](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_EQ(c.selection()->count(), 256); }},
      {C::invertSelection, [](EditorController& c, EditorScreen&) { c.selectRect(0, 0, 3, 3); },
       [](EditorController& c, EditorScreen&, const Snapshot& before) {
         // With nothing selected beforehand the expected count would be 256, which a plain
         // select-all would also produce, so the set-up must have selected something.
         ASSERT_GT(before.selected, 0);
         EXPECT_EQ(c.selection()->count(), 256 - before.selected);
       }},
      {C::drop, [](EditorController& c, EditorScreen&) { c.selectAll(); },
       [](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_FALSE(c.selection() && !c.selection()->isEmpty()); }},
      // Escape with the colour wheel open closes it and keeps the selection.
      {C::deselect,
       [](EditorController& c, EditorScreen& s) {
         // Both a selection and the open wheel are needed, since the case is about which of them
         // the key acts on. The wheel is opened through run(), leaving the chord as the one key
         // press under test.
         c.selectAll();
         s.run(C::colorWheel);
         ASSERT_TRUE(s.colorWheelOpen());
       },
       [](EditorController& c, EditorScreen& s, const Snapshot&) {
         EXPECT_FALSE(s.colorWheelOpen());
         EXPECT_EQ(c.selection()->count(), 256);
       }},
      stepCase(C::flipH, "Lật ngang"),
      stepCase(C::flipV, "Lật dọc"),
      stepCase(C::rotate90, "Xoay 90°"),
      stepCase(C::outline, "Thêm viền"),
      nudgeCase(C::nudgeLeft, -1, 0, false),
      nudgeCase(C::nudgeRight, 1, 0, true),
      nudgeCase(C::nudgeUp, 0, -1, false),
      nudgeCase(C::nudgeDown, 0, 1, true),
      nudgeCase(C::nudgeLeft8, -8, 0, true),
      nudgeCase(C::nudgeRight8, 8, 0, false),
      nudgeCase(C::nudgeUp8, 0, -8, true),
      nudgeCase(C::nudgeDown8, 0, 8, false),
      {C::undo, [](EditorController& c, EditorScreen&) { c.addLayer(), c.addLayer(); },
       [](EditorController& c, EditorScreen&, const Snapshot& before) {
         // Two layers are added so that one undo and two undos differ: from n + 2 layers, one
         // press leaves n + 1, a second run would leave n.
         EXPECT_EQ(c.document().layerCount(), before.leaves - 1);
       }},
      {C::redo, [](EditorController& c, EditorScreen&) { c.addLayer(), c.undo(); },
       [](EditorController& c, EditorScreen&, const Snapshot& before) {
         // The set-up leaves exactly the added layer to redo, so afterwards the layer is back and
         // nothing remains to redo.
         EXPECT_EQ(c.document().layerCount(), before.leaves + 1);
         EXPECT_FALSE(c.canRedo());
       }},
      {C::copy, [](EditorController& c, EditorScreen&) { c.selectAll(); },
       [](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_EQ(c.notice(), std::optional(u"Đã sao chép"_s)); }},
      stepCase(C::cut, "Cắt", [](EditorController& c, EditorScreen&) { c.selectLayer(1), c.selectAll(); }),
      // A green dot copied from one layer and pasted on another.
      {C::paste,
       [](EditorController& c, EditorScreen&) {
         c.deselect(), c.selectLayer(0), c.setTool(EditorTool::pencil), c.setPrimary(0xFF00FF00u);
         c.beginStroke(1, 1), c.endStroke();
         // The copy must come before layer 1 is selected, or it would take that layer's pixels and
         // not the dot just drawn.
         c.selectAll(), c.copySelection(), c.selectLayer(1);
       },
       [](EditorController& c, EditorScreen&, const Snapshot&) {
         EXPECT_EQ(c.notice(), std::optional(u"Đã dán"_s));
         EXPECT_EQ(lastStep(c), "Dán");
       }},
      // A dot of its own on the layer: which layer the earlier cases leave at index 3 is theirs to decide.
      stepCase(C::deleteSelection, "Xoá vùng chọn", [](EditorController& c, EditorScreen&) {
        // The last ink case before this one leaves alphaLock set, so the ink goes back to normal
        // along with the tool before the dot is drawn.
        c.dropFloating(), c.deselect(), c.selectLayer(3), c.setTool(EditorTool::pencil), c.setInk(Ink::normal);
        // The stroke is an undo step too, but it lies before the snapshot, so the single step
        // counted afterwards is the deletion.
        c.beginStroke(2, 2), c.endStroke(), c.selectAll();
      }),
      flagCase(C::symmetryX, EditorFlag::symmetryX),
      flagCase(C::symmetryY, EditorFlag::symmetryY),
      flagCase(C::grid, EditorFlag::grid),
      flagCase(C::tiled, EditorFlag::tiled),
      {C::zoomIn, [](EditorController&, EditorScreen& s) { s.view().zoomTo(std::nullopt, 4); },
       [](EditorController&, EditorScreen& s, const Snapshot&) { EXPECT_EQ(s.view().zoom(), 6); }},
      {C::zoomOut, [](EditorController&, EditorScreen& s) { s.view().zoomTo(std::nullopt, 4); },
       [](EditorController&, EditorScreen& s, const Snapshot&) { EXPECT_EQ(s.view().zoom(), 3); }},
      // Tab hides the interface; the layout goes and the canvas stays.
      {C::hideUi, {},
       [](EditorController& c, EditorScreen& s, const Snapshot&) {
         EXPECT_TRUE(c.uiHidden());
         EXPECT_TRUE(s.hiddenUi());
         // Shows the interface again, because the following cases run on the same page.
         c.toggle(EditorFlag::uiHidden);
       }},
      {C::prevFrame, [](EditorController& c, EditorScreen&) { c.selectFrame(0); },
       [](EditorController& c, EditorScreen&, const Snapshot& before) { EXPECT_EQ(c.frame(), before.frames - 1); }},
      {C::nextFrame, [](EditorController& c, EditorScreen&) { c.selectFrame(0); },
       [](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_EQ(c.frame(), 1); }},
      {C::play, [](EditorController& c, EditorScreen&) { c.stop(); },
       [](EditorController& c, EditorScreen&, const Snapshot&) {
         EXPECT_TRUE(c.isPlaying());
         // Playback is stopped here so that it does not keep advancing frames while later cases
         // run.
         c.stop();
       }},
      {C::duplicateFrame, [](EditorController& c, EditorScreen&) { c.stop(); },
       [](EditorController& c, EditorScreen&, const Snapshot& before) { EXPECT_EQ(c.document().frameCount(), before.frames + 1); }},
      flagCase(C::onion, EditorFlag::onion),
      bodyCase(C::openTimeline),
      bodyCase(C::hitbox),
      bodyCase(C::runGame),
      {C::prevColor, [](EditorController& c, EditorScreen&) { c.pickPaletteIndex(3); },
       [](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_EQ(c.primary(), c.document().palette->colors()[2]); }},
      {C::nextColor, [](EditorController& c, EditorScreen&) { c.pickPaletteIndex(3); },
       [](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_EQ(c.primary(), c.document().palette->colors()[4]); }},
      {C::swapColors, {},
       [](EditorController& c, EditorScreen&, const Snapshot& before) {
         EXPECT_EQ(c.primary(), before.secondary);
         EXPECT_EQ(c.secondary(), before.primary);
       }},
      {C::colorWheel, {},
       [](EditorController&, EditorScreen& s, const Snapshot&) {
         EXPECT_TRUE(s.colorWheelOpen());
         EXPECT_FALSE(s.toolRingOpen());
         EXPECT_FALSE(s.ringCenter());
         // The second run closes the wheel, which both tests the toggle and keeps an open wheel
         // out of the next cases.
         s.run(C::colorWheel);
         EXPECT_FALSE(s.colorWheelOpen());
       }},
      {C::addColor, [](EditorController& c, EditorScreen&) { c.setPrimary(0xFF123456u); },
       [](EditorController& c, EditorScreen&, const Snapshot& before) {
         EXPECT_EQ(c.document().palette->colors().size(), before.paletteSize + 1);
         // The planted notice must be gone and no message may take its place.
         EXPECT_EQ(c.notice(), std::nullopt);
       }},
      {C::save, {},
       [](EditorController& c, EditorScreen&, const Snapshot&) {
         EXPECT_EQ(c.saveStatus(), SaveStatus::demo);
         EXPECT_EQ(c.notice(), std::nullopt);
       }},
      {C::addLayer, {},
       [](EditorController& c, EditorScreen&, const Snapshot& before) { EXPECT_EQ(c.document().layerCount(), before.leaves + 1); }},
      stepCase(C::groupLayers, "Nhóm lớp", [](EditorController& c, EditorScreen&) { c.selectLayer(1); }),
      stepCase(C::ungroupLayers, "Bỏ nhóm", [](EditorController& c, EditorScreen&) { c.selectLayer(1), c.groupSelected(); }),
      // A new empty layer merges into the one below it in the same group.
      {C::mergeDown, [](EditorController& c, EditorScreen&) { c.selectLayer(2), c.addLayer(); },
       [](EditorController& c, EditorScreen&, const Snapshot& before) { EXPECT_EQ(c.document().layerCount(), before.leaves - 1); }},
      {C::layerBelow, [](EditorController& c, EditorScreen&) { c.selectLayer(2); },
       [](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_EQ(c.layer(), 1); }},
      {C::layerAbove, [](EditorController& c, EditorScreen&) { c.selectLayer(2); },
       [](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_EQ(c.layer(), 3); }},
      toolCase(C::toolPivot, EditorTool::pivot),
      toolCase(C::toolPartMove, EditorTool::partMove),
      // The part's name is asked first; the prompt offers "Bộ phận" and the next free number.
      {C::extractPart, [](EditorController& c, EditorScreen&) { c.selectLayer(1), c.selectAll(); },
       [](EditorController& c, EditorScreen& s, const Snapshot& before) {
         // The chord only brings up the prompt. It is looked up by object name without waiting, so
         // it must exist by the time sendChord returns; if it does not, the assertion leaves this
         // check alone and the loop goes on.
         auto* confirm = s.window()->findChild<QvTapArea*>(u"ask-confirm"_s);
         ASSERT_NE(confirm, nullptr);
         confirm->activate();
         // The layer may appear only after the prompt's answer has passed through the event loop.
         // The wait's result is dropped because the next line compares the same count and reports
         // both numbers.
         test::waitUntil([&] { return c.document().layerCount() == before.leaves + 1; });
         EXPECT_EQ(c.document().layerCount(), before.leaves + 1);
         EXPECT_EQ(lastStep(c), "Cắt bộ phận ra lớp");
         // Only the prefix is compared, as the number after it depends on the part names already
         // in the document.
         EXPECT_TRUE(QString::fromStdString(c.activeLayer()->name).startsWith(u"Bộ phận "_s));
       }},
      inkCase(C::inkLight, Ink::light),
      {C::lightPrev, [](EditorController& c, EditorScreen&) { c.setLight({.dir = LightDir::nw}); },
       [](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_EQ(c.document().light.dir(), LightDir::w); }},
      {C::lightNext, [](EditorController& c, EditorScreen&) { c.setLight({.dir = LightDir::nw}); },
       [](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_EQ(c.document().light.dir(), LightDir::n); }},
      {C::lightHard, {},
       [](EditorController& c, EditorScreen&, const Snapshot& before) { EXPECT_NE(c.document().light.hard(), before.light.hard()); }},
      {C::lightFrame, [](EditorController& c, EditorScreen&) { c.clearLayerNote(); },
       [](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_TRUE(c.layerNote()); }},
      {C::addPartLayers, [](EditorController& c, EditorScreen&) { c.clearLayerNote(); },
       [](EditorController& c, EditorScreen&, const Snapshot&) { EXPECT_TRUE(c.layerNote()); }},
      {C::grabRegion, {},
       [](EditorController& c, EditorScreen&, const Snapshot& before) { EXPECT_NE(c.grabMode(), before.grab); }},
      bodyCase(C::allTools),
      bodyCase(C::openAnimate),
  };
  // Entries 0 to 7 complete the table; its size must then equal kEditorCommandCount.
  for (int entry = 0; entry < 8; ++entry) cases.push_back(quickColorCase(entry));
  return cases;
}

// Gives these tests a suite name of their own; the window, open(), location() and the recorded
// sheets come from the base fixture.
class EditorCommandsTest : public test::EditorWindowTest {};

TEST(CommandTableTest, EveryCommandHasOneRowInCommandOrder) {
  const auto& rows = CommandTable::rows();
  // Compared position by position, so two swapped rows or one repeated in another's place show up
  // as mismatches.
  for (int i = 0; i < kEditorCommandCount; ++i) EXPECT_EQ(rows[i].command, EditorCommands::values()[i]);
}

TEST_F(EditorCommandsTest, EveryCommandRunsOnceFromItsKeyThroughTheWindow) {
  const std::map<EditorCommand, QString> routes = {{C::openTimeline, u"/timeline"_s},
                                                  {C::hitbox, u"/hitbox"_s},
                                                  {C::runGame, u"/game-preview"_s},
                                                  {C::openAnimate, u"/animate"_s}};
  std::vector<Case> cases = allCases();
  // This and the distinct count below together mean one case per command: if one were listed twice
  // and another left out, the size would still match but the set would be one short.
  ASSERT_EQ(cases.size(), static_cast<std::size_t>(kEditorCommandCount));
  std::set<EditorCommand> covered;
  for (const Case& c : cases) covered.insert(c.command);
  ASSERT_EQ(covered.size(), static_cast<std::size_t>(kEditorCommandCount));

  EditorScreen* page = open(u"/main"_s);
  ASSERT_TRUE(page);
  auto holder = run->container.read(menuEditorProvider);
  for (const Case& c : cases) {
    const std::string name = EditorCommands::name(c.command).toStdString();
    // A navigation case such as hitbox leaves the window on another route, so the editor is opened
    // again and page replaced. The controller is fetched anew in each pass for the same reason.
    if (location() != u"/main"_s) page = open(u"/main"_s);
    ASSERT_TRUE(page) << name;
    // Control chords go through the menu, which acts on the holder's editor, so the key must wait
    // until the holder points at this page.
    ASSERT_TRUE(waitUntil([&] { return holder->editor() == page; })) << name;
    EditorController& controller = *page->controller();
    // Runs before the notice is planted, because a set-up can raise a notice itself, as the copy
    // in the paste case may.
    if (c.prepare) c.prepare(controller, *page);
    // Every command starts by clearing a notice still shown.
    controller.showNotice(u"cũ"_s);
    const Snapshot before = Snapshot::of(*page);
    // The list of sheets grows over the whole test, so only the change matters: one more for
    // allTools, none for the cases that reach the checks below.
    const std::size_t sheetCalls = sheets.size();

    test::sendChord(page->shortcuts(), chordOf(c.command));

    EXPECT_NE(controller.notice(), std::optional(u"cũ"_s)) << name;
    // The route change may come after the key press, hence the wait. The continue skips the /main
    // check, which would fail here, and the empty check function.
    if (routes.contains(c.command)) {
      EXPECT_TRUE(waitUntil([&] { return location() == routes.at(c.command); })) << name;
      continue;
    }
    if (c.command == C::allTools) {
      ASSERT_EQ(sheets.size(), sheetCalls + 1) << name;
      EXPECT_EQ(sheets.back().body, page->body());
      // The placement is worked out from the page's current layout, so the expectation follows the
      // window size.
      EXPECT_EQ(sheets.back().placement, EditorLayouts::featureSheet(page->layout()));
      continue;
    }
    EXPECT_EQ(location(), u"/main"_s) << name;
    EXPECT_EQ(sheets.size(), sheetCalls) << name;
    // HasFailure covers the whole test so far and stays set, so the command's name is added only
    // when this check is the first to fail.
    const bool failedBefore = ::testing::Test::HasFailure();
    c.check(controller, *page, before);
    if (!failedBefore && ::testing::Test::HasFailure()) ADD_FAILURE() << "while checking " << name;
  }
}

// Commands go through run() here, not through chords, so the result depends on the command alone
// and not on whether a menu item is enabled.
TEST_F(EditorCommandsTest, ACommandThatCannotActOnlyClearsTheNotice) {
  EditorScreen* page = open(u"/main"_s);
  ASSERT_TRUE(page);
  EditorController& controller = *page->controller();
  // The sample palette has more than eight entries; a four-entry palette leaves quickColor8 without effect.
  controller.document().palette = std::make_shared<const Palette>("four", std::vector<Color>{0xFF000000u, 0xFF111111u,
                                                                                              0xFF222222u, 0xFF333333u});
  controller.setPrimary(0xFF111111u);
  controller.showNotice(u"cũ"_s);
  page->run(C::quickColor8);
  // quickColor8 asks for entry 7 while the palette ends at entry 3, so the primary colour stays,
  // though the planted notice is still cleared.
  EXPECT_EQ(controller.primary(), 0xFF111111u);
  EXPECT_EQ(controller.notice(), std::nullopt);

  controller.setBrushSize(1);
  page->run(C::sizeDown);
  // One is the smallest brush, so a step down leaves it there and does not reach zero.
  EXPECT_EQ(controller.brushSize(), 1);

  // The all-tools sheet is not stacked over one that is open.
  holdSheets = true;
  page->run(C::allTools);
  page->run(C::allTools);
  // The first sheet is held open while the second command runs, so just one has been recorded.
  ASSERT_EQ(sheets.size(), 1u);
  closeSheets();
  // Lets the page learn that its sheet has closed before the command is tried again.
  drainEvents();
  page->run(C::allTools);
  // The list counts sheets opened, not those still open: it stays at 1 after closing, and 2 shows
  // that the command works again.
  EXPECT_EQ(sheets.size(), 2u);
}

}  // namespace editor_commands_test
}  // namespace quorvel
