/*
 * Builds walk-cycle template documents and the pixel guides inside them. document() lays the
 * frames out in consecutive runs, one per direction; for each frame WalkPose::at computes the
 * joints, limbs() joins them into segments, and drawGuide() scales and rasterises those into the
 * guide layer's cel. The pose depends only on the place in the cycle, so the runs repeat the same
 * drawings and differ only in their tags. palette() stands apart and turns a menu value into a
 * palette.
 */
#include "app/src/data/samples/walk_template.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/src/data/palettes/palette_catalog.h"
#include "core/src/edit/geometry.h"
#include "core/src/model/document.h"
#include "core/src/model/layers.h"
#include "core/src/model/rgba.h"

namespace quorvel {

using namespace Qt::StringLiterals;

// Stride and bob share one phase. At frame 0 of 8, s = 0 and b = 0.8: both feet are under the hip
// and the body is lowest, as y grows downward. At frame 2, s = 1 and b = 0: the near foot is at x
// = 21, the far foot at x = 11 and the body is highest.
WalkPose WalkPose::at(int frame, int frames) {
  const double phi = 2 * std::numbers::pi * frame / frames;
  const double s = std::sin(phi);
  const double b = 0.8 * std::abs(std::cos(phi));
  WalkPose p{};
  p.headY = 6 + b;
  p.neckY = 9.2 + b;
  p.shoulderY = 11.5 + b;
  p.hipY = 19 + b;
  p.kneeX = kCenter + 3.5 * s;
  // The knees take half the bob and the feet none, so the feet stay on kGround while the hip moves
  // above them.
  p.kneeY = 24.5 + 0.5 * b;
  p.footX = kCenter + 5 * s;
  p.farKneeX = kCenter - 3.5 * s;
  p.farKneeY = 24.5 + 0.5 * b;
  p.farFootX = kCenter - 5 * s;
  p.handX = kCenter - 4 * s;
  p.farHandX = kCenter + 4 * s;
  p.handY = 17.5 + b;
  return p;
}

// The initialisers follow WalkLimb's field order, both x values and then both y values, not point
// by point; four plain doubles in the wrong order would still compile.
std::array<WalkLimb, 7> WalkPose::limbs() const {
  return {{
      {false, kCenter, kCenter, neckY, hipY},
      {false, kCenter, kneeX, hipY, kneeY},
      {false, kneeX, footX, kneeY, kGround},
      {true, kCenter, farKneeX, hipY, farKneeY},
      {true, farKneeX, farFootX, farKneeY, kGround},
      {false, kCenter, handX, shoulderY, handY},
      {true, kCenter, farHandX, shoulderY, handY},
  }};
}

// The order of the tags is the order of the rows in document(), which looks them up by row number.
QStringList WalkTemplate::directionTags(int directions) {
  if (directions == 1) return {u"walk_side"_s};
  if (directions == 4) return {u"walk_down"_s, u"walk_up"_s, u"walk_side"_s, u"walk_side_flip"_s};
  return {u"walk_down"_s,    u"walk_down_side"_s,      u"walk_side"_s,      u"walk_up_side"_s,
          u"walk_up"_s,      u"walk_up_side_flip"_s,   u"walk_side_flip"_s, u"walk_down_side_flip"_s};
}

int WalkTemplate::directionsIn(const WalkTemplateSpec& spec) {
  // A sheet of every direction would pass the frame limit: the document keeps the first row only.
  return std::int64_t(spec.directions) * spec.frames > PixelDocument::kMaxFrames ? 1 : spec.directions;
}

std::shared_ptr<PixelDocument> WalkTemplate::document(const WalkTemplateSpec& spec, PalettePtr palette) {
  const int rows = directionsIn(spec);
  DocumentOptions options;
  options.palette = std::move(palette);
  options.layerNames = std::vector<std::string>{"Màu nền", "Đổ bóng", "Nét viền", kGuideLayer.toStdString()};
  options.frameCount = rows * spec.frames;
  auto doc = std::make_shared<PixelDocument>(spec.size, spec.size, std::move(options));
  // Tags follow the directions asked for, not the rows kept: a reduced template is one "walk_down" row.
  const QStringList tags = directionTags(spec.directions);
  const int guide = doc->layerCount() - 1;
  for (int r = 0; r < rows; ++r) {
    for (int j = 0; j < spec.frames; ++j) {
      // With 8 frames a row, row 2 fills frames 16 to 23 and takes the third tag.
      const int frame = spec.frames * r + j;
      doc->frames[std::size_t(frame)]->tag = tags.at(r).toStdString();
      // Every cel starts with a buffer of its own, so the guide cels are never linked.
      drawGuide(*doc->buffer(frame, guide), WalkPose::at(j, spec.frames));
    }
  }
  // Locked only once drawn: a locked layer refuses pixel edits.
  const LayerPtr& layer = doc->layers()[std::size_t(guide)];
  layer->opacity = kGuideOpacity;
  layer->locked = true;
  return doc;
}

void WalkTemplate::drawGuide(PixelBuffer& buffer, const WalkPose& pose) {
  const int side = buffer.width();
  const double k = side / WalkPose::kFigure;
  // Rounds to the nearest pixel, then clamps: on a side of 64, k is 2 and x = 32 would land on
  // pixel 64, one past the last.
  const auto p = [&](double v) { return std::clamp(int(std::lround(v * k)), 0, side - 1); };
  const auto line = [&](double x0, double y0, double x1, double y1, Color color) {
    for (const PixelPoint& point : bresenhamLine(p(x0), p(y0), p(x1), p(y1))) buffer.set(point.x, point.y, color);
  };
  static const Color ground = Rgba::parseHex("#e5c07b");
  static const Color far = Rgba::parseHex("#566c86");
  static const Color near = Rgba::parseHex("#94b0c2");
  line(0, WalkPose::kGround, WalkPose::kFigure, WalkPose::kGround, ground);
  const std::array<WalkLimb, 7> limbs = pose.limbs();
  // limbs() lists near and far segments mixed; drawing the far ones first lets the near ones
  // overwrite them where they cross.
  for (const bool farSide : {true, false}) {
    for (const WalkLimb& limb : limbs) {
      if (limb.far == farSide) line(limb.x0, limb.y0, limb.x1, limb.y1, farSide ? far : near);
    }
  }
  // Sixty points trace the outline; on a side of 32 neighbours are about a third of a pixel apart,
  // so the ring has no gaps.
  for (int degrees = 0; degrees < 360; degrees += 6) {
    const double theta = degrees * std::numbers::pi / 180;
    buffer.set(p(WalkPose::kCenter + WalkPose::kHeadRadius * std::cos(theta)),
               p(pose.headY + WalkPose::kHeadRadius * std::sin(theta)), near);
  }
}

PalettePtr WalkTemplate::palette(const QString& name, const PaletteCatalog& catalog, const std::vector<MyPalette>& mine) {
  const QString plain = QString(name).remove(u" (của bạn)"_s);
  const std::string wanted = plain.toStdString();
  for (const PalettePtr& builtIn : Palettes::builtIn()) {
    if (builtIn->name() == wanted) return builtIn;
  }
  for (const CatalogPalette& entry : catalog.all()) {
    if (entry.palette->name() == wanted) return entry.palette;
  }
  // Own palettes are matched by id, not by name, so the text handed on to fromHex is that id. They
  // come last: a built-in or catalogue palette of the same name wins.
  for (const MyPalette& own : mine) {
    if (own.id != plain) continue;
    std::vector<std::string> texts;
    for (const QString& color : own.colors) texts.push_back(color.toStdString());
    return Palette::fromHex(wanted, texts);
  }
  return Palettes::sweetie16();
}

}  // namespace quorvel
