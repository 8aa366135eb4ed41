#pragma once
// The current frame in a square box of the device layouts: the document is scaled to the box (by a whole
// number from 1 to 64 when it fits at least once, by the exact fraction when it is larger than the box)
// and centred; the frame image inside is keyed "frame-preview" and follows the controller's frame.

#include <QRect>
#include <QWidget>

namespace quorvel {

class EditorController;
class FrameImage;

class FramePreview final : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kMaxScale = 64;
  static constexpr double kMinChecker = 4;

  // Must be built under an editor scope (parent given): the frame image reads that scope's image cache.
  // Follows the nearest scope from then on (followScope).
  FramePreview(int size, QWidget* parent);

  // The scale of a width x height document in a box of side size.
  static double scaleFor(int size, int width, int height);
  // The region the image takes in the box, centred.
  static QRectF imageRect(int size, int width, int height);
  // The checkerboard cell under the image: the scale, at least 4.
  static double checkerCellFor(double scale);

  FrameImage* frameImage() const { return image_; }

 private:
  void sync(EditorController& controller);

  int size_;
  FrameImage* image_;
};

}  // namespace quorvel
