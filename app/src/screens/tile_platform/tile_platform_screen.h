#pragma once
// The platformer level editor (ScreenIds::kTilePlatform): paints and erases the eleven tile kinds on the
// level of platformLevelProvider, moves the spawn (on the press only), shows the collision classes, the
// dotted jump arcs from the spawn, a grid and the animated liquids and coins (a phase every 200 ms while
// animation is on and the system allows it), and exports the level for Tiled with its tileset. The
// level belongs to the run; the choices, hover and phase start afresh on every visit. There is no undo.
//
// The export builds and encodes on a worker over a copy of the level, saves the tileset and then the map;
// a failure shows as a toast and writes nothing after it.

#include <memory>
#include <optional>
#include <vector>

#include <QPointF>
#include <QString>
#include <QWidget>

#include "app/src/screens/tile_platform/platform_tool.h"
#include "core/src/game/platformer/platform_tiles.h"

class QvPixelImage;

namespace quorvel {

class FrameClock;
class PeriodicTicks;
class PixelMapView;
class PlatformLegend;
class PlatformLevel;
class PlatformProps;
class PlatformView;
class ProviderContainer;
class Router;
class TileFrame;

class TilePlatformScreen : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kImageName = QStringLiteral("level_1-1_tileset.png");
  static inline const QString kMapName = QStringLiteral("level_1-1.tmj");
  static constexpr int kPhaseMs = 200;

  // The animation runs on clock (the application's frame clock when null).
  explicit TilePlatformScreen(ProviderContainer& container, std::shared_ptr<FrameClock> clock = nullptr,
                              QWidget* parent = nullptr);
  ~TilePlatformScreen() override;

  PlatformView* view() const { return view_; }
  TileFrame* frame() const;
  PixelMapView* mapView() const;
  PlatformLegend* legend() const;
  PlatformProps* props() const;
  QvPixelImage* sample() const;
  // The palette's tile picture of a kind, as shown now.
  QvPixelImage* kindIcon(PlatformTileKind kind) const;
  const PlatformLevel& level() const { return *level_; }
  PlatformTileKind kind() const { return kind_; }
  PlatformTool tool() const { return tool_; }
  int hover() const { return hover_; }
  int phase() const { return phase_; }

  QString info() const;
  QString jumpNote() const;
  // The cell under an image point, or -1 outside the level.
  int cellAt(QPointF point) const;

  void selectKind(PlatformTileKind kind);
  void selectTool(PlatformTool tool);
  void apply(int cell);
  void exportFiles();

 private:
  void sync();
  void tick();
  void toast(const QString& text);
  void go(const QString& screenId);
  void hoverAt(std::optional<QPointF> point);

  ProviderContainer& container_;
  std::shared_ptr<Router> router_;
  std::shared_ptr<PlatformLevel> level_;
  PlatformTileKind kind_ = PlatformTileKind::grass;
  PlatformTool tool_ = PlatformTool::brush;
  bool collision_ = false;
  bool arcs_ = true;
  bool animate_ = true;
  bool grid_ = false;
  int hover_ = -1;
  int phase_ = 0;
  bool painting_ = false;
  std::unique_ptr<PeriodicTicks> ticker_;

  PlatformView* view_ = nullptr;
};

}  // namespace quorvel
