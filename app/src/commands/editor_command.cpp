/*
 * Keeps one compile-time table that pairs the editor commands with their value names, and answers
 * the list, name and text lookups of EditorCommands from it. The static assertions after the table
 * tie it to the enum and to kEditorCommandCount, so a mismatch they detect stops the build instead
 * of showing up in a running editor. The table and the array made from it are constant, so no call
 * has to come before another.
 */
#include "app/src/commands/editor_command.h"

#include "core/src/util/enum_table.h"
#include "design/src/qv_string.h"

namespace quorvel {
namespace {

// Rows follow the enum's declaration order: pencil (0) first, openAnimate (85) last. A new command
// therefore needs its row at the same position as its enumerator. Each string is written by hand,
// so renaming an enumerator does not change it. Unlike the tool and flag tables, these rows give
// no label.
constexpr EnumRow<EditorCommand> kCommandRows[] = {
    {EditorCommand::pencil, "pencil"},
    {EditorCommand::eraser, "eraser"},
    {EditorCommand::fill, "fill"},
    {EditorCommand::picker, "picker"},
    {EditorCommand::line, "line"},
    {EditorCommand::rect, "rect"},
    {EditorCommand::ellipse, "ellipse"},
    {EditorCommand::inkNormal, "inkNormal"},
    {EditorCommand::inkShade, "inkShade"},
    {EditorCommand::inkAlphaLock, "inkAlphaLock"},
    {EditorCommand::dither, "dither"},
    {EditorCommand::pixelPerfect, "pixelPerfect"},
    {EditorCommand::sizeDown, "sizeDown"},
    {EditorCommand::sizeUp, "sizeUp"},
    {EditorCommand::selectRect, "selectRect"},
    {EditorCommand::magicWand, "magicWand"},
    {EditorCommand::move, "move"},
    {EditorCommand::selectAll, "selectAll"},
    {EditorCommand::invertSelection, "invertSelection"},
    {EditorCommand::drop, "drop"},
    {EditorCommand::deselect, "deselect"},
    {EditorCommand::flipH, "flipH"},
    {EditorCommand::flipV, "flipV"},
    {EditorCommand::rotate90, "rotate90"},
    {EditorCommand::outline, "outline"},
    {EditorCommand::nudgeLeft, "nudgeLeft"},
    {EditorCommand::nudgeRight, "nudgeRight"},
    {EditorCommand::nudgeUp, "nudgeUp"},
    {EditorCommand::nudgeDown, "nudgeDown"},
    {EditorCommand::nudgeLeft8, "nudgeLeft8"},
    {EditorCommand::nudgeRight8, "nudgeRight8"},
    {EditorCommand::nudgeUp8, "nudgeUp8"},
    {EditorCommand::nudgeDown8, "nudgeDown8"},
    {EditorCommand::undo, "undo"},
    {EditorCommand::redo, "redo"},
    {EditorCommand::copy, "copy"},
    {EditorCommand::cut, "cut"},
    {EditorCommand::paste, "paste"},
    {EditorCommand::deleteSelection, "deleteSelection"},
    {EditorCommand::symmetryX, "symmetryX"},
    {EditorCommand::symmetryY, "symmetryY"},
    {EditorCommand::grid, "grid"},
    {EditorCommand::tiled, "tiled"},
    {EditorCommand::zoomIn, "zoomIn"},
    {EditorCommand::zoomOut, "zoomOut"},
    {EditorCommand::hideUi, "hideUi"},
    {EditorCommand::prevFrame, "prevFrame"},
    {EditorCommand::nextFrame, "nextFrame"},
    {EditorCommand::play, "play"},
    {EditorCommand::duplicateFrame, "duplicateFrame"},
    {EditorCommand::onion, "onion"},
    {EditorCommand::openTimeline, "openTimeline"},
    {EditorCommand::hitbox, "hitbox"},
    {EditorCommand::runGame, "runGame"},
    {EditorCommand::prevColor, "prevColor"},
    {EditorCommand::nextColor, "nextColor"},
    {EditorCommand::swapColors, "swapColors"},
    {EditorCommand::quickColor1, "quickColor1"},
    {EditorCommand::quickColor2, "quickColor2"},
    {EditorCommand::quickColor3, "quickColor3"},
    {EditorCommand::quickColor4, "quickColor4"},
    {EditorCommand::quickColor5, "quickColor5"},
    {EditorCommand::quickColor6, "quickColor6"},
    {EditorCommand::quickColor7, "quickColor7"},
    {EditorCommand::quickColor8, "quickColor8"},
    {EditorCommand::colorWheel, "colorWheel"},
    {EditorCommand::addColor, "addColor"},
    {EditorCommand::save, "save"},
    {EditorCommand::addLayer, "addLayer"},
    {EditorCommand::groupLayers, "groupLayers"},
    {EditorCommand::ungroupLayers, "ungroupLayers"},
    {EditorCommand::mergeDown, "mergeDown"},
    {EditorCommand::layerBelow, "layerBelow"},
    {EditorCommand::layerAbove, "layerAbove"},
    {EditorCommand::toolPivot, "toolPivot"},
    {EditorCommand::toolPartMove, "toolPartMove"},
    {EditorCommand::extractPart, "extractPart"},
    {EditorCommand::inkLight, "inkLight"},
    {EditorCommand::lightPrev, "lightPrev"},
    {EditorCommand::lightNext, "lightNext"},
    {EditorCommand::lightHard, "lightHard"},
    {EditorCommand::lightFrame, "lightFrame"},
    {EditorCommand::addPartLayers, "addPartLayers"},
    {EditorCommand::grabRegion, "grabRegion"},
    {EditorCommand::allTools, "allTools"},
    {EditorCommand::openAnimate, "openAnimate"},
};
constexpr EnumTable kCommandTable{"EditorCommand", kCommandRows};
// A row moved away from its enumerator's place has to fail here, at compile time, since the lists
// promise declaration order.
static_assert(kCommandTable.inOrder());
// Enumerators count from 0, so the last one plus one is the number of commands: openAnimate is 85,
// and 85 + 1 = 86. The second half holds the table to the same 86 rows. openAnimate is named as
// the last command, so one declared after it has to take its place in this check.
static_assert(static_cast<int>(EditorCommand::openAnimate) + 1 == kEditorCommandCount &&
                  kCommandTable.size() == kEditorCommandCount,
              "one row per command");

}  // namespace

const std::array<EditorCommand, kEditorCommandCount>& EditorCommands::values() {
  // Static storage lets the function return a reference that stays valid after the call, and
  // constexpr has the array ready before the program runs.
  static constexpr std::array<EditorCommand, kEditorCommandCount> kValues = kCommandTable.values();
  return kValues;
}

QString EditorCommands::name(EditorCommand command) { return qvString(kCommandTable.name(command)); }

// The part before the dot comes from the type name given to kCommandTable, the rest from the
// command's row.
QString EditorCommands::text(EditorCommand command) { return qvString(kCommandTable.text(command)); }

}  // namespace quorvel
