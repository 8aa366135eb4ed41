#pragma once
// What a brush paints: the inks, mirror symmetry and the paint options of one gesture. The painter that
// applies them is in painter.h, strokes and shapes in stroke.h.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/model/lighting.h"
#include "core/src/model/points.h"
#include "core/src/model/rgba.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

class Selection;
class ShadeRamps;
using SelectionPtr = std::shared_ptr<const Selection>;
using ShadeRampsPtr = std::shared_ptr<const ShadeRamps>;

// How a covered pixel changes: normal writes the colour, shade moves the pixel one ramp step, alphaLock
// writes the colour only over pixels with alpha, light shades the pixel by the light falling on it.
enum class Ink { normal, shade, alphaLock, light };
inline constexpr EnumRow<Ink> kInkRows[] = {
    {Ink::normal, "normal"},
    {Ink::shade, "shade"},
    {Ink::alphaLock, "alphaLock"},
    {Ink::light, "light"},
};
inline constexpr EnumTable kInkTable{"Ink", kInkRows};
static_assert(kInkTable.inOrder());
inline constexpr std::array<Ink, 4> kInks = kInkTable.values();

// The value name ("alphaLock").
std::string_view name(Ink ink);
// "Ink.alphaLock".
std::string toString(Ink ink);

// Mirror painting across a vertical axis (mirrorX), a horizontal one (mirrorY) or both. An axis is the sum
// of a column (row) and its mirror; none means the centre of the buffer painted into.
class Symmetry {
 public:
  constexpr Symmetry(bool mirrorX = false, bool mirrorY = false, std::optional<int> axisX = std::nullopt,
                     std::optional<int> axisY = std::nullopt)
      : mirrorX_(mirrorX), mirrorY_(mirrorY), axisX_(axisX), axisY_(axisY) {}

  // Both switches off, no axes.
  static const Symmetry kNone;

  bool mirrorX() const { return mirrorX_; }
  bool mirrorY() const { return mirrorY_; }
  std::optional<int> axisX() const { return axisX_; }
  std::optional<int> axisY() const { return axisY_; }

  // The point, then its x-mirror, its y-mirror and the mirror across both, each only when not already in
  // the list; not clipped. A mirror image that no int can hold lies outside every buffer and is left out.
  std::vector<PixelPoint> mirror(int x, int y, int width, int height) const;

  friend bool operator==(const Symmetry&, const Symmetry&) = default;

 private:
  bool mirrorX_;
  bool mirrorY_;
  std::optional<int> axisX_;
  std::optional<int> axisY_;
};

inline constexpr Symmetry Symmetry::kNone{};

namespace detail {

// The images of one point under a symmetry, worked in 64 bits so that no axis or coordinate overflows:
// the same list as Symmetry::mirror, as (x, y) pairs.
struct MirrorImages {
  std::array<std::int64_t, 8> xy;
  int count;
};
MirrorImages mirrorImages(const Symmetry& symmetry, std::int64_t x, std::int64_t y, int width, int height);

}  // namespace detail

// The settings of one brush gesture, fill or shape. Immutable: copyWith makes a changed copy.
class PaintOptions {
 public:
  // The largest brush side. A larger square covers no more of the largest canvas.
  static constexpr int kMaxSize = 512;

  struct Fields {
    Color color = 0xFF000000u;  // written by normal and alphaLock; the preferred ramp colour otherwise
    int size = 1;               // side of the square brush
    Ink ink = Ink::normal;
    bool dither = false;        // paint only pixels where x + y is even
    Symmetry symmetry = Symmetry::kNone;
    ShadeRampsPtr ramps = nullptr;  // walked by the shade and light inks; none leaves them inert
    int shadeStep = 0;          // ramp steps of the shade ink: -1 darker, +1 lighter
    SelectionPtr selection = nullptr;  // clip; none or an empty mask clips nothing
    LightSettings light = LightSettings::kDefault;
  };

  // The fields to replace in copyWith; a missing one is kept. A present null pointer clears the field.
  struct Changes {
    std::optional<Color> color = std::nullopt;
    std::optional<int> size = std::nullopt;
    std::optional<Ink> ink = std::nullopt;
    std::optional<bool> dither = std::nullopt;
    std::optional<Symmetry> symmetry = std::nullopt;
    std::optional<ShadeRampsPtr> ramps = std::nullopt;
    std::optional<int> shadeStep = std::nullopt;
    std::optional<SelectionPtr> selection = std::nullopt;
    std::optional<LightSettings> light = std::nullopt;
  };

  // The defaults of Fields.
  PaintOptions();
  // A size outside 1..kMaxSize: RangeError naming "size".
  explicit PaintOptions(Fields fields);

  Color color() const { return fields_.color; }
  int size() const { return fields_.size; }
  Ink ink() const { return fields_.ink; }
  bool dither() const { return fields_.dither; }
  const Symmetry& symmetry() const { return fields_.symmetry; }
  const ShadeRampsPtr& ramps() const { return fields_.ramps; }
  int shadeStep() const { return fields_.shadeStep; }
  const SelectionPtr& selection() const { return fields_.selection; }
  const LightSettings& light() const { return fields_.light; }

  // Checked like the constructor.
  PaintOptions copyWith(const Changes& changes) const;

 private:
  Fields fields_;
};

}  // namespace quorvel
