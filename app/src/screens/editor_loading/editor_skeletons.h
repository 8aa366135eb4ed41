#pragma once
// The editor drawn as shimmering placeholders around the loading card: the tool rail (76 wide), the side
// panel (304 wide), the timeline (132 high) and the canvas ghost, a half-transparent checkerboard square.

#include <QWidget>

namespace quorvel {

class EditorSkeletons {
 public:
  EditorSkeletons() = delete;

  static constexpr int kRailWidth = 76;
  static constexpr int kPanelWidth = 304;
  static constexpr int kTimelineHeight = 132;

  static QWidget* rail();
  static QWidget* panel();
  static QWidget* timeline();
};

class CanvasGhost : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kMaxSide = 640;

  explicit CanvasGhost(QWidget* parent = nullptr);

  // The square's side for an area: its shorter side minus 48, held in 0..640.
  static double sideFor(const QSizeF& area);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel
