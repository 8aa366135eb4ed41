#pragma once
// Nine-slice scaling of small UI frames: four margins cut an image into corners that keep their size,
// edges that stretch or repeat in one direction and a centre that does so in both. Also the slice's
// JSON and the settings texts of Godot's NinePatchRect and Unity's sprite border. Pure values.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/model/pixel_buffer.h"
#include "core/src/util/enum_table.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

// How the edges and the centre fill their space: repeating the source span, or scaling it by nearest
// neighbour. The value names are written into the nine-slice JSON; the labels are the tool's.
enum class NineSliceMode { tile, stretch };

inline constexpr EnumTable kNineSliceModes{std::array<EnumRow<NineSliceMode>, 2>{{
    {NineSliceMode::tile, "tile", "Lặp hoạ tiết"},
    {NineSliceMode::stretch, "stretch", "Kéo giãn"},
}}};
static_assert(kNineSliceModes.inOrder());

// Godot's axis stretch word for the mode: "TILE" or "STRETCH".
std::string_view godotAxisStretch(NineSliceMode mode);
// Unity's image type for the mode: "Tiled" or "Sliced".
std::string_view unityImageType(NineSliceMode mode);

class NineSlice {
 public:
  // render and stretchAll refuse targets with more pixels than this (8192 x 8192), before allocating.
  static constexpr std::int64_t kMaxTargetPixels = 67'108'864;

  // The margins to replace in copyWith; a missing one is kept.
  struct Changes {
    std::optional<int> left = std::nullopt;
    std::optional<int> right = std::nullopt;
    std::optional<int> top = std::nullopt;
    std::optional<int> bottom = std::nullopt;
  };

  constexpr NineSlice(int left, int right, int top, int bottom)
      : left_(left), right_(right), top_(top), bottom_(bottom) {}

  int left() const { return left_; }
  int right() const { return right_; }
  int top() const { return top_; }
  int bottom() const { return bottom_; }

  NineSlice copyWith(const Changes& changes) const;

  // Each margin clamped to 0 .. side - 1; when a pair then reaches its side, the larger margin (the left
  // or top one on a tie) is cut so that the centre keeps one pixel. RangeError ("width" or "height") for a
  // side below 1.
  NineSlice clampTo(int sourceWidth, int sourceHeight) const;

  // A new target-size buffer of the source cut by the clamped margins: corners copied, edges and centre
  // tiled or stretched; margins that do not fit the target shrink in proportion, keeping their outer
  // pixels. The source must be at least 1 x 1 (ArgumentError otherwise); a target side may be 0, but not
  // negative, and the target holds at most kMaxTargetPixels (RangeError otherwise).
  PixelBufferPtr render(const PixelBuffer& source, int targetWidth, int targetHeight, NineSliceMode mode) const;

  // The whole source scaled to the target by nearest neighbour, without slicing, for comparison. Same
  // size rules as render.
  static PixelBufferPtr stretchAll(const PixelBuffer& source, int targetWidth, int targetHeight);

  // {"bounds": {x, y, w, h}, "center": {x, y, w, h}} for a source of that size, with the margins as they
  // are (not clamped); a centre side never goes below 0.
  Json toJson(int sourceWidth, int sourceHeight) const;

  // The six NinePatchRect settings lines, joined by line feeds, with no final one.
  std::string godot(NineSliceMode mode) const;
  // Unity's border order (left, bottom, right, top) and the image type.
  std::string unity(NineSliceMode mode) const;

  // "NineSlice(L 4, R 4, T 4, B 4)".
  std::string toString() const;

  friend bool operator==(const NineSlice&, const NineSlice&) = default;
  // Combines left, right, top and bottom in this order.
  std::size_t hash() const;

 private:
  int left_;
  int right_;
  int top_;
  int bottom_;
};

}  // namespace quorvel

template <>
struct std::hash<quorvel::NineSlice> {
  std::size_t operator()(const quorvel::NineSlice& value) const { return value.hash(); }
};
