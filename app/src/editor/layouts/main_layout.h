#pragma once
// The tablet-landscape arrangement of the editor, and the one every layout without a view of its own
// falls back to: the top bar; under it the tool rail, the work area with the canvas stack, and the
// side panel of the document's panels, scrolling as a whole; the timeline bar at the bottom. The work area
// holds the options bar over the canvas area, where the status line and the gesture hint lie over the
// canvas stack.

#include <QWidget>

#include "app/src/editor/common/editor_actions.h"

class QScrollArea;

namespace quorvel {

class ColorPanel;
class MainTopBar;
class OptionsBar;
class TimelineBar;
class ToolRail;

class MainLayout final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRailWidth = 76;
  static constexpr int kSidePanelWidth = 304;
  static constexpr int kPreviewSize = 144;

  // Must be built under an editor scope (parent given). Takes the stack as its child; the stack is handed
  // on to the next layout before this one goes.
  MainLayout(QWidget* stack, const EditorActions& actions, QWidget* parent);

  MainTopBar* topBar() const { return topBar_; }
  ToolRail* rail() const { return rail_; }
  QWidget* canvasArea() const { return canvasArea_; }
  OptionsBar* optionsBar() const { return optionsBar_; }
  ColorPanel* colorPanel() const { return colorPanel_; }
  QScrollArea* sidePanel() const { return sidePanel_; }
  TimelineBar* timeline() const { return timeline_; }

 private:
  QWidget* buildWorkRow(QWidget* stack);
  QScrollArea* buildSidePanel(QWidget* row);

  MainTopBar* topBar_ = nullptr;
  ToolRail* rail_ = nullptr;
  QWidget* canvasArea_ = nullptr;
  OptionsBar* optionsBar_ = nullptr;
  ColorPanel* colorPanel_ = nullptr;
  QScrollArea* sidePanel_ = nullptr;
  TimelineBar* timeline_ = nullptr;
};

}  // namespace quorvel
