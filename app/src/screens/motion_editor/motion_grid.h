#pragma once
// The motion editor's grid card: one column per frame and one row per leaf layer (the top layer first)
// under a header of frame numbers with the frame-count buttons and a row of frame events. A cell shows
// whether the layer moves there (blue line) or stands (grey), whether the frame is a key (a yellow
// diamond) and the cel offset when it is not (0, 0). Tapping a cell picks its layer and frame, tapping a
// name only the layer, tapping a frame number only the frame. The content is frames × 92 + 168 wide and
// scrolls sideways inside the card; the legend under it does not. Fed by AnimateViewState.

#include <vector>

#include <QWidget>

#include "app/src/screens/motion_editor/animate_state.h"

class QScrollArea;
class QVBoxLayout;

namespace quorvel {

class MotionTap;

class MotionGrid final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kNameWidth = 168;
  static constexpr int kFrameWidth = 92;
  static constexpr int kHeaderHeight = 44;
  static constexpr int kEventHeight = 30;
  static constexpr int kRowHeight = 40;
  static constexpr int kLegendHeight = 32;

  explicit MotionGrid(QWidget* parent = nullptr);

  void setState(const AnimateViewState& state);

  // frames × 92 + 168.
  static int contentWidth(int frames) { return frames * kFrameWidth + kNameWidth; }
  // "Khiên, khung 3" and ", khung khoá" when the frame is a key.
  static QString cellLabel(const QString& layer, int frame, bool key);

  // dx + "," + dy, or empty for (0, 0).
  static QString offsetText(MotionOffset offset);

  int shownContentWidth() const;
  QScrollArea* scroller() const { return across_; }
  MotionTap* fewerButton() const { return fewer_; }
  MotionTap* moreButton() const { return more_; }

 private:
  void build(int leaves, int frames);
  QWidget* headerRow(int frames);
  QWidget* eventRow(int frames);
  QWidget* layerRow(int leaf, int frames);
  QWidget* legend();
  const MotionRow* row(int leaf) const;

  AnimateViewState state_;
  QScrollArea* across_ = nullptr;
  QWidget* content_ = nullptr;
  QVBoxLayout* contentLayout_ = nullptr;
  MotionTap* fewer_ = nullptr;
  MotionTap* more_ = nullptr;
  std::vector<QWidget*> repaint_;  // every painted piece, repainted on each state
  int builtLeaves_ = -1;
  int builtFrames_ = -1;
};

}  // namespace quorvel
