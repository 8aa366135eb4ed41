#pragma once
// The selection tools (ScreenIds::kSelect): selections on the current frame of the live document by
// rectangle and magic wand, then the selected pixels as a floating selection moved, flipped, turned (by
// 90° or freely, without blur), scaled, filled and outlined until they are dropped into the layer as one
// step. Works on the live editor through EditorAccess (the knight demo when none is open); every
// selection state lives in the controller, the screen keeps only the tool, the add mode, the drag and the
// phase of the marching ants (standing still while the platform asks for reduced motion).
//
// Escape cancels a floating selection, else drops the selection, else returns to the editor.

#include <memory>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/kit_editor/editor_access.h"
#include "app/src/screens/selection_tools/select_drag.h"
#include "app/src/screens/selection_tools/select_state.h"

class QVariantAnimation;
class QvButton;
class QvStyledText;

namespace quorvel {

class FrameComposites;
class ProviderContainer;
class SelectPanel;
class SelectRail;
class SelectWork;

class SelectScreen final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kAntsMs = 900;
  static constexpr int kShiftStep = 8;

  explicit SelectScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~SelectScreen() override;

  EditorController& editor() { return access_.editor(); }
  ToolScaffold* scaffold() const { return scaffold_; }
  SelectRail* rail() const { return rail_; }
  SelectWork* work() const { return work_; }
  SelectPanel* panel() const { return panel_; }
  QvButton* dropButton() const { return dropButton_; }
  QVariantAnimation* ants() const { return ants_; }
  // The ants' phase, 0 to 1.
  double antsPhase() const;

  SelectTool tool() const { return tool_; }
  bool addMode() const { return addMode_; }
  const SelectDrag& drag() const { return *drag_; }

  void setTool(SelectTool tool);
  void setAddMode(bool on);
  void escape();

  // "knight.qvl · khung 1 · 12 px đã chọn".
  QString subtitle();
  // Makes the views show the present state.
  void rebuild();
  // Rebuilds once the event being handled is over; every change of the editor and of the hovered cell
  // comes this way, because a rebuild replaces the canvas callbacks that may be running (a release that
  // selects, a move that drags).
  void scheduleRebuild();
  bool rebuildPending() const { return rebuildPending_; }

 private:
  FrameComposites& composites();
  ToolScaffold::Shortcuts shortcuts();
  SelectPanelState panelState(bool hasSelection);
  void paintOverlay(QPainter& painter, const DocTransform& transform);
  // Runs or freezes the ants as the reduced-motion flag asks.
  void followMotion();
  void toast(const QString& text);

  EditorAccess access_;
  std::unique_ptr<FrameComposites> frames_;
  QPointer<EditorController> framesOf_;
  QPointer<EditorController> live_;
  std::unique_ptr<SelectDrag> drag_;
  QVariantAnimation* ants_ = nullptr;
  SelectTool tool_ = SelectTool::rect;
  bool addMode_ = false;
  bool rebuildPending_ = false;
  // What the frame shows, to hand it a new state only when that changes.
  bool framed_ = false;
  QString frameSubtitle_;
  std::optional<QString> frameNotice_;
  std::optional<PixelPoint> hover_;
  ToolScaffold* scaffold_ = nullptr;
  SelectRail* rail_ = nullptr;
  SelectWork* work_ = nullptr;
  SelectPanel* panel_ = nullptr;
  QvStyledText* caption_ = nullptr;
  QvButton* dropButton_ = nullptr;
};

}  // namespace quorvel
