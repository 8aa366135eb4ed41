#pragma once
// The timeline's frame card, a scrolling column: the current frame with its tag, its duration (−, the
// digits-only field, +), the average speed, the onion-skin counts and opacity, and duplicate and delete.
// Fed by TimelineState; the duration field's text follows the current frame's duration on every state
// and is submitted with Enter.

#include <QWidget>

#include "app/src/screens/timeline/timeline_state.h"

class QBoxLayout;
class QvButton;
class QvSegmented;
class QvSlider;
class QvStyledText;
class QvTag;
class QvTapArea;
class QvTextField;

namespace quorvel {

class FrameCard final : public QWidget {
  Q_OBJECT

 public:
  // From this width the two onion-skin controls sit side by side.
  static constexpr int kSideBySideWidth = 380;

  explicit FrameCard(QWidget* parent = nullptr);

  void setState(const TimelineState& state);

  // "≈ 8.0 fps trong toàn bộ".
  static QString fpsLine(double fps);
  // "35%" for 0.35.
  static QString opacityText(double opacity);

  QvStyledText* heading() const { return heading_; }
  QvTag* tagChip() const { return chip_; }
  QvTextField* durationField() const { return duration_; }
  QvButton* lessButton() const { return less_; }
  QvButton* moreButton() const { return more_; }
  QvStyledText* fps() const { return fps_; }
  QvSegmented* onionBefore() const { return before_; }
  QvSegmented* onionAfter() const { return after_; }
  QvSlider* opacity() const { return opacity_; }
  QvButton* duplicateButton() const { return duplicate_; }
  QvTapArea* removeButton() const { return remove_; }
  bool onionSideBySide() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class RemoveFace;

  void submitDuration();

  QvStyledText* heading_ = nullptr;
  QvTag* chip_ = nullptr;
  QvTextField* duration_ = nullptr;
  QvButton* less_ = nullptr;
  QvButton* more_ = nullptr;
  QvStyledText* fps_ = nullptr;
  QBoxLayout* onionRow_ = nullptr;
  QvSegmented* before_ = nullptr;
  QvSegmented* after_ = nullptr;
  QvSlider* opacity_ = nullptr;
  QvButton* duplicate_ = nullptr;
  QvTapArea* remove_ = nullptr;
  RemoveFace* removeFace_ = nullptr;
  TimelineState state_;
};

}  // namespace quorvel
