#pragma once
// The timeline preview: the current frame over its onion skins on a dark checkerboard. Frames before the
// current one are tinted red and frames after it green, each moved 35 % of the way towards its tint, the
// nearest at the full onion opacity and farther ones fainter; the farthest is drawn first and the current
// frame, untinted, last. Onion skins show only while the timeline is not playing.
//
// OnionPainter paints a scene; OnionPreview holds one and repaints only when the next scene differs in a
// way that shows (shouldRepaint), never by comparing pixels.

#include <optional>
#include <vector>

#include <QImage>
#include <QRgb>
#include <QSizeF>
#include <QWidget>

#include "core/src/model/pixel_buffer.h"
#include "design/src/qv_colors.h"

class QPainter;

namespace quorvel {

struct OnionScene {
  std::vector<PixelBufferPtr> plain;  // every frame flattened
  std::vector<PixelBufferPtr> onion;  // every frame with only the onion-skin layers
  int current = 0;
  int before = 0;
  int after = 0;
  double opacity = 1.0;
  bool playing = false;
};

class OnionPainter {
 public:
  OnionPainter() = delete;

  static constexpr double kTintShare = 0.35;
  static constexpr double kAreaShare = 0.82;
  static constexpr double kCheckerCell = 20;
  static constexpr QRgb kBeforeTint = QvColors::error;    // red of frames before the current one
  static constexpr QRgb kAfterTint = QvColors::success;   // green of frames after it
  static constexpr QRgb kCheckerDark = QvColors::inset;
  static constexpr QRgb kCheckerLight = QvColors::popup;
  static constexpr double kCornerRadius = 10;

  // One buffer drawn in the scene: a frame, plain or onion, with its tint and alpha factor.
  struct Pass {
    int frame = 0;
    bool onion = false;
    std::optional<QRgb> tint;
    double factor = 1.0;
    friend bool operator==(const Pass&, const Pass&) = default;
  };
  // The buffers in drawing order: before-skins farthest first, then after-skins farthest first, then
  // the current frame.
  static std::vector<Pass> passes(const OnionScene& scene);

  // One pixel as it is drawn: each channel, alpha included, 35 % of the way towards the opaque tint,
  // then the alpha times factor; a transparent pixel stays transparent.
  static QRgb shade(QRgb pixel, std::optional<QRgb> tint, double factor);
  // The buffer as a canvas-size image of shaded pixels (non-premultiplied ARGB), written into image,
  // which is reallocated only when its size or format differs.
  static void shadeInto(QImage& image, const PixelBuffer& buffer, std::optional<QRgb> tint, double factor);

  // The canvas's magnification and top-left corner in an area of that size.
  static double scaleIn(const QSizeF& area, int width, int height);
  static QPointF originIn(const QSizeF& area, int width, int height);

  // Paints the checkerboard and the scene over (0, 0, area), without smoothing. Each buffer is shaded
  // into scratch first: one canvas-size image kept by the caller serves every pass and every repaint.
  static void paint(QPainter& painter, const QSizeF& area, const OnionScene& scene, QImage& scratch);

  // True when the current frame, an onion count, the opacity or the playing flag changed, or either list
  // of composites differs in length or in the identity of any buffer.
  static bool shouldRepaint(const OnionScene& next, const OnionScene& previous);
};

class OnionPreview final : public QWidget {
  Q_OBJECT

 public:
  explicit OnionPreview(QWidget* parent = nullptr);

  // Repaints only when shouldRepaint says so.
  void setScene(OnionScene scene);
  const OnionScene& scene() const { return scene_; }
  // Paints so far: what the repaint rule let through.
  int paintCount() const { return paintCount_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  OnionScene scene_;
  QImage scratch_;
  int paintCount_ = 0;
};

}  // namespace quorvel
