#pragma once
// The timeline's preview card: the heading with the range of play, the onion-skin preview, the transport
// row (previous frame, play or pause, next frame) and the playback mode. Fed by TimelineState.

#include <QWidget>

#include "app/src/screens/timeline/timeline_state.h"

class QvButton;
class QvElidedLine;
class QvIconButton;
class QvSegmented;

namespace quorvel {

class PreviewCard final : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewCard(QWidget* parent = nullptr);

  void setState(const TimelineState& state);

  // "tất cả · khung 1–12", or "walk · khung 3–6" with a tag selected (1-based frames, en dash).
  static QString rangeLabel(const std::optional<QString>& tag, PlayBounds bounds);

  OnionPreview* preview() const { return preview_; }
  QvButton* playButton() const { return play_; }
  QvIconButton* previousButton() const { return previous_; }
  QvIconButton* nextButton() const { return next_; }
  QvSegmented* modes() const { return modes_; }
  QString shownRange() const;

 private:
  QvElidedLine* range_ = nullptr;
  OnionPreview* preview_ = nullptr;
  QvIconButton* previous_ = nullptr;
  QvButton* play_ = nullptr;
  QvIconButton* next_ = nullptr;
  QvSegmented* modes_ = nullptr;
  TimelineActions actions_;
};

}  // namespace quorvel
