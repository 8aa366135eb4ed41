#pragma once
// The game preview (ScreenIds::kGamePreview): the artist play-tests the sprite in the built-in platformer
// level. The level runs in fixed 60 Hz steps on a per-frame ticker, the player moves with the keyboard or
// the touch pads, the open project's 16 x 16 animation plays while the player runs or jumps (the knight
// otherwise) and its frame events show as notices and a shake. The side panel sets the zoom, the tuning,
// slow motion and the overlays. Back (and Escape) returns to the editor page last shown.
//
// The ticker starts with the screen and is destroyed with it: no frame reaches a screen that has gone.
// The stage takes the keyboard focus after the first frame when it is shown.

#include <cstdint>
#include <memory>

#include <QString>
#include <QWidget>

#include "app/src/screens/game_preview/game_run.h"
#include "app/src/screens/kit_editor/editor_access.h"

class QvButton;

namespace quorvel {

class FrameClock;
class FrameTicker;
class GamePanel;
class GameStage;
class ProviderContainer;
class ToolScaffold;

class GamePreviewScreen final : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kPanelWidth = 380;
  static constexpr double kStackedHeight = 560;
  static constexpr int kStageSideRoom = 80;
  static inline const QString kTitle = QStringLiteral("Chạy thử trong game");
  static inline const QString kBackLabel = QStringLiteral("Trình vẽ");

  // Frames come from frames (the application's ticker when null).
  explicit GamePreviewScreen(ProviderContainer& container, std::shared_ptr<FrameClock> frames = nullptr,
                             QWidget* parent = nullptr);
  ~GamePreviewScreen() override;

  GameRun& run() { return run_; }
  ToolScaffold* scaffold() const { return scaffold_; }
  GameStage* stage() const { return stage_; }
  GamePanel* panel() const { return panel_; }
  int framesSeen() const { return frames_; }

  void press(GamePad pad, bool down);
  void restart();
  void setSpeed(int speed);
  void setJump(int jump);
  void setZoom(int zoom);
  // A key of the stage: true when the game took it.
  bool key(int key, bool down, bool repeat);

  // "knight.qvl + level_1-1 · điện thoại ngang · ×3".
  static QString subtitleFor(int zoom);

 private:
  void tick(std::int64_t elapsedMicros);
  void offerWidth(int stageWidth);
  void syncFrame();
  void syncPanel();
  void syncStage();
  void showFailure(const QString& text);

  EditorAccess access_;
  ProviderContainer& container_;
  GameRun run_;
  std::shared_ptr<FrameClock> frameClock_;
  std::unique_ptr<FrameTicker> ticker_;
  ToolScaffold* scaffold_ = nullptr;
  GameStage* stage_ = nullptr;
  GamePanel* panel_ = nullptr;
  int frames_ = 0;
  int framedZoom_ = 0;
};

}  // namespace quorvel
