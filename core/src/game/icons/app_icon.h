#pragma once
// Launcher icons from a small pixel sprite: the sprite over a patterned 32 x 32 background, scaled to
// each store and device size by whole numbers (with a margin continuing the background) or freely,
// cut with an icon mask, and written as the Android and iOS file sets.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/game/export/export_file.h"
#include "core/src/io/bytes.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class IconBackground { solid, dither, checker };
inline constexpr EnumTable kIconBackgrounds{std::array<EnumRow<IconBackground>, 3>{{
    {IconBackground::solid, "solid", "Màu trơn"},
    {IconBackground::dither, "dither", "Dither"},
    {IconBackground::checker, "checker", "Ô cờ"},
}}};
static_assert(kIconBackgrounds.inOrder());

enum class IconMask { circle, squircle, rounded, drop, ios };
inline constexpr EnumTable kIconMasks{std::array<EnumRow<IconMask>, 5>{{
    {IconMask::circle, "circle", "Tròn"},
    {IconMask::squircle, "squircle", "Squircle"},
    {IconMask::rounded, "rounded", "Bo góc"},
    {IconMask::drop, "drop", "Giọt nước"},
    {IconMask::ios, "ios", "iOS"},
}}};
static_assert(kIconMasks.inOrder());

// integer: whole-number scaling centred with a margin; fill: nearest-neighbour to the exact size.
enum class IconFit { integer, fill };
inline constexpr EnumTable kIconFits{std::array<EnumRow<IconFit>, 2>{{
    {IconFit::integer, "integer"},
    {IconFit::fill, "fill"},
}}};
static_assert(kIconFits.inOrder());

// One size a store or device asks for.
struct IconTarget {
  std::string_view platform;  // "Android" or "iOS"
  std::string_view label;
  int size;

  // The eleven targets: Android densities mdpi..xxxhdpi, Google Play, then the iOS sizes.
  static const std::array<IconTarget, 11>& all();
  // True when the size is a whole multiple of the 32-pixel composition.
  bool exact() const { return size % 32 == 0; }
  int margin() const { return size % 32; }
  // The caption of the size under a fit: "96 px · ×3 ✓", "167 px · ×5 + lề 3/4", "48 px · ×1.50".
  std::string describe(IconFit fit) const;
};

struct AppIconSpec {
  PixelBuffer sprite{1, 1};
  int scale = 1;  // icon pixels per sprite pixel, clamped to 1..32 when used
  IconBackground background = IconBackground::solid;
  Color primary = 0xFF1A1C2C;
  Color secondary = 0xFF333C57;
  bool outline = false;
  Color outlineColor = 0xFF1A1C2C;
  IconMask mask = IconMask::squircle;
};

class AppIcon {
 public:
  AppIcon() = delete;
  // The side of the composition every icon is scaled from.
  static constexpr int kCanvas = 32;
  // The largest icon side scale() makes (the App Store's 1024, with room).
  static constexpr int kMaxSize = 4096;

  // The composition scaled to size x size with the background layer as margin, masked when asked.
  static PixelBufferPtr render(const AppIconSpec& spec, int size, IconFit fit = IconFit::integer, bool masked = true);
  // The background layer with the opaque foreground pixels over it.
  static PixelBufferPtr compose(const AppIconSpec& spec);
  static PixelBufferPtr backgroundLayer(const AppIconSpec& spec);
  // The sprite centred at its scale (pixels of alpha 128 or more, made opaque), with the outline.
  static PixelBufferPtr foregroundLayer(const AppIconSpec& spec);
  // source scaled to size x size. Under integer fit, positions outside the scaled source take the
  // margin buffer's pixel at the clamped source position (the source itself when margin is null).
  // A size outside 1..kMaxSize: RangeError.
  static PixelBufferPtr scale(const PixelBuffer& source, int size, IconFit fit, const PixelBuffer* margin = nullptr);
  // Clears every pixel outside the mask, in place; returns the buffer.
  static PixelBuffer& applyMask(PixelBuffer& buffer, IconMask mask);
  // Whether pixel (x, y) of a size x size icon lies inside the mask, tested at its centre.
  static bool inside(IconMask mask, int size, int x, int y);
  // The files of the targets in order (PNGs, then the adaptive-icon XML, then Contents.json).
  static std::vector<ExportFile> exportFiles(const AppIconSpec& spec, const std::vector<IconTarget>& targets,
                                             IconFit fit);
  static Bytes exportZip(const AppIconSpec& spec, const std::vector<IconTarget>& targets, IconFit fit);
};

}  // namespace quorvel
