#pragma once
// The canvas tools: what a pointer stroke on the canvas does. Lists show them in declaration order.

#include <array>

#include <QString>

#include "design/src/qv_icon_data.h"

namespace quorvel {

enum class EditorTool { pencil, eraser, fill, picker, line, rect, ellipse, selectRect, magicWand, move, pivot, partMove };

inline constexpr std::array<EditorTool, 12> kEditorTools = {
    EditorTool::pencil,     EditorTool::eraser,    EditorTool::fill, EditorTool::picker,
    EditorTool::line,       EditorTool::rect,      EditorTool::ellipse, EditorTool::selectRect,
    EditorTool::magicWand,  EditorTool::move,      EditorTool::pivot, EditorTool::partMove};

class EditorTools {
 public:
  EditorTools() = delete;
  static int index(EditorTool tool) { return static_cast<int>(tool); }
  // The value name ("selectRect").
  static QString name(EditorTool tool);
  // "EditorTool.selectRect".
  static QString text(EditorTool tool);
  // The Vietnamese name the interface shows; for the brush tools also the undo label of their strokes.
  static QString label(EditorTool tool);
  // The key cap of the tool's shortcut ("B", "⇧U").
  static QString shortcutText(EditorTool tool);
  static const QvIconDataPtr& icon(EditorTool tool);
  // True for the tools whose result depends on the brush size and ink.
  static bool usesBrush(EditorTool tool);
};

}  // namespace quorvel
