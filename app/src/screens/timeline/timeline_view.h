#pragma once
// The body of the timeline screen, stateless: the preview card, the frame card and the frame grid, fed
// one TimelineState. Their arrangement follows the room the scaffold gives and the window's hinge,
// chosen again on every resize ("narrow" is below 1000 wide):
// - without a vertical hinge and lower than 900 (narrow) or 560 (wide): one vertical scroll holding the
//   preview 300 high, the frame card 470 high and the grid;
// - wide: the preview (the rest of the width) and the frame card 422 wide, 20 apart, above the grid;
// - narrow without a hinge: the preview (the rest of the height) above the frame card 470 high, 16 apart,
//   above the grid;
// - narrow with a vertical hinge: the two cards split at the hinge (gap 10), above the grid.
// Each of the last three scrolls vertically where its cards and grid need more height than the room.

#include <QPointer>
#include <QWidget>

#include "app/src/screens/timeline/timeline_state.h"

namespace quorvel {

class FrameCard;
class FrameGrid;
class PreviewCard;

enum class TimelineArrangement { scrolled, wide, narrow, hinged };

class TimelineView final : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kNarrowBelow = 1000;
  static constexpr double kScrollBelowNarrow = 900;
  static constexpr double kScrollBelowWide = 560;
  static constexpr int kScrolledPreview = 300;
  static constexpr int kFrameCardHeight = 470;
  static constexpr int kFrameCardWidth = 422;
  static constexpr int kWideGap = 20;
  static constexpr int kNarrowGap = 16;
  static constexpr int kHingeGap = 10;
  static constexpr int kPadding = 20;

  explicit TimelineView(QWidget* parent = nullptr);

  void setState(const TimelineState& state);
  const TimelineState& state() const { return state_; }

  static TimelineArrangement arrangementFor(const QSizeF& room, bool verticalHinge);
  TimelineArrangement arrangement() const { return shown_; }

  // The body takes whatever room it is given: when that is short, the scrolled arrangement takes over
  // instead of the window growing to fit the others.
  QSize minimumSizeHint() const override { return {0, 0}; }

  PreviewCard* previewCard() const { return preview_; }
  FrameCard* frameCard() const { return frameCard_; }
  FrameGrid* grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void relayout();
  void detach();

  TimelineState state_;
  PreviewCard* preview_ = nullptr;
  FrameCard* frameCard_ = nullptr;
  FrameGrid* grid_ = nullptr;
  QPointer<QWidget> arrangement_;
  TimelineArrangement shown_ = TimelineArrangement::wide;
  bool arranged_ = false;
};

}  // namespace quorvel
