#pragma once
// The isometric map editor (ScreenIds::kTileIso): stacks blocks of five materials on the 9 × 9 map of
// isoMapProvider with four tools, rotates it by quarter turns ("[" and "]"), outlines the diamond grid and
// exports the map for Tiled with its tileset at 32, 64 or 128 px tiles. The map belongs to the run; the
// choices (material, tool, grid, hover, tile size) start afresh on every visit. There is no undo.
//
// A drag is one IsoStroke: each cell changes at most once per stroke, so a drag raises or lowers a cell by
// one level at most. The export draws and encodes on a worker over a copy of the map, saves the tileset
// and then the map; a failure shows as a toast and writes nothing after it.

#include <memory>
#include <optional>
#include <vector>

#include <QPointF>
#include <QString>
#include <QWidget>

#include "core/src/game/iso/iso_material.h"

namespace quorvel {

class IsoMap;
class IsoStroke;
class IsoView;
class PixelMapView;
class ProviderContainer;
class Router;
class TileFrame;

class TileIsoScreen : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kImageName = QStringLiteral("iso_village_tileset.png");
  static inline const QString kMapName = QStringLiteral("iso_village.tmj");
  // The part of the 360 × 290 picture that holds the map.
  static constexpr int kWindowX = 30;
  static constexpr int kWindowY = 18;
  static constexpr int kWindowWidth = 300;
  static constexpr int kWindowHeight = 216;

  explicit TileIsoScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~TileIsoScreen() override;

  IsoView* view() const { return view_; }
  TileFrame* frame() const;
  PixelMapView* mapView() const;
  const IsoMap& map() const { return *map_; }
  IsoMaterial material() const { return material_; }
  IsoTool tool() const { return tool_; }
  bool grid() const { return grid_; }
  int hover() const { return hover_; }
  int tileSize() const { return tileSize_; }
  // The export's enlargement of the 32 × 16 tiles: 1, 2 or 4.
  int scale() const { return tileSize_ / 32; }
  QString subtitle() const;
  // The line of the pill under the map: the hovered cell, or the hint.
  QString info() const;

  void selectMaterial(IsoMaterial material);
  void selectTool(IsoTool tool);
  void rotate(bool clockwise);
  void setGrid(bool on);
  void setTileSize(int size);
  void exportFiles();

 private:
  void sync();
  void toast(const QString& text);
  void go(const QString& screenId);
  void down(QPointF point);
  void drag(QPointF point);
  void hoverAt(std::optional<QPointF> point);

  ProviderContainer& container_;
  std::shared_ptr<Router> router_;
  std::shared_ptr<IsoMap> map_;
  IsoMaterial material_ = IsoMaterial::grass;
  IsoTool tool_ = IsoTool::raise;
  bool grid_ = false;
  int hover_ = -1;
  int tileSize_ = 32;
  std::unique_ptr<IsoStroke> stroke_;

  IsoView* view_ = nullptr;
};

}  // namespace quorvel
