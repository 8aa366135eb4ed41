#pragma once
// The square tileset editor (ScreenIds::kTileset): paints the 10 × 7 forest map with a tile brush or the
// eraser, picks and duplicates tiles (at most 16), marks tiles solid or auto-tiling, shows a grid and a
// collision overlay, exports "tileset.png" with "map.tmj" for Tiled and opens the tiles as the project
// "tiles_forest" in the pixel editor. Every visit starts again from the sample; there is no undo.
//
// The export encodes on a worker over copies of the tiles; "Vẽ ô" lists the projects and creates
// "tiles_forest" (encoded by the repository on its worker) only when none exists, busy meanwhile so a
// second press starts nothing. Failures show as a toast with their action's prefix.

#include <memory>
#include <optional>

#include <QString>
#include <QWidget>

#include "app/src/screens/tile_tileset/tileset_model.h"

namespace quorvel {

class ProviderContainer;
class Router;
class TilesetView;

class TilesetScreen : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kProjectName = QStringLiteral("tiles_forest");
  static inline const QString kImageName = QStringLiteral("tileset.png");
  static inline const QString kMapName = QStringLiteral("map.tmj");
  static inline const QString kFullToast = QStringLiteral("Tối đa 16 ô");

  explicit TilesetScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~TilesetScreen() override;

  TilesetView* view() const { return view_; }
  const TilesetModel& model() const { return model_; }
  bool busy() const { return busy_; }

  void addTile();
  void exportFiles();
  void drawTiles();
  void sync();

 private:
  void toast(const QString& text);
  void go(const QString& screenId);

  ProviderContainer& container_;
  std::shared_ptr<Router> router_;
  TilesetModel model_;
  TilesetView* view_ = nullptr;
  bool busy_ = false;
};

}  // namespace quorvel
