/*
 * Supplies the list of editor commands and their printable names. Both rest on the enumerators
 * running from 0 without gaps: a command's value is its index into the name array, and the list is
 * made by casting each index back to a command.
 */
#include "app/src/editor/commands/editor_command.h"

namespace quorvel {
namespace {

// Indexed by the enumeration's value.
constexpr std::array<const char*, kEditorCommandCount> kNames = {
    "pencil", "eraser", "fill", "picker", "line", "rect", "ellipse", "inkNormal", "inkShade",
    "inkAlphaLock", "dither", "pixelPerfect", "sizeDown", "sizeUp", "selectRect", "magicWand", "move",
    "selectAll", "invertSelection", "drop", "deselect", "flipH", "flipV", "rotate90", "outline",
    "nudgeLeft", "nudgeRight", "nudgeUp", "nudgeDown", "nudgeLeft8", "nudgeRight8", "nudgeUp8",
    "nudgeDown8", "undo", "redo", "copy", "cut", "paste", "deleteSelection", "symmetryX", "symmetryY",
    "grid", "tiled", "zoomIn", "zoomOut", "hideUi", "prevFrame", "nextFrame", "play", "duplicateFrame",
    "onion", "openTimeline", "hitbox", "runGame", "prevColor", "nextColor", "swapColors",
    "quickColor1", "quickColor2", "quickColor3", "quickColor4", "quickColor5", "quickColor6",
    "quickColor7", "quickColor8", "colorWheel", "addColor", "save", "addLayer", "groupLayers",
    "ungroupLayers", "mergeDown", "layerBelow", "layerAbove", "toolPivot", "toolPartMove",
    "extractPart", "inkLight", "lightPrev", "lightNext", "lightHard", "lightFrame", "addPartLayers",
    "grabRegion", "allTools", "openAnimate",
};
// An initialiser with too few names leaves null pointers at the end, which the test of back()
// catches; too many do not compile. Two swapped names pass both checks, so a new command's name
// must go at the same position as its enumerator.
static_assert(static_cast<int>(EditorCommand::openAnimate) + 1 == kEditorCommandCount &&
                  kNames.back() != nullptr,
              "one name per command");

constexpr std::array<EditorCommand, kEditorCommandCount> allCommands() {
  std::array<EditorCommand, kEditorCommandCount> values{};
  for (int i = 0; i < kEditorCommandCount; ++i) values[static_cast<std::size_t>(i)] = static_cast<EditorCommand>(i);
  return values;
}

}  // namespace

const std::array<EditorCommand, kEditorCommandCount>& EditorCommands::values() {
  // Computed at compile time and shared by all callers, so the returned reference stays valid for
  // the whole run.
  static constexpr std::array<EditorCommand, kEditorCommandCount> kValues = allCommands();
  return kValues;
}

QString EditorCommands::name(EditorCommand command) {
  return QString::fromLatin1(kNames[static_cast<std::size_t>(command)]);
}

// The name "undo" becomes "EditorCommand.undo".
QString EditorCommands::text(EditorCommand command) { return QStringLiteral("EditorCommand.") + name(command); }

}  // namespace quorvel
