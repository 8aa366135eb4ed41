#pragma once
// A live preview of the current frame under the heading "Xem trước", with the chip that switches the
// tiled view ("Lặp ô (tiled)"): a square box keyed "preview" whose 1-pixel border frames the frame image,
// one copy or a 3 x 3 block of copies scaled to fit inside the border and centred. The chip, the frame and
// the tiling follow the controller in place on every notification.

#include <QMargins>
#include <QWidget>

namespace quorvel {

class FrameImage;
class ToggleChip;

class PreviewPanel final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBorder = 1;
  static constexpr double kCheckerCell = 8;

  // Must be built under an editor scope (parent given): it follows that scope's controller.
  PreviewPanel(QMargins insets, int size, QWidget* parent);

  FrameImage* frameImage() const { return image_; }

 private:
  ToggleChip* tiledChip_ = nullptr;
  FrameImage* image_ = nullptr;
};

}  // namespace quorvel
