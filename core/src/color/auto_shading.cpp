#include "core/src/color/auto_shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "core/src/color/color.h"
#include "core/src/history/history.h"
#include "core/src/model/selection.h"

namespace quorvel {

namespace {

struct Cell {
  int dx;
  int dy;
};

// The 5 x 5 square around a pixel without its centre and corners, rows from dy = -2, each row from
// dx = -2: every (dx, dy) with 0 < dx² + dy² <= 5.
constexpr std::array<Cell, 20> kCells = [] {
  std::array<Cell, 20> cells{};
  std::size_t n = 0;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      int d2 = dx * dx + dy * dy;
      if (d2 > 0 && d2 <= 5) cells[n++] = {dx, dy};
    }
  }
  return cells;
}();

// 1 / (dx² + dy²) for each cell: nearer empty cells pull the normal harder.
constexpr std::array<double, 20> kWeights = [] {
  std::array<double, 20> weights{};
  for (std::size_t i = 0; i < kCells.size(); ++i) {
    weights[i] = 1.0 / (kCells[i].dx * kCells[i].dx + kCells[i].dy * kCells[i].dy);
  }
  return weights;
}();

// Solid means: alpha not 0 and not an outline colour (largest channel 52 or more).
bool solidColor(Color c) {
  return !Rgba::isTransparent(c) && std::max({Rgba::red(c), Rgba::green(c), Rgba::blue(c)}) > 51;
}

}  // namespace

bool Lighting::solid(const PixelBuffer& buffer, std::int64_t x, std::int64_t y) {
  if (x < 0 || y < 0 || x >= buffer.width() || y >= buffer.height()) return false;
  return solidColor(buffer.get(static_cast<int>(x), static_cast<int>(y)));
}

SurfaceNormal Lighting::normalAt(const PixelBuffer& buffer, int x, int y) {
  SurfaceNormal n;
  for (std::size_t i = 0; i < kCells.size(); ++i) {
    const Cell& cell = kCells[i];
    if (!solid(buffer, std::int64_t{x} + cell.dx, std::int64_t{y} + cell.dy)) {
      n.nx += cell.dx * kWeights[i];
      n.ny += cell.dy * kWeights[i];
    }
  }
  return n;
}

int Lighting::levelOf(double nx, double ny, const LightSettings& settings, bool behindSolid) {
  const double len = std::sqrt(nx * nx + ny * ny);
  if (len < 0.05) return 0;
  const int lx = dx(settings.dir()), ly = dy(settings.dir());
  const double d = (nx * lx + ny * ly) / (len * std::sqrt(static_cast<double>(lx * lx + ly * ly)));
  int level;
  if (settings.hard()) {
    level = d > 0.75 ? 2 : d > 0.3 ? 1 : d >= -0.25 ? 0 : d >= -0.7 ? -1 : -2;
  } else {
    level = d > 0.4 ? 1 : d >= -0.4 ? 0 : -1;
  }
  // Light bounced back from behind: a shadow pixel on the far rim is lifted one level.
  if (settings.reflect() && level < 0 && !behindSolid) level += 1;
  return level;
}

int Lighting::level(const PixelBuffer& buffer, int x, int y, const LightSettings& settings) {
  const SurfaceNormal n = normalAt(buffer, x, y);
  const bool behindSolid =
      solid(buffer, std::int64_t{x} - dx(settings.dir()), std::int64_t{y} - dy(settings.dir()));
  return levelOf(n.nx, n.ny, settings, behindSolid);
}

std::optional<std::vector<Color>> Lighting::lightRamp(const ShadeRamps& ramps, Color color,
                                                      std::optional<Color> preferred) {
  if (Rgba::isTransparent(color) || ColorMath::isBlackOrWhite(color)) return std::nullopt;
  const ShadeRamps::Ramp* ramp = ramps.rampOf(color, preferred);
  if (ramp == nullptr) return std::nullopt;
  std::vector<Color> kept;
  kept.reserve(ramp->size());
  for (Color c : *ramp) {
    if (!ColorMath::isOutline(c)) kept.push_back(c);
  }
  return kept;
}

namespace {

// The entry `level` steps from the colour's first position, kept inside the ramp; none when the colour is
// not in the ramp or the entry is the colour itself.
std::optional<Color> stepAlong(const std::vector<Color>& ramp, Color color, int level) {
  auto at = std::find(ramp.begin(), ramp.end(), color);
  if (at == ramp.end()) return std::nullopt;
  const std::int64_t last = static_cast<std::int64_t>(ramp.size()) - 1;
  const std::int64_t i = std::clamp<std::int64_t>((at - ramp.begin()) + level, 0, last);
  const Color next = ramp[static_cast<std::size_t>(i)];
  if (next == color) return std::nullopt;
  return next;
}

}  // namespace

std::optional<Color> Lighting::litColor(const PixelBuffer& buffer, int x, int y, const ShadeRamps& ramps,
                                        const LightSettings& settings, std::optional<Color> preferred) {
  const Color c = buffer.get(x, y);
  const std::optional<std::vector<Color>> ramp = lightRamp(ramps, c, preferred);
  if (!ramp) return std::nullopt;
  const int l = level(buffer, x, y, settings);
  if (l == 0) return std::nullopt;
  return stepAlong(*ramp, c, l);
}

std::int64_t Lighting::applyBuffer(PixelBuffer& buffer, const ShadeRamps& ramps, const LightSettings& settings,
                                   const Selection* selection) {
  // The clip mask is indexed like the buffer: one of another size would be read out of step (or past its
  // end), so it is refused before anything is read or written.
  if (selection != nullptr) checkSelectionSize(*selection, buffer);
  const PixelVector before = std::as_const(buffer).pixels();
  const std::size_t width = static_cast<std::size_t>(buffer.width());
  const std::size_t height = static_cast<std::size_t>(buffer.height());

  // The silhouette with a two-cell empty border, so every neighbour test stays inside the grid.
  const std::size_t stride = width + 4;
  std::vector<std::uint8_t> grid(stride * (height + 4), 0);
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) grid[(y + 2) * stride + x + 2] = solidColor(before[y * width + x]);
  }
  const auto signedStride = static_cast<std::ptrdiff_t>(stride);
  std::array<std::ptrdiff_t, 20> offsets{};
  for (std::size_t i = 0; i < kCells.size(); ++i) offsets[i] = kCells[i].dy * signedStride + kCells[i].dx;
  const std::ptrdiff_t behindOffset = -dy(settings.dir()) * signedStride - dx(settings.dir());

  const std::uint8_t* clip = nullptr;
  if (selection != nullptr && !selection->isEmpty()) clip = selection->mask().data();

  std::unordered_map<Color, std::optional<std::vector<Color>>> rampCache;
  Color* out = buffer.data();
  std::int64_t changed = 0;
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      const std::size_t index = y * width + x;
      const Color c = before[index];
      if (Rgba::isTransparent(c) || (clip != nullptr && clip[index] == 0)) continue;
      auto cached = rampCache.find(c);
      if (cached == rampCache.end()) cached = rampCache.emplace(c, lightRamp(ramps, c, std::nullopt)).first;
      if (!cached->second) continue;

      const std::uint8_t* centre = grid.data() + (y + 2) * stride + x + 2;
      double nx = 0.0, ny = 0.0;
      for (std::size_t i = 0; i < kCells.size(); ++i) {
        if (centre[offsets[i]] == 0) {
          nx += kCells[i].dx * kWeights[i];
          ny += kCells[i].dy * kWeights[i];
        }
      }
      const int l = levelOf(nx, ny, settings, centre[behindOffset] != 0);
      if (l == 0) continue;
      if (std::optional<Color> next = stepAlong(*cached->second, c, l)) {
        out[index] = *next;
        ++changed;
      }
    }
  }
  if (changed > 0) buffer.touch();
  return changed;
}

bool Lighting::applyFrame(PixelDocument& document, History& history, int frame, int layer,
                          const LightSettings& settings, const Selection* selection, const ShadeRamps& ramps) {
  return history.editCel(document, frame, layer, "Đổ sáng cả khung", [&](PixelBuffer& buffer) {
    applyBuffer(buffer, ramps, settings, selection);
  });
}

}  // namespace quorvel
