#pragma once
// The square tileset editor as a view: the tool scaffold with the map area as its workspace. In a window
// that fits three columns (TileEditorKinds::threeColumns) the tile palette stands in a rail on the left,
// the mode tabs and "Kiểu tileset khác" in the top bar and the tile info alone in the side panel;
// otherwise the side panel holds the tabs with "Kiểu khác", the palette in four columns and the info.
// Stateless: it shows the State it is given.

#include <functional>

#include <QString>
#include <QWidget>

#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/tile_kit/tile_rail_scaffold.h"
#include "app/src/screens/tile_tileset/tileset_map.h"
#include "app/src/screens/tile_tileset/tileset_panels.h"

class QvButton;

namespace quorvel {

class TilesetView : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kPanelWidth = 320;
  static constexpr int kRailWidth = 268;
  static inline const QString kTitle = QStringLiteral("tiles_forest.qvl");

  struct State {
    QString subtitle;
    std::function<void()> onBack;
    std::function<void()> onKinds;
    std::function<void()> onExport;
    std::function<void()> onDrawTiles;  // none while busy
    ToolScaffold::Shortcuts shortcuts;
    TilesetMapArea::State map;
    TilePalette::State palette;
    TileInfo::State info;
  };

  explicit TilesetView(QWidget* parent = nullptr);
  void setState(State state);

  ToolScaffold* scaffold() const { return frame_->scaffold(); }
  TilesetMapArea* mapArea() const { return mapArea_; }
  TileInfo* info() const { return info_; }
  // The palette shown now: the rail's or the side panel's.
  TilePalette* palette() const;
  bool threeColumns() const { return frame_->threeColumns(); }
  // The mode tabs shown in the top bar with three columns.
  TilesetModeTabs* barTabs() const { return barTabs_; }

 private:
  TileRailScaffold* frame_ = nullptr;
  TilesetMapArea* mapArea_ = nullptr;
  TilePalette* railPalette_ = nullptr;
  TilePalette* panelPalette_ = nullptr;
  TileInfo* info_ = nullptr;
  TilesetModeTabs* barTabs_ = nullptr;
  TilesetModeTabs* panelTabs_ = nullptr;
  QvButton* barKinds_ = nullptr;
  QvButton* panelKinds_ = nullptr;
  QvButton* export_ = nullptr;
};

}  // namespace quorvel
