#pragma once
// The nine-slice tool (ScreenIds::kNineSlice): one of three built-in 16 × 16 UI sprites cut by four
// margins (each 1..7, clamped so the centre keeps a pixel each way), its edges and centre tiled or
// stretched, shown at a display size on a phone beside a plain stretch of the whole sprite, with the
// Godot, Unity and JSON texts of the slice. The export zips the sprite and the three descriptions on a
// worker, saves "<preset>_9slice.zip" through the export sink and goes to the export screen; a failed save
// shows "Xuất thất bại: …" and the screen stays. Everything lives only while the screen does.

#include <memory>
#include <vector>

#include <QString>
#include <QWidget>

#include "app/src/screens/nine_slice/nine_slice_presets.h"
#include "core/src/game/nine_slice/nine_slice.h"

namespace quorvel {

class NineSliceView;
class ProviderContainer;
class Router;

class NineSliceScreen final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kInitialPreset = 1;  // the wooden panel
  static constexpr int kInitialWidth = 56;
  static constexpr int kInitialHeight = 28;

  explicit NineSliceScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~NineSliceScreen() override;

  NineSliceView* view() const { return view_; }
  const std::vector<NineSlicePreset>& presets() const { return presets_; }
  int presetIndex() const { return presetIndex_; }
  const NineSlice& slice() const { return slice_; }
  NineSliceMode mode() const { return mode_; }
  int targetWidth() const { return targetWidth_; }
  int targetHeight() const { return targetHeight_; }

  // The preset and its own margins; the mode and the display size stay.
  void pick(int index);
  // One margin (side 0 left, 1 right, 2 top, 3 bottom) replaced, then the slice clamped to the sprite.
  void setMargin(int side, int value);
  void setMode(NineSliceMode mode);
  void setTargetWidth(int width);
  void setTargetHeight(int height);
  void exportSlice();

 private:
  void sync();
  void showFailure(const QString& text);

  ProviderContainer& container_;
  std::shared_ptr<Router> router_;
  std::vector<NineSlicePreset> presets_;
  int presetIndex_ = kInitialPreset;
  NineSlice slice_;
  NineSliceMode mode_ = NineSliceMode::tile;
  int targetWidth_ = kInitialWidth;
  int targetHeight_ = kInitialHeight;
  NineSliceView* view_ = nullptr;
};

}  // namespace quorvel
