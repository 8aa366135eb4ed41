#pragma once
// The motion editor's preview card: the heading with the frame shown and whether it plays, the preview
// square (at most 336 px), the transport row (previous frame, play or stop, next frame), the three view
// switches (onion, path, grid) and the frame-rate slider with its value. Fed by AnimateViewState.

#include <QWidget>

#include "app/src/screens/motion_editor/animate_state.h"

class QvButton;
class QvElidedLine;
class QvIconButton;
class QvStyledText;

namespace quorvel {

class FpsSlider;
class MotionPreview;
class PillToggle;

class MotionPreviewCard final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMaxSide = 336;

  explicit MotionPreviewCard(QWidget* parent = nullptr);

  // expand: the preview takes the height the card is given; otherwise the card hugs its content.
  void setExpand(bool expand);
  void setState(const AnimateViewState& state);

  // "khung 3/8", with " · đang phát" while playing.
  static QString frameLabel(int frame, int frames, bool playing);

  MotionPreview* preview() const { return preview_; }
  QvButton* playButton() const { return play_; }
  FpsSlider* slider() const { return slider_; }
  QString fpsText() const;
  QString shownFrame() const;

 private:
  class Square;

  QvElidedLine* frame_ = nullptr;
  Square* square_ = nullptr;
  MotionPreview* preview_ = nullptr;
  QvIconButton* previous_ = nullptr;
  QvButton* play_ = nullptr;
  QvIconButton* next_ = nullptr;
  PillToggle* onion_ = nullptr;
  PillToggle* path_ = nullptr;
  PillToggle* grid_ = nullptr;
  FpsSlider* slider_ = nullptr;
  QvStyledText* fps_ = nullptr;
  AnimateActions actions_;
};

}  // namespace quorvel
