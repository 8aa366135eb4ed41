#pragma once
// The motion editor's workspace: the preview card, the tools card and the grid card, arranged by the
// room the scaffold gives and the window's hinge, chosen again on every resize, move or hinge change:
// - a vertical hinge and at least 600 wide: two scrolling panes either side of the hinge (gap 8), the
//   preview above the grid (362 high) in the first, the compact tools in the second;
// - from 1000 × 700: the preview (432 wide) beside the tools above the grid (0.4 of the height, at most
//   362, less what the tools card lacks to show the preset tab whole, down to 200);
// - otherwise one scrolling column of the three (the preview at most 432 wide, the grid 362 high).
// Stateless: fed an AnimateViewState.

#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <optional>

#include "app/src/screens/motion_editor/animate_state.h"

namespace quorvel {

class MotionGrid;
class MotionPreviewCard;
class MotionToolsCard;

enum class AnimateArrangement { hinged, wide, column };

class AnimateView final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHingeMinWidth = 600;
  static constexpr int kHingeGap = 8;
  static constexpr int kWideMinWidth = 1000;
  static constexpr int kWideMinHeight = 700;
  static constexpr int kPreviewWidth = 432;
  static constexpr int kGridHeight = 362;
  // The least the wide grid keeps when it leaves the tools card room: its header, the events row and two
  // tracks.
  static constexpr int kGridMinHeight = 200;

  explicit AnimateView(QWidget* parent = nullptr);

  void setState(const AnimateViewState& state);
  static AnimateArrangement arrangementFor(QSize room, bool verticalHinge);
  AnimateArrangement arrangement() const { return arrangement_; }

  MotionPreviewCard* previewCard() const { return preview_; }
  MotionToolsCard* toolsCard() const { return tools_; }
  MotionGrid* grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void relayout();
  // In the wide arrangement, the grid's height: its share of the height, less what the preset tab lacks.
  void fitGrid();
  void arrange(AnimateArrangement arrangement, const std::optional<QRectF>& hinge);
  void arrangeHinged(const std::optional<QRectF>& hinge);
  void arrangeWide();
  void arrangeColumn();

  MotionPreviewCard* preview_ = nullptr;
  MotionToolsCard* tools_ = nullptr;
  MotionGrid* grid_ = nullptr;
  QPointer<QWidget> holder_;
  AnimateArrangement arrangement_ = AnimateArrangement::column;
  bool arranged_ = false;
};

}  // namespace quorvel
