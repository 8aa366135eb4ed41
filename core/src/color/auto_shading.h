#pragma once
// Shading sprites from their silhouette: each coloured pixel's outward surface direction is estimated
// from which neighbours within reach are empty, compared with the light's direction, and the pixel moves
// a step or two along the shade ramp that holds its colour. Outline colours count as empty space, so an
// outlined sprite is shaded as the shape inside its outline; outline, near-black and near-white colours
// themselves never change.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/src/model/lighting.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class History;
class PixelDocument;
class Selection;
class ShadeRamps;

// The direction from a pixel towards the empty side around it; y grows downwards.
struct SurfaceNormal {
  double nx = 0.0;
  double ny = 0.0;
  friend bool operator==(const SurfaceNormal&, const SurfaceNormal&) = default;
};

class Lighting {
 public:
  Lighting() = delete;

  // Shades the cel of (frame, layer) as one undo step "Đổ sáng cả khung"; true when pixels changed (false
  // records nothing). A locked layer raises LayerLockedException and a selection of another size than the
  // cel the ArgumentError of checkSelectionSize, both before any pixel changes.
  static bool applyFrame(PixelDocument& document, History& history, int frame, int layer,
                         const LightSettings& settings, const Selection* selection, const ShadeRamps& ramps);
  // Shades the buffer in place, reading the silhouette as it was before the call; answers the number of
  // changed pixels and touches the buffer when there are any. A non-empty selection limits the pixels
  // that change (not the silhouette that is read); it must have the buffer's size (ArgumentError of
  // checkSelectionSize otherwise, nothing changed).
  static std::int64_t applyBuffer(PixelBuffer& buffer, const ShadeRamps& ramps, const LightSettings& settings,
                                  const Selection* selection);
  static SurfaceNormal normalAt(const PixelBuffer& buffer, int x, int y);
  // -2..+2 with hard light, -1..+1 with soft light; 0 for a pixel the normal does not point anywhere.
  static int level(const PixelBuffer& buffer, int x, int y, const LightSettings& settings);
  // The ramp to shade the colour along with its outline colours left out; none for a transparent, near-
  // black or near-white colour and for a colour no ramp holds.
  static std::optional<std::vector<Color>> lightRamp(const ShadeRamps& ramps, Color color,
                                                     std::optional<Color> preferred);
  // The shaded colour of the pixel at (x, y); none when it does not change.
  static std::optional<Color> litColor(const PixelBuffer& buffer, int x, int y, const ShadeRamps& ramps,
                                       const LightSettings& settings, std::optional<Color> preferred);

 private:
  static int levelOf(double nx, double ny, const LightSettings& settings, bool behindSolid);
  static bool solid(const PixelBuffer& buffer, std::int64_t x, std::int64_t y);
};

}  // namespace quorvel
