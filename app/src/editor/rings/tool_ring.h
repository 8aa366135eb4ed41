#pragma once
// The tool ring ("tool-ring"): eight drawing tools ("ring-" + the tool's name) around the active tool's
// label. A tap makes the tool active and closes the ring. Follows the controller of the nearest editor
// scope.

#include <array>

#include <QPointer>

#include "app/src/commands/editor_tool.h"
#include "app/src/editor/rings/ring_menu.h"

namespace quorvel {

class EditorController;

class ToolRing final : public RingMenu {
  Q_OBJECT

 public:
  static constexpr std::array<EditorTool, 8> kTools = {EditorTool::pencil, EditorTool::eraser, EditorTool::fill,
                                                       EditorTool::picker, EditorTool::line,   EditorTool::rect,
                                                       EditorTool::ellipse, EditorTool::selectRect};

  ToolRing(std::function<void()> onClose, std::optional<QPointF> center, QWidget* parent = nullptr);

  // The active tool's label, as the middle shows it.
  QString middleText() const;

 private:
  void sync(EditorController& controller);
  void setToolAndClose(EditorTool tool);

  class Middle;
  Middle* middleView_ = nullptr;
  QPointer<EditorController> controller_;
};

}  // namespace quorvel
