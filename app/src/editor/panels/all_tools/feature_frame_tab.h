#pragma once
// The frame tab of the all-tools sheet: the frames with a duplicate box, playback, onion skin, frame
// deletion, the animation speed (1 to 30 fps here) and links to the motion and timeline screens.

#include <vector>

#include <QWidget>

namespace quorvel {

class EditorController;
class SheetBox;
class SheetText;

class FeatureFrameTab final : public QWidget {
  Q_OBJECT

 public:
  // The speeds the tab steps between; the controller itself accepts up to 60.
  static constexpr int kMinFps = 1;
  static constexpr int kMaxFps = 30;

  explicit FeatureFrameTab(QWidget* parent = nullptr);

  void sync(EditorController& controller);

 private:
  QWidget* frames_ = nullptr;
  std::vector<SheetBox*> frameBoxes_;
  SheetBox* add_ = nullptr;
  SheetBox* play_ = nullptr;
  SheetBox* onion_ = nullptr;
  SheetBox* remove_ = nullptr;
  SheetBox* slower_ = nullptr;
  SheetBox* faster_ = nullptr;
  SheetText* fps_ = nullptr;
};

}  // namespace quorvel
