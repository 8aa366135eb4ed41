#pragma once
// A button that makes a tool the active one: a rounded box with the tool's icon, or its shortcut text
// when `letter` is on, tinted in the accent colour while the tool is active. Reports the tool's label
// and its selected state to accessibility; the tooltip names the shortcut ("Bút chì (B)").
//
// The tool rail and the layouts' own bars place it at their sizes. Its key is "rail-" + the tool's
// name (keyFor) until its user sets another with setObjectName.

#include "app/src/commands/editor_tool.h"
#include "app/src/editor/common/editor_button.h"

namespace quorvel {

class ToolButton final : public EditorButton {
  Q_OBJECT

 public:
  // Under an editor scope, like EditorButton.
  ToolButton(EditorTool tool, QSizeF boxSize, bool letter = false, QWidget* parent = nullptr);

  static QString keyFor(EditorTool tool);
  // label + " (" + shortcut text + ")".
  static QString tooltipFor(EditorTool tool);

  EditorTool tool() const { return tool_; }
  bool letter() const { return letter_; }
  // Whether the controller's tool is this button's tool, as last shown.
  bool isToolSelected() const { return selected().value_or(false); }

 protected:
  void sync(EditorController& controller) override;
  void paintBox(QPainter& painter, const QRectF& box) override;

 private:
  EditorTool tool_;
  bool letter_;
};

}  // namespace quorvel
