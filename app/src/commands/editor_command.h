#pragma once
// Every command that a key chord, a menu item, a button or a pen gesture sends to the editor. Commands
// carry no data; the editor screen's dispatcher carries each one out. Lists show them in declaration order.

#include <array>

#include <QString>

namespace quorvel {

// clang-format off
enum class EditorCommand {
  pencil, eraser, fill, picker, line, rect, ellipse, inkNormal, inkShade, inkAlphaLock, dither,
  pixelPerfect, sizeDown, sizeUp, selectRect, magicWand, move, selectAll, invertSelection, drop,
  deselect, flipH, flipV, rotate90, outline, nudgeLeft, nudgeRight, nudgeUp, nudgeDown, nudgeLeft8,
  nudgeRight8, nudgeUp8, nudgeDown8, undo, redo, copy, cut, paste, deleteSelection, symmetryX,
  symmetryY, grid, tiled, zoomIn, zoomOut, hideUi, prevFrame, nextFrame, play, duplicateFrame, onion,
  openTimeline, hitbox, runGame, prevColor, nextColor, swapColors, quickColor1, quickColor2,
  quickColor3, quickColor4, quickColor5, quickColor6, quickColor7, quickColor8, colorWheel, addColor,
  save, addLayer, groupLayers, ungroupLayers, mergeDown, layerBelow, layerAbove, toolPivot,
  toolPartMove, extractPart, inkLight, lightPrev, lightNext, lightHard, lightFrame, addPartLayers,
  grabRegion, allTools, openAnimate
};
// clang-format on

inline constexpr int kEditorCommandCount = 86;

class EditorCommands {
 public:
  EditorCommands() = delete;
  // Every command in declaration order.
  static const std::array<EditorCommand, kEditorCommandCount>& values();
  static int index(EditorCommand command) { return static_cast<int>(command); }
  // The value name ("deleteSelection").
  static QString name(EditorCommand command);
  // "EditorCommand.deleteSelection".
  static QString text(EditorCommand command);
};

}  // namespace quorvel
