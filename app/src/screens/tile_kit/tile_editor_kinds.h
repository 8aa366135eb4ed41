#pragma once
// The five tile-map editors, in the order their switcher shows them, and the window rules the tile
// editors lay out by.

#include <vector>

#include <QString>

class QWidget;
class QvAdaptiveInfo;

namespace quorvel {

struct TileEditorKind {
  QString screenId;
  QString label;
};

class TileEditorKinds {
 public:
  TileEditorKinds() = delete;

  // Square, autotile, isometric, hexagonal, platformer. The kind chooser (ScreenIds::kTileKinds) is
  // the editors' way back and not one of them.
  static const std::vector<TileEditorKind>& all();

  // The square and autotile editors show their tile list in a rail and their tabs in the top bar from
  // this window width on (TileFrame's own three columns start at 1000).
  static constexpr double kThreeColumnsMinWidth = 1200;
  // True without a vertical hinge in a window at least 1200 wide.
  static bool threeColumns(const QvAdaptiveInfo& window);
  static bool threeColumns(const QWidget* context);
};

}  // namespace quorvel
