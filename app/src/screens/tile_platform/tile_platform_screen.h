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

#include "core/src/game/platformer/platform_tiles.h"
#include "core/src/util/enum_table.h"

class QvPixelImage;
class QvSectionLabel;
class QvSegmented;
class QvStyledText;

namespace quorvel {

class FrameClock;
class PeriodicTicks;
class PixelMapView;
class PlatformLegend;
class PlatformLevel;
class PlatformProps;
class ProviderContainer;
class Router;
class SwitchRow;
class TileFrame;
class TileOption;
class TilePill;

enum class PlatformTool { brush, erase, spawn };

inline constexpr EnumTable kPlatformTools{std::array{
    EnumRow<PlatformTool>{PlatformTool::brush, "brush", "Tô ô"},
    EnumRow<PlatformTool>{PlatformTool::erase, "erase", "Xoá"},
    EnumRow<PlatformTool>{PlatformTool::spawn, "spawn", "Xuất phát"},
}};
static_assert(kPlatformTools.inOrder());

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

  TileFrame* frame() const { return frame_; }
  PixelMapView* mapView() const { return mapView_; }
  PlatformLegend* legend() const { return legend_; }
  PlatformProps* props() const { return props_; }
  QvPixelImage* sample() const { return sample_; }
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
  void build();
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

  TileFrame* frame_ = nullptr;
  PixelMapView* mapView_ = nullptr;
  TilePill* pill_ = nullptr;
  PlatformLegend* legend_ = nullptr;
  std::vector<TileOption*> kindOptions_;
  std::vector<QvPixelImage*> kindIcons_;
  std::vector<QvStyledText*> kindLabels_;
  QvSegmented* tools_ = nullptr;
  std::vector<SwitchRow*> switches_;
  QvSectionLabel* sampleTitle_ = nullptr;
  QvPixelImage* sample_ = nullptr;
  PlatformProps* props_ = nullptr;
  QvStyledText* jumpNote_ = nullptr;
};

}  // namespace quorvel
