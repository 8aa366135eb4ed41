#pragma once
// The strip along the bottom of the main editor layout: the play button, the speed of the current
// frame with a link to the timeline screen, the frame strip with labels and the add-frame tile, and
// on the right the onion-skin state and the number of undo steps. It has no state of its own: every
// readout refreshes in place from the controller of the nearest editor scope whenever it notifies.
//
// Built with a parent under an editor scope it joins at once, otherwise when it is given a parent
// under one.

#include <QWidget>

class QvElidedLine;
class QvTapArea;

namespace quorvel {

class EditorController;
class FrameStrip;
class PlayButton;

class TimelineBar final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 132;
  static constexpr int kPlaySize = 56;
  static constexpr int kTileWidth = 84;
  static constexpr int kTileHeight = 100;

  explicit TimelineBar(QWidget* parent = nullptr);

  PlayButton* playButton() const { return play_; }
  FrameStrip* frameStrip() const { return strip_; }
  QvTapArea* timelineLink() const { return link_; }
  QString speedText() const;
  QString onionText() const;
  QString historyText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void sync(EditorController& controller);

  PlayButton* play_ = nullptr;
  FrameStrip* strip_ = nullptr;
  QvTapArea* link_ = nullptr;
  QvElidedLine* speed_ = nullptr;
  QvElidedLine* onion_ = nullptr;
  QvElidedLine* history_ = nullptr;
};

}  // namespace quorvel
