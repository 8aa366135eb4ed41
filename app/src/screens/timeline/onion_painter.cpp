/*
 * Paints the current frame over a checkerboard, with tinted, faded neighbouring frames beneath it.
 * passes() turns a scene into an ordered list of frames, and paint() shades each buffer into a
 * scratch image and draws it on the same canvas rectangle. OnionPreview holds the scene and the
 * scratch image, and asks for a repaint when shouldRepaint() finds a difference.
 */
#include "app/src/screens/timeline/onion_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <QPainter>
#include <QPainterPath>

#include "design/src/widgets/qv_checkerboard.h"
#include "design/src/widgets/qv_pixel_blocks.h"
#include "design/src/widgets/qv_pixel_image.h"

namespace quorvel {

namespace {

// Moves a channel part of the way to the target: a share of 0 would keep the channel, a share of 1
// would give the target.
int towards(int channel, int target) {
  return static_cast<int>(std::lround(channel + (target - channel) * OnionPainter::kTintShare));
}

// The shading of one pass as tables over the 256 values of each channel: a buffer is shaded with four
// look-ups per pixel instead of five roundings.
struct ShadeTable {
  std::array<std::uint8_t, 256> red{}, green{}, blue{}, alpha{};

  ShadeTable(std::optional<QRgb> tint, double factor) {
    for (int v = 0; v < 256; ++v) {
      const auto index = static_cast<std::size_t>(v);
      red[index] = static_cast<std::uint8_t>(tint ? towards(v, qRed(*tint)) : v);
      green[index] = static_cast<std::uint8_t>(tint ? towards(v, qGreen(*tint)) : v);
      blue[index] = static_cast<std::uint8_t>(tint ? towards(v, qBlue(*tint)) : v);
      // A tint also pulls alpha towards 255 before the factor fades it, so half-transparent pixels
      // show up more strongly in a skin.
      const int a = tint ? towards(v, 255) : v;
      alpha[index] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(a * factor)), 0, 255));
    }
  }

  QRgb apply(QRgb pixel) const {
    // Empty pixels must be caught here: under a tint the table's entry for alpha 0 is pulled up
    // too and would colour the whole canvas.
    if (qAlpha(pixel) == 0) return 0;
    return qRgba(red[static_cast<std::size_t>(qRed(pixel))], green[static_cast<std::size_t>(qGreen(pixel))],
                 blue[static_cast<std::size_t>(qBlue(pixel))], alpha[static_cast<std::size_t>(qAlpha(pixel))]);
  }
};

// The skins on one side, farthest first: k from count down to 1 while frame current ± k exists.
void addSkins(std::vector<OnionPainter::Pass>& out, const OnionScene& scene, int count, int direction, QRgb tint) {
  const int frames = static_cast<int>(scene.plain.size());
  for (int k = count; k >= 1; --k) {
    const int frame = scene.current + direction * k;
    // Skips rather than stops, because k runs towards the current frame and nearer frames may
    // exist. With current 1 and count 3, k = 3 and 2 fall outside but k = 1 gives frame 0.
    if (frame < 0 || frame >= frames) continue;
    // The nearest skin gets the full opacity and farther ones less: a count of 3 gives 0.5, 0.75
    // and 1 times scene.opacity for k = 3, 2, 1.
    const double factor = (1.0 - static_cast<double>(k - 1) / (count + 1)) * scene.opacity;
    out.push_back({frame, true, tint, factor});
  }
}

// Compares the pointers, not the pixels, so a buffer edited in place counts as unchanged. The size
// check comes first because std::equal reads as many entries of b as a has.
bool sameBuffers(const std::vector<PixelBufferPtr>& a, const std::vector<PixelBufferPtr>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace

// The list is in paint order, with the current frame last and so on top. Five frames, current 2,
// two before and one after give 0, 1, 3, 2. Playback leaves out the skins, and a current frame out
// of range gives an empty list.
std::vector<OnionPainter::Pass> OnionPainter::passes(const OnionScene& scene) {
  std::vector<Pass> out;
  const int frames = static_cast<int>(scene.plain.size());
  if (scene.current < 0 || scene.current >= frames) return out;
  if (!scene.playing) {
    addSkins(out, scene, scene.before, -1, kBeforeTint);
    addSkins(out, scene, scene.after, +1, kAfterTint);
  }
  out.push_back({scene.current, false, std::nullopt, 1.0});
  return out;
}

// Builds the full tables for one pixel; shadeInto builds them once for a whole buffer.
QRgb OnionPainter::shade(QRgb pixel, std::optional<QRgb> tint, double factor) {
  return ShadeTable(tint, factor).apply(pixel);
}

void OnionPainter::shadeInto(QImage& image, const PixelBuffer& buffer, std::optional<QRgb> tint, double factor) {
  const ShadeTable table(tint, factor);
  // The image is reallocated only when its size or format differs. Old content needs no clearing,
  // as the loop writes every pixel.
  if (image.size() != QSize(buffer.width(), buffer.height()) || image.format() != QImage::Format_ARGB32) {
    image = QImage(buffer.width(), buffer.height(), QImage::Format_ARGB32);
  }
  const Color* source = buffer.data();
  for (int y = 0; y < buffer.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Buffer rows follow each other without padding, while the image's rows are found through
    // scanLine.
    const Color* from = source + static_cast<std::size_t>(y) * static_cast<std::size_t>(buffer.width());
    for (int x = 0; x < buffer.width(); ++x) row[x] = table.apply(from[x]);
  }
}

double OnionPainter::scaleIn(const QSizeF& area, int width, int height) {
  return QvPixelImage::fitScale(width, height, area * kAreaShare);
}

QPointF OnionPainter::originIn(const QSizeF& area, int width, int height) {
  const double scale = scaleIn(area, width, height);
  // The origin is rounded to whole units: an area 301 wide and a canvas shown 200 wide give 50.5,
  // which becomes 51.
  return {std::round((area.width() - width * scale) / 2), std::round((area.height() - height * scale) / 2)};
}

void OnionPainter::paint(QPainter& painter, const QSizeF& area, const OnionScene& scene, QImage& scratch) {
  // Drawn before the early returns, so a scene without a usable frame still shows the
  // checkerboard.
  QvCheckerPainter(kCheckerCell, QColor::fromRgba(kCheckerLight), QColor::fromRgba(kCheckerDark)).paint(painter, area);
  const std::vector<Pass> order = passes(scene);
  if (order.empty()) return;
  // A non-empty pass list means current is a valid index into plain. This frame's size sets the
  // rectangle for the skins as well.
  const PixelBufferPtr& shown = scene.plain[static_cast<std::size_t>(scene.current)];
  if (!shown) return;
  const int width = shown->width();
  const int height = shown->height();
  const double scale = scaleIn(area, width, height);
  if (scale <= 0) return;
  const QRectF target(originIn(area, width, height), QSizeF(width * scale, height * scale));
  // Whole device pixels a document pixel, inside the logical square.
  const QvPixelBlocks blocks = QvPixelBlocks::over(painter.deviceTransform(), target, width, height);
  const QvDevicePixels device(painter);
  // Smoothing would blur the edges between enlarged pixels.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const Pass& pass : order) {
    const auto& list = pass.onion ? scene.onion : scene.plain;
    // passes() checked frame numbers against plain alone, so the onion list may be shorter or hold
    // a null; such a skin is left out.
    if (static_cast<std::size_t>(pass.frame) >= list.size() || !list[static_cast<std::size_t>(pass.frame)]) continue;
    const PixelBuffer& buffer = *list[static_cast<std::size_t>(pass.frame)];
    // Every buffer is drawn whole onto the canvas rectangle: a square of side scale per pixel.
    shadeInto(scratch, buffer, pass.tint, pass.factor);
    // Drawn before the next pass overwrites the shared scratch image.
    blocks.drawImage(painter, scratch);
  }
}

// A scene field that affects painting has to be compared here, or changing it alone leaves the old
// picture on screen.
bool OnionPainter::shouldRepaint(const OnionScene& next, const OnionScene& previous) {
  return next.current != previous.current || next.before != previous.before || next.after != previous.after ||
         next.opacity != previous.opacity || next.playing != previous.playing ||
         !sameBuffers(next.plain, previous.plain) || !sameBuffers(next.onion, previous.onion);
}

OnionPreview::OnionPreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("timeline-preview"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void OnionPreview::setScene(OnionScene scene) {
  // Compared before the move below replaces the previous scene.
  const bool repaint = OnionPainter::shouldRepaint(scene, scene_);
  scene_ = std::move(scene);
  if (repaint) update();
}

void OnionPreview::paintEvent(QPaintEvent*) {
  ++paintCount_;
  QPainter painter(this);
  QPainterPath corners;
  corners.addRoundedRect(QRectF(rect()), OnionPainter::kCornerRadius, OnionPainter::kCornerRadius);
  painter.setClipPath(corners);
  // scratch_ outlives the call, so repaints at an unchanged document size reuse its memory.
  OnionPainter::paint(painter, QSizeF(size()), scene_, scratch_);
}

}  // namespace quorvel
