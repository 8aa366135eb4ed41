#pragma once
// The hit-box editor (ScreenIds::kHitbox): on the frames of the live document (or its own attack demo
// when nothing is open) the user drags out hurt and hit boxes, taps the pivot and the "hand" anchor,
// erases boxes, copies a frame's hurt boxes to every frame, hides or shows each kind of mark, plays the
// frames of the current tag, and exports the sprite with its box data, or a left-facing copy, as ZIPs
// through the export sink. Every change of the document is a controller operation, so one undo step;
// the screen keeps only its tool, the shown marks, the pointer and its own playback, all ending with it.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "app/src/screens/hitbox_editor/hitbox_exports.h"
#include "app/src/screens/hitbox_editor/hitbox_state.h"
#include "app/src/screens/kit_editor/editor_access.h"

namespace quorvel {

class EditorClock;
class EditorTimer;
class FrameComposites;
class HitboxView;
class ProviderContainer;

class HitboxScreen final : public QWidget {
  Q_OBJECT

 public:

  // The playback runs on clock (the application's timers when null).
  explicit HitboxScreen(ProviderContainer& container, std::shared_ptr<EditorClock> clock = nullptr,
                        QWidget* parent = nullptr);
  ~HitboxScreen() override;

  EditorController& editor() { return access_.editor(); }
  HitboxView* view() const { return view_; }

  HitboxTool tool() const { return tool_; }
  bool shows(HitboxTool tool) const;
  const std::optional<PixelPoint>& dragStart() const { return dragStart_; }
  const std::optional<PixelPoint>& dragEnd() const { return dragEnd_; }
  bool isPlaying() const { return timer_ != nullptr; }
  bool exportBusy() const { return dataBusy_; }
  bool leftBusy() const { return leftBusy_; }
  // The frames played and shown as thumbnails (HitboxRules::strip of the current frame).
  std::vector<int> strip();

  void setTool(HitboxTool tool);
  void toggleVisible(HitboxTool tool);
  void setHover(std::optional<PixelPoint> cell);
  // The canvas's pointer: a drag with the hit or hurt tool draws a box; a tap places the pivot or the
  // anchor, or erases the topmost box under it.
  void down(PixelPoint cell);
  void move(PixelPoint cell);
  void up(PixelPoint cell);
  void tap(PixelPoint cell);
  void togglePlay();
  // Each builds its ZIP on a worker from a snapshot and saves it through the export sink; the live
  // document and its history stay as they are. A toast tells the saved path, or the failure.
  void exportWithData();
  void exportLeft();

 private:
  using Build = std::function<HitboxArchive(const PixelDocument&, const QString&)>;
  using Done = std::function<void(const QString& path, int fileCount)>;

  void sync();
  HitboxState computeState();
  FrameComposites& composites();
  void schedule();
  void tick();
  void exportArchive(bool& busy, Build build, Done done);
  void showFailure(const QString& text);

  EditorAccess access_;
  ProviderContainer& container_;
  std::shared_ptr<EditorClock> clock_;
  std::unique_ptr<FrameComposites> frames_;
  std::unique_ptr<EditorTimer> timer_;
  HitboxTool tool_ = HitboxTool::hit;
  bool showHurt_ = true;
  bool showHit_ = true;
  bool showPivot_ = true;
  bool showAnchors_ = true;
  std::optional<PixelPoint> hover_;
  std::optional<PixelPoint> dragStart_;
  std::optional<PixelPoint> dragEnd_;
  bool dataBusy_ = false;
  bool leftBusy_ = false;
  HitboxView* view_ = nullptr;
};

}  // namespace quorvel
