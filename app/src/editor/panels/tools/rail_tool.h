#pragma once
// A tool button of the device layouts' rails: the tool's shortcut cap over its label, in the accent
// colour while the tool is current. The boxed face tints the whole box while selected; the pill face
// tints only a 56 x 32 pill behind the cap. Keyed "rail-" and the tool's value name; a tap makes the tool
// current. The selection follows the controller in place.

#include <QSizeF>

#include "app/src/commands/editor_tool.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class EditorController;

class RailTool final : public QvTapArea {
  Q_OBJECT

 public:
  static constexpr QSizeF kPillSize{56, 32};

  // Follows the nearest editor scope (followScope).
  RailTool(EditorTool tool, QSizeF size, bool pill, QWidget* parent = nullptr);

  EditorTool tool() const { return tool_; }
  bool isPill() const { return pill_; }

 private:
  class Face;
  void sync(EditorController& controller);

  EditorTool tool_;
  bool pill_;
  Face* face_;
};

}  // namespace quorvel
