#pragma once
// The block materials and editing tools of the isometric block map. A material's declaration order is
// its tile order in the exported tileset (tile id = index, global id = index + 1).

#include <array>
#include <string_view>

#include "core/src/model/rgba.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class IsoMaterial { grass, sand, stone, brick, water };

inline constexpr EnumTable kIsoMaterials{std::array{
    EnumRow<IsoMaterial>{IsoMaterial::grass, "grass", "Cỏ"},
    EnumRow<IsoMaterial>{IsoMaterial::sand, "sand", "Cát"},
    EnumRow<IsoMaterial>{IsoMaterial::stone, "stone", "Đá"},
    EnumRow<IsoMaterial>{IsoMaterial::brick, "brick", "Gạch"},
    EnumRow<IsoMaterial>{IsoMaterial::water, "water", "Nước"},
}};
static_assert(kIsoMaterials.inOrder());

// The colours and flags of a material.
struct IsoMaterialStyle {
  Color top;
  Color topEdge;
  Color leftFace;
  Color rightFace;
  Color speckle;
  bool mortar;  // brick courses drawn on the side faces
  bool flat;    // a surface, never stacked: its cells always have height 0
};

class IsoMaterials {
 public:
  IsoMaterials() = delete;

  static const IsoMaterialStyle& style(IsoMaterial material);
  static std::string_view label(IsoMaterial material) { return kIsoMaterials.label(material); }
  static bool flat(IsoMaterial material) { return style(material).flat; }
};

enum class IsoTool { raise, lower, paint, flatten };

inline constexpr EnumTable kIsoTools{std::array{
    EnumRow<IsoTool>{IsoTool::raise, "raise", "Đặt / chồng"},
    EnumRow<IsoTool>{IsoTool::lower, "lower", "Hạ một tầng"},
    EnumRow<IsoTool>{IsoTool::paint, "paint", "Đổi vật liệu"},
    EnumRow<IsoTool>{IsoTool::flatten, "flatten", "San phẳng"},
}};
static_assert(kIsoTools.inOrder());

}  // namespace quorvel
