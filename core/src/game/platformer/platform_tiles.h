#pragma once
// The eleven tile kinds of a side-view platform level and their collision classes. A kind's declaration
// order is its tile id in the exported tileset; its letter is how level texts write it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/model/rgba.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class PlatformTileKind { grass, stone, slopeUp, slopeDown, platform, ladder, spikes, water, lava, coin, deco };

inline constexpr EnumTable kPlatformTileKinds{std::array{
    EnumRow<PlatformTileKind>{PlatformTileKind::grass, "grass", "Đất cỏ"},
    EnumRow<PlatformTileKind>{PlatformTileKind::stone, "stone", "Gạch đá"},
    EnumRow<PlatformTileKind>{PlatformTileKind::slopeUp, "slopeUp", "Dốc lên"},
    EnumRow<PlatformTileKind>{PlatformTileKind::slopeDown, "slopeDown", "Dốc xuống"},
    EnumRow<PlatformTileKind>{PlatformTileKind::platform, "platform", "Bục gỗ"},
    EnumRow<PlatformTileKind>{PlatformTileKind::ladder, "ladder", "Thang"},
    EnumRow<PlatformTileKind>{PlatformTileKind::spikes, "spikes", "Gai"},
    EnumRow<PlatformTileKind>{PlatformTileKind::water, "water", "Nước"},
    EnumRow<PlatformTileKind>{PlatformTileKind::lava, "lava", "Dung nham"},
    EnumRow<PlatformTileKind>{PlatformTileKind::coin, "coin", "Đồng xu"},
    EnumRow<PlatformTileKind>{PlatformTileKind::deco, "deco", "Cỏ trang trí"},
}};
static_assert(kPlatformTileKinds.inOrder());

enum class PlatformCollision { solid, slope, oneway, ladder, hazard, water, pickup, deco };

// The labels are the short words of the editor's legend (solid and slope share one).
inline constexpr EnumTable kPlatformCollisions{std::array{
    EnumRow<PlatformCollision>{PlatformCollision::solid, "solid", "Rắn / dốc"},
    EnumRow<PlatformCollision>{PlatformCollision::slope, "slope", "Rắn / dốc"},
    EnumRow<PlatformCollision>{PlatformCollision::oneway, "oneway", "Một chiều"},
    EnumRow<PlatformCollision>{PlatformCollision::ladder, "ladder", "Leo"},
    EnumRow<PlatformCollision>{PlatformCollision::hazard, "hazard", "Sát thương"},
    EnumRow<PlatformCollision>{PlatformCollision::water, "water", "Bơi"},
    EnumRow<PlatformCollision>{PlatformCollision::pickup, "pickup", "Nhặt"},
    EnumRow<PlatformCollision>{PlatformCollision::deco, "deco", "Không va chạm"},
}};
static_assert(kPlatformCollisions.inOrder());

// The display and behaviour data of a kind, in the order of the enum.
struct PlatformTileInfo {
  char letter;
  PlatformCollision collision;
  std::string_view note;
  int frames;   // animation frames; 1 for a still tile
  int frameMs;  // time per frame
};

// How the collision view tints a class: a colour blended at a coverage.
struct CollisionOverlay {
  Color color;
  double coverage;
};

class PlatformTileKinds {
 public:
  PlatformTileKinds() = delete;

  static const PlatformTileInfo& info(PlatformTileKind kind);
  static std::string_view label(PlatformTileKind kind) { return kPlatformTileKinds.label(kind); }
  static char letter(PlatformTileKind kind) { return info(kind).letter; }
  static PlatformCollision collision(PlatformTileKind kind) { return info(kind).collision; }
  // Solid or slope: what the tile art treats as ground beside a grass tile.
  static bool solidLike(PlatformTileKind kind);
  // "không" for a still tile, else "4 khung · 200 ms".
  static std::string animationLabel(PlatformTileKind kind);
  // The kind a level text writes with the letter, or none (".", any other character).
  static std::optional<PlatformTileKind> fromLetter(char letter);
};

class PlatformCollisions {
 public:
  PlatformCollisions() = delete;

  static std::string_view label(PlatformCollision collision) { return kPlatformCollisions.label(collision); }
  // The tint of the collision view; none for decoration.
  static std::optional<CollisionOverlay> overlay(PlatformCollision collision);
};

}  // namespace quorvel
