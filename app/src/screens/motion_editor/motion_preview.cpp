/*
 * Draws one animation frame over a checkerboard, with tinted silhouettes of its neighbours, a
 * motion path and a pixel grid. The widget keeps a scene and a scratch image; each paint event
 * passes both to the static painter, which fits the scene to the area, blends the raster layers
 * into the scratch image at document size and draws that scaled. Path and grid come after it as
 * shapes, placed from the same block geometry so that they line up with the cells. Path points are
 * computed separately from the document and reach the painter inside the scene.
 */
#include "app/src/screens/motion_editor/motion_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "app/src/screens/motion_editor/motion_marks.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_pixel_blocks.h"

namespace quorvel {

namespace {

// dst (opaque) with src of alpha a laid over it, per channel, rounded.
inline QRgb over(QRgb dst, QRgb src) {
  // The two early returns give what the formula would and spare the arithmetic. Adding 127 rounds
  // the division: red 224 at alpha 71 over 38 is (15904 + 6992 + 127) / 255 = 90.
  const unsigned a = qAlpha(src);
  if (a == 0) return dst;
  if (a == 255) return src | 0xFF000000u;
  const unsigned inv = 255 - a;
  const auto mix = [a, inv](unsigned s, unsigned d) { return (s * a + d * inv + 127) / 255; };
  return qRgb(static_cast<int>(mix(qRed(src), qRed(dst))), static_cast<int>(mix(qGreen(src), qGreen(dst))),
              static_cast<int>(mix(qBlue(src), qBlue(dst))));
}

// Lays tint over every pixel of image where buffer is not transparent.
void tintWhereOpaque(QImage& image, const PixelBuffer& buffer, QRgb tint) {
  // The buffer may differ in size from the image: only the shared area is tinted, while rows still
  // advance by the buffer's own width.
  const int w = std::min(image.width(), buffer.width());
  const int h = std::min(image.height(), buffer.height());
  const Color* source = buffer.data();
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const Color* from = source + static_cast<std::size_t>(y) * static_cast<std::size_t>(buffer.width());
    for (int x = 0; x < w; ++x) {
      // Alpha only decides whether a pixel is tinted, not how strongly, so a faint pixel and a
      // solid one give the same flat silhouette.
      if ((from[x] >> 24) != 0) row[x] = over(row[x], tint);
    }
  }
}

}  // namespace

double MotionPreviewPainter::scaleIn(const QSizeF& area, int width, int height) {
  // An area of 336 × 336 and a 32 × 48 document give min(10.5, 7) = 7. The 0 for an empty document
  // tells paint to draw nothing.
  if (width <= 0 || height <= 0) return 0;
  return std::min(area.width() / width, area.height() / height);
}

int MotionPreviewPainter::checkerBlock(double scale) {
  // The scale <= 0 test also keeps the division below from a zero divisor. At scale 3 a block is
  // ceil(8 / 3) = 3 document pixels, at 0.5 it is 16.
  if (scale >= kGridMinScale || scale <= 0) return 1;
  return static_cast<int>(std::ceil(kCheckerSpan / scale));
}

std::optional<std::vector<QPointF>> MotionPreviewPainter::pathOf(const PixelDocument& document, int leaf) {
  if (leaf < 0 || leaf >= document.layerCount()) return std::nullopt;
  // Linked cels share a buffer: each buffer is scanned once.
  struct Mean {
    bool any = false;
    double x = 0;
    double y = 0;
  };
  // Keyed by buffer address and holding the mean without the cel offset, because cels that share a
  // buffer can still stand at different offsets.
  std::map<const PixelBuffer*, Mean> means;
  std::vector<QPointF> points;
  for (int f = 0; f < document.frameCount(); ++f) {
    const CelPtr& cel = document.cel(f, leaf);
    const PixelBuffer& buffer = *cel->buffer();
    auto found = means.find(&buffer);
    if (found == means.end()) {
      std::int64_t count = 0;
      std::int64_t sumX = 0;
      std::int64_t sumY = 0;
      const Color* pixels = buffer.data();
      for (int y = 0; y < buffer.height(); ++y) {
        const Color* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(buffer.width());
        for (int x = 0; x < buffer.width(); ++x) {
          // Any pixel that is not fully transparent counts, and all count with equal weight
          // whatever their alpha.
          if ((row[x] >> 24) == 0) continue;
          ++count;
          sumX += x;
          sumY += y;
        }
      }
      Mean mean;
      if (count > 0) mean = {true, static_cast<double>(sumX) / static_cast<double>(count),
                             static_cast<double>(sumY) / static_cast<double>(count)};
      found = means.emplace(&buffer, mean).first;
    }
    // One empty cel drops the whole path, so a returned path has exactly one point per frame and
    // its index is the frame number. paint relies on that to find the current dot.
    if (!found->second.any) return std::nullopt;
    // The half moves the point from a pixel's index to its centre: columns 2, 3 and 4 have mean 3,
    // and with dx = -2 the point lies at 1.5.
    points.emplace_back(found->second.x + cel->dx() + 0.5, found->second.y + cel->dy() + 0.5);
  }
  return points;
}

void MotionPreviewPainter::composeInto(QImage& image, const MotionScene& scene, int block) {
  const int w = scene.width;
  const int h = scene.height;
  // A null scratch image, as on the first paint, fails the size test and is allocated here. A
  // reused one needs no clearing, since the checker below overwrites every pixel.
  if (image.size() != QSize(w, h) || image.format() != QImage::Format_RGB32) image = QImage(w, h, QImage::Format_RGB32);
  const int step = std::max(1, block);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int rowBlock = y / step;
    for (int x = 0; x < w; ++x) {
      // With step 3, x = 4 and y = 0 give 1 + 0, an odd sum and so the odd colour; at y = 3 the
      // sum is 2 and the colour flips.
      row[x] = ((x / step + rowBlock) % 2 == 1) ? MotionMarks::kCheckerOdd : MotionMarks::kCheckerEven;
    }
  }
  // Order matters: the next frame's tint lies over the previous one's where they overlap, and the
  // current frame must come last to cover both.
  if (scene.previous) tintWhereOpaque(image, *scene.previous, MotionMarks::kPreviousTint);
  if (scene.next) tintWhereOpaque(image, *scene.next, MotionMarks::kNextTint);
  if (!scene.current) return;
  const PixelBuffer& current = *scene.current;
  const int cw = std::min(w, current.width());
  const int ch = std::min(h, current.height());
  const Color* source = current.data();
  for (int y = 0; y < ch; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const Color* from = source + static_cast<std::size_t>(y) * static_cast<std::size_t>(current.width());
    for (int x = 0; x < cw; ++x) row[x] = over(row[x], from[x]);
  }
}

QPainterPath MotionPreviewPainter::frameClip(const QSizeF& area, double radius, const QTransform& toDevice,
                                             const QvPixelBlocks& blocks) {
  QPainterPath clip;
  // The two shapes overlap, and under the default odd-even rule their overlap would fall outside
  // the clip. Winding fill makes the clip their union.
  clip.setFillRule(Qt::WindingFill);
  clip.addRoundedRect(QRectF(QPointF(0, 0), area), radius, radius);
  // Every cell, checker or picture, stays whole; the rounding takes only the margin beyond them.
  clip.addRect(toDevice.inverted().mapRect(blocks.bounds()));
  return clip;
}

void MotionPreviewPainter::paint(QPainter& painter, const QSizeF& area, const MotionScene& scene, QImage& scratch,
                                 double cornerRadius) {
  const int w = scene.width;
  const int h = scene.height;
  const double s = scaleIn(area, w, h);
  // Returns ahead of save(), so that save and restore stay paired.
  if (s <= 0) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // The design's centred square of side s per pixel, drawn as whole device blocks inside it.
  const QRectF picture(QPointF((area.width() - s * w) / 2, (area.height() - s * h) / 2), QSizeF(s * w, s * h));
  const QTransform toDevice = painter.deviceTransform();
  const QvPixelBlocks blocks = QvPixelBlocks::over(toDevice, picture, w, h);
  if (cornerRadius > 0) painter.setClipPath(frameClip(area, cornerRadius, toDevice, blocks));
  composeInto(scratch, scene, checkerBlock(s));
  {
    const QvDevicePixels device(painter);
    blocks.drawImage(painter, scratch);
  }
  // The marks follow the blocks: a cell of `cell` logical pixels from `origin`.
  const double ratio = QvPixelBlocks::ratioOf(toDevice);
  const QPointF origin = toDevice.inverted().map(blocks.origin());
  // A block of 21 device pixels at ratio 2 makes a cell of 10.5, so a path point at 1.5 is drawn
  // 15.75 from the origin. Using s here instead could let the marks drift off the cells.
  const double cell = blocks.block() / ratio;

  if (scene.path && !scene.path->empty()) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPolygonF line;
    for (const QPointF& point : *scene.path) line << origin + point * cell;
    painter.setPen(QPen(QColor::fromRgba(MotionMarks::kPathLine), kPathWidth));
    painter.setBrush(Qt::NoBrush);
    // drawPolygon joins the last point to the first, showing the motion as a loop; without NoBrush
    // a brush could fill its inside.
    painter.drawPolygon(line);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < line.size(); ++i) {
      const bool current = i == scene.frame;
      painter.setBrush(QColor::fromRgba(current ? MotionMarks::kCurrentDot : MotionMarks::kPathDot));
      const double r = current ? kCurrentDotRadius : kDotRadius;
      painter.drawEllipse(line[i], r, r);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
  }

  if (scene.grid && s >= kGridMinScale) {
    // Lines one logical pixel wide rounded to whole device pixels, right of or below each inner boundary.
    const QvDevicePixels device(painter);
    const double line = std::max(1.0, std::round(ratio));
    const QColor colour = QColor::fromRgba(MotionMarks::kGridLine);
    const QRectF all = blocks.bounds();
    // Starting at 1 leaves out the outer edge: 32 columns get 31 lines. The empty cell range from
    // i to i serves only to find the boundary's position.
    for (int i = 1; i < w; ++i) painter.fillRect(QRectF(blocks.cells(i, 0, i, h).topLeft(), QSizeF(line, all.height())), colour);
    for (int i = 1; i < h; ++i) painter.fillRect(QRectF(blocks.cells(0, i, w, i).topLeft(), QSizeF(all.width(), line)), colour);
  }
  painter.restore();
}

MotionPreview::MotionPreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("animate-preview"));
  setAccessibleName(QStringLiteral("Xem trước hoạt ảnh theo lớp"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MotionPreview::setScene(MotionScene scene) {
  scene_ = std::move(scene);
  // The preview follows every rebuild: its scene is made anew each time.
  update();
}

void MotionPreview::paintEvent(QPaintEvent*) {
  // Counts paint events, not scenes: Qt may merge several update() calls into one paint.
  ++paintCount_;
  QPainter painter(this);
  MotionPreviewPainter::paint(painter, QSizeF(size()), scene_, scratch_, kCornerRadius);
}

}  // namespace quorvel
