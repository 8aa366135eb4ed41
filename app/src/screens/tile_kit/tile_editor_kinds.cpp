/*
 * Holds the fixed list of tile editors, built on the first call and shared by reference
 * afterwards, and decides whether a window gets three columns.
 */
#include "app/src/screens/tile_kit/tile_editor_kinds.h"

#include "app/src/routing/screen_ids.h"
#include "design/src/qv_adaptive_info.h"

namespace quorvel {

const std::vector<TileEditorKind>& TileEditorKinds::all() {
  static const std::vector<TileEditorKind> kinds{
      {ScreenIds::kTileset, QStringLiteral("Ô vuông")},      {ScreenIds::kTileAutotile, QStringLiteral("Auto-tile")},
      {ScreenIds::kTileIso, QStringLiteral("Isometric")},    {ScreenIds::kTileHex, QStringLiteral("Lục giác")},
      {ScreenIds::kTilePlatform, QStringLiteral("Platformer")},
  };
  return kinds;
}

// A vertical hinge rules out three columns at any width; otherwise a width of exactly
// kThreeColumnsMinWidth is enough.
bool TileEditorKinds::threeColumns(const QvAdaptiveInfo& window) {
  return !window.hasVerticalHinge() && window.size().width() >= kThreeColumnsMinWidth;
}

bool TileEditorKinds::threeColumns(const QWidget* context) { return threeColumns(QvAdaptiveInfo::of(context)); }

}  // namespace quorvel
