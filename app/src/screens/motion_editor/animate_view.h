#pragma once
// The motion editor's workspace: the preview card, the tools card and the grid card, arranged by the
// room the scaffold gives: from 1000 × 700 the preview (432 wide) beside the tools above the grid (0.4 of
// the height, at most 362); narrower or lower, one scrolling column of the three (the preview at most
// 432 wide, the grid 362 high). Stateless: fed an AnimateViewState.

#include <QWidget>

#include "app/src/screens/motion_editor/animate_state.h"

class QScrollArea;

namespace quorvel {

class MotionGrid;
class MotionPreviewCard;
class MotionToolsCard;

enum class AnimateArrangement { wide, column };

class AnimateView final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWideMinWidth = 1000;
  static constexpr int kWideMinHeight = 700;
  static constexpr int kPreviewWidth = 432;
  static constexpr int kGridHeight = 362;

  explicit AnimateView(QWidget* parent = nullptr);

  void setState(const AnimateViewState& state);
  static AnimateArrangement arrangementFor(QSize room);
  AnimateArrangement arrangement() const { return arrangement_; }

  MotionPreviewCard* previewCard() const { return preview_; }
  MotionToolsCard* toolsCard() const { return tools_; }
  MotionGrid* grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrange(AnimateArrangement arrangement);

  MotionPreviewCard* preview_ = nullptr;
  MotionToolsCard* tools_ = nullptr;
  MotionGrid* grid_ = nullptr;
  QWidget* wide_ = nullptr;
  QScrollArea* column_ = nullptr;
  AnimateArrangement arrangement_ = AnimateArrangement::column;
  bool arranged_ = false;
};

}  // namespace quorvel
