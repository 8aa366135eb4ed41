#pragma once
// The strip above the canvas in the main layout that shows the current tool's settings. Line 1: the
// tool's name (from a 1100-pixel window), the brush sizes for brush tools, the part readout for the two
// part tools, the ink control for the tools that take a colour, and the zoom. Line 2: the drawing
// toggles in a wrapping row and the one-line hint. Line 3, only with the light ink on a colour tool: the
// light controls.
//
// The widgets are built once and updated in place: the bar follows the nearest editor scope
// (followScope), the zoom text follows the canvas view alone, and the window-width rules follow the
// window's size.

#include <array>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/src/editor/common/scope_join.h"

class QBoxLayout;
class QvSectionLabel;
class QvSegmented;
class QvStyledText;

namespace quorvel {

class CanvasView;
class EditorController;
class LightControls;
class PartInfo;
class ToggleChip;

class OptionsBar final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kToolLabelFrom = 1100;  // window width that shows the tool's name
  static constexpr int kFixedInkFrom = 1200;   // window width from which the ink control keeps 330
  static constexpr int kInkWidth = 330;
  static constexpr int kToolSlotWidth = 116;
  static constexpr int kSizesWidth = 158;

  explicit OptionsBar(QWidget* parent = nullptr);

  QWidget* toolSlot() const { return toolSlot_; }
  QvSegmented* sizes() const { return sizes_; }
  PartInfo* partInfo() const { return partInfo_; }
  QWidget* inkGroup() const { return inkGroup_; }
  QvSegmented* inks() const { return inks_; }
  QvStyledText* zoom() const { return zoom_; }
  QvStyledText* hint() const { return hint_; }
  LightControls* light() const { return light_; }
  // The toggle chips shown, in their order.
  std::vector<ToggleChip*> shownChips() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void sync(EditorController& controller);
  void syncZoom();
  void syncWidth();

  QPointer<EditorController> controller_;
  QPointer<CanvasView> view_;
  NotifierLink zoomLink_;
  QBoxLayout* line1_ = nullptr;
  QWidget* toolSlot_ = nullptr;
  QvSectionLabel* tool_ = nullptr;
  QvSegmented* sizes_ = nullptr;
  PartInfo* partInfo_ = nullptr;
  QWidget* inkGroup_ = nullptr;
  QWidget* inkBox_ = nullptr;
  QvSegmented* inks_ = nullptr;
  QvStyledText* zoom_ = nullptr;
  std::vector<ToggleChip*> chips_;  // one per flag of chipFlags(rect), in order
  QvStyledText* hint_ = nullptr;
  LightControls* light_ = nullptr;
};

}  // namespace quorvel
