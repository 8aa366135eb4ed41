#pragma once
// A picture shown at the largest scale that fits its room (whole numbers from 1 up, kept within 0.01 and
// 64), centred, optionally over the `inset` and `popup` checker.

#include <optional>

#include <QString>
#include <QWidget>

#include "core/src/model/pixel_buffer.h"

class QvPixelImage;

namespace quorvel {

class FitPixels : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kMinScale = 0.01;
  static constexpr double kMaxScale = 64;

  struct State {
    PixelBufferPtr pixels;
    bool checkered = false;
    std::optional<QString> label;  // the accessible name; none leaves the picture out of accessibility
  };

  explicit FitPixels(State state, QWidget* parent = nullptr);

  void setState(State state);
  // The scale for a picture of that size in that room.
  static double scaleFor(int width, int height, const QSizeF& room);
  QvPixelImage* image() const { return image_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();

  State state_;
  QvPixelImage* image_ = nullptr;
};

}  // namespace quorvel
