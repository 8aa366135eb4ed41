#pragma once
// What the portrait, mini and phone layouts share besides their panels: the four tools they show
// directly, the place where the canvas stack goes, the panel surface of their bottom areas, and how their
// all-tools controls open the sheet in the layout's placement.

#include <array>
#include <functional>

#include <QWidget>

#include "app/src/commands/editor_tool.h"
#include "app/src/commands/feature_sheet_placement.h"
#include "app/src/editor/common/editor_actions.h"

namespace quorvel {

inline constexpr std::array<EditorTool, 4> kCompactTools = {EditorTool::pencil, EditorTool::eraser, EditorTool::fill,
                                                            EditorTool::picker};

// Opens the all-tools sheet over the window of the widget given, in placement, through the editor's
// sheet opener (nothing without the providers).
std::function<void(QWidget*)> allToolsOpener(const EditorActions& actions, const FeatureSheetPlacement& placement);

// The region where drawing happens ("canvas-area"), with the stack filling it.
QWidget* compactCanvasArea(QWidget* stack, QWidget* parent);

// A panel-coloured surface with a 1-pixel line on its top or bottom edge, and optionally its top corners
// rounded.
class PanelSurface final : public QWidget {
 public:
  enum class Line { top, bottom };
  PanelSurface(Line line, double topRadius, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Line line_;
  double topRadius_;
};

}  // namespace quorvel
