/*
 * Keeps the fixed facts about each tile kind and the tint of each collision class in constant
 * tables. Lookups use the enum value as the index, and fromLetter goes the other way, from a table
 * position back to a kind. The order of the entries is therefore part of their meaning.
 */
#include "core/src/game/platformer/platform_tiles.h"

namespace quorvel {

namespace {

// Entries must stand in the order of PlatformTileKind. Each holds the letter, collision class,
// label, frame count and milliseconds per frame.
constexpr std::array<PlatformTileInfo, 11> kInfo{{
    {'G', PlatformCollision::solid, "Rắn", 1, 200},
    {'S', PlatformCollision::solid, "Rắn", 1, 200},
    {'/', PlatformCollision::slope, "Dốc 45°", 1, 200},
    {'\\', PlatformCollision::slope, "Dốc 45°", 1, 200},
    {'P', PlatformCollision::oneway, "Một chiều (nhảy xuyên từ dưới)", 1, 200},
    {'L', PlatformCollision::ladder, "Leo được", 1, 200},
    {'^', PlatformCollision::hazard, "Gây sát thương", 1, 200},
    {'W', PlatformCollision::water, "Bơi · chậm", 4, 200},
    {'V', PlatformCollision::hazard, "Gây sát thương", 4, 200},
    {'C', PlatformCollision::pickup, "Nhặt được", 4, 120},
    {'D', PlatformCollision::deco, "Không va chạm", 1, 200},
}};
// Catches a kind added without an entry, but not two entries in the wrong order.
static_assert(kInfo.size() == kPlatformTileKinds.size());

struct OverlayText {
  std::string_view hex;
  double coverage;
};

// One tint per collision class, in the order of its enum.
constexpr std::array<OverlayText, 7> kOverlays{{
    {"#e06c75", 0.45},
    {"#e06c75", 0.45},
    {"#e5c07b", 1.0},
    {"#98c379", 0.55},
    {"#c678dd", 0.6},
    {"#61afef", 0.35},
    {"#56b6c2", 0.55},
}};

}  // namespace

const PlatformTileInfo& PlatformTileKinds::info(PlatformTileKind kind) {
  const auto i = static_cast<std::size_t>(kind);
  // A value outside the enum falls back to the first entry instead of reading past the table.
  return kInfo[i < kInfo.size() ? i : 0];
}

bool PlatformTileKinds::solidLike(PlatformTileKind kind) {
  const PlatformCollision c = collision(kind);
  // Slopes count as solid, so grass next to a slope draws no outline between them.
  return c == PlatformCollision::solid || c == PlatformCollision::slope;
}

std::string PlatformTileKinds::animationLabel(PlatformTileKind kind) {
  const PlatformTileInfo& i = info(kind);
  if (i.frames < 2) return "không";
  return std::to_string(i.frames) + " khung · " + std::to_string(i.frameMs) + " ms";
}

std::optional<PlatformTileKind> PlatformTileKinds::fromLetter(char letter) {
  for (std::size_t i = 0; i < kInfo.size(); ++i) {
    // Upper and lower case differ: 'G' finds a kind, 'g' does not, and parse then leaves the cell
    // empty.
    if (kInfo[i].letter == letter) return static_cast<PlatformTileKind>(i);
  }
  return std::nullopt;
}

std::optional<CollisionOverlay> PlatformCollisions::overlay(PlatformCollision collision) {
  // The hex texts are turned into colours once, on the first call, and reused after that.
  static const std::array<CollisionOverlay, kOverlays.size()> overlays = [] {
    std::array<CollisionOverlay, kOverlays.size()> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = {Rgba::parseHex(kOverlays[i].hex), kOverlays[i].coverage};
    return out;
  }();
  const auto i = static_cast<std::size_t>(collision);
  if (i >= overlays.size()) return std::nullopt;  // decoration is not tinted
  return overlays[i];
}

}  // namespace quorvel
