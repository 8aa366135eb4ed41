#pragma once
// The autotile editor as a view: the tool scaffold with the map area as its workspace. In a window that
// fits three columns (TileEditorKinds::threeColumns) the editor tabs stand in the top bar, the left panel
// in a rail and the right panel alone in the side panel; otherwise the side panel holds the tabs, the
// left panel and the right panel. Stateless: it shows the State it is given.

#include <functional>

#include <QString>
#include <QWidget>

#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/tile_autotile/autotile_map_area.h"
#include "app/src/screens/tile_autotile/autotile_panels.h"
#include "app/src/screens/tile_kit/tile_rail_scaffold.h"

class QvButton;

namespace quorvel {

class TileKindSwitcher;

class AutotileView : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kPanelWidth = 380;
  static constexpr int kRailWidth = 292;
  static inline const QString kTitle = QStringLiteral("island_terrain.qvl");

  struct State {
    QString subtitle;
    std::function<void()> onBack;
    std::function<void()> onExport;
    std::function<void(const QString& screenId)> onGo;
    ToolScaffold::Shortcuts shortcuts;
    AutotileMapArea::State map;
    AutotileLeftPanel::State left;
    AutotileRightPanel::State right;
  };

  explicit AutotileView(QWidget* parent = nullptr);
  void setState(State state);

  ToolScaffold* scaffold() const { return frame_->scaffold(); }
  AutotileMapArea* mapArea() const { return mapArea_; }
  // The left panel shown now: the rail's or the side panel's.
  AutotileLeftPanel* leftPanel() const;
  AutotileRightPanel* rightPanel() const { return right_; }
  bool threeColumns() const { return frame_->threeColumns(); }
  // The editor tabs shown in the top bar with three columns.
  TileKindSwitcher* barTabs() const { return barTabs_; }

 private:
  TileRailScaffold* frame_ = nullptr;
  AutotileMapArea* mapArea_ = nullptr;
  AutotileLeftPanel* railLeft_ = nullptr;
  AutotileLeftPanel* panelLeft_ = nullptr;
  AutotileRightPanel* right_ = nullptr;
  TileKindSwitcher* barTabs_ = nullptr;
  TileKindSwitcher* panelTabs_ = nullptr;
  QvButton* export_ = nullptr;
};

}  // namespace quorvel
